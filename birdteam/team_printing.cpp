// The printed sheets: the standings and schedule, one team, all players.
#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "console/printer_lines.h"
#include "console/text.h"
#include "league/league_config.h"
#include "league/record_bytes.h"

namespace birdteam {

using console::kEndLine;
using console::kStayOnLine;
using league::Fit;
using league::TeamRecord;
namespace w = league::team_width;

namespace {

const std::string kDoubleRule(75, '=');
const std::string kSingleRule(75, '-');

void PrinterReminder(kit::Kit& kit) {
  kit.con.MoveCursor(10, 7);
  kit.con.PutText(texts::PrinterOnLine, kEndLine);
  kit.con.MoveCursor(11, 7);
  kit.con.PutText(texts::BeginPrinting, kEndLine);
}

// One key that is not looked at, then Enter to print (true) or Esc (false).
bool WaitToPrint(kit::Kit& kit) {
  kit.WaitKeyShowClock();
  for (;;) {
    std::string key = kit.WaitKeyShowClock();
    if (key == console::keys::Enter) return true;
    if (key == console::keys::Esc) return false;
  }
}

void PrintPlayers(console::Console& con, const TeamRecord& team) {
  for (int k = 0; k < league::kTeamPlayers; ++k)
    PrintAt(con, 1, texts::PrintedPlayerLabels[k] + Fit(team.Players[std::size_t(k)], w::Player), kEndLine);
}

}  // namespace

void PrintStandings(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::TeamFile& teams = program.teams;
  teams.Close();
  kit.SetColorScheme();
  league::IndexTeams(kit.con.files(), teams, kit::IndexReport(kit, texts::TeamIndexMessages));
  league::LeagueConfig config = league::ReadLeagueConfig(con.files());
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle(" P R I N T  S T A N D I N G S  /  S K E D ");
  kit.CenterText(4, texts::EscToMainMenu);
  PrinterReminder(kit);
  if (!WaitToPrint(kit)) return;
  kit.ClearWorkArea();
  // The heading's match comes from the last team of the file.
  const std::string nextMatchDate = Fit(teams.record.NextMatchDate, w::MatchDate);
  const std::string thisMatch = Fit(teams.record.ThisMatchNumber, w::MatchNumber);

  PrintAt(con, 2, kDoubleRule, kEndLine);
  con.PrinterTab(1);
  con.PrinterText("STANDINGS AND SCHEDULES OF ", kStayOnLine);
  con.PrinterText(console::UpperText(config.LeagueName), kStayOnLine);
  con.PrinterNextZone();
  con.PrinterText("AS OF ", kStayOnLine);
  con.PrinterText(con.TodayText(), kEndLine);
  PrintAt(con, 1, kDoubleRule, kEndLine);
  auto numberLine = [&](const char* label, int value) {
    con.PrinterText(label, kStayOnLine);
    con.PrinterNumber(value, kEndLine);
  };
  con.PrinterTab(1);
  numberLine("Number of Teams in league is: ", config.NumberOfTeams);
  numberLine("Number of Players per team is: ", config.PlayersPerTeam);
  numberLine("Number of Points Per Match is: ", config.PointsPerMatch);
  numberLine("Number of Matches in league season: ", config.NumberOfMatches);
  PrintAt(con, 1, "Date of First Match: " + config.FirstMatchDate, kEndLine);
  PrintAt(con, 1, "Match schedule, days etc.: " + config.ScheduleDescription, kEndLine);
  PrintAt(con, 1, "This Match Number: " + thisMatch, kEndLine);
  PrintAt(con, 1, "Next Match Date:" + nextMatchDate, kEndLine);
  PrintAt(con, 2, kDoubleRule, kEndLine);
  con.PrinterTab(1);
  con.PrinterText("TEAM NUMBER", kStayOnLine);
  con.PrinterTab(15);
  con.PrinterText("TEAM NAME", kStayOnLine);
  con.PrinterTab(40);
  con.PrinterText("TOTAL POINTS", kStayOnLine);
  con.PrinterTab(55);
  con.PrinterText("NEXT OPPONENT", kEndLine);

  teams.SortPointsIndex();
  for (int i = 1; i <= teams.Count; ++i) {
    teams.Read(teams.PointsIndex[std::size_t(i)].RecordNumber);
    const TeamRecord& team = teams.record;
    PrintAt(con, 2, kDoubleRule, kEndLine);
    con.PrinterTab(1);
    con.PrinterText("|", kStayOnLine);
    con.PrinterTab(3);
    con.PrinterText(Fit(team.TeamNumber, w::TeamNumber), kStayOnLine);
    con.PrinterTab(15);
    con.PrinterText(Fit(team.TeamName, w::TeamName), kStayOnLine);
    con.PrinterTab(45);
    con.PrinterText(Fit(team.NewPointTotal, w::Points), kStayOnLine);
    con.PrinterTab(60);
    con.PrinterText(Fit(team.NextOpponent, w::Opponent), kEndLine);
  }
  PrintAt(con, 1, kDoubleRule, kEndLine);
}

void PrintOneTeam(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const TeamRecord& team = program.teams.record;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  kit.ShowTitle("  P R I N T   A   T E A M  R E C O R D ");
  PrinterReminder(kit);
  kit.WaitKeyShowClock();
  kit.BlankRows(21, 23, 1, 80);
  kit.CenterText(23, "Printing record number" + console::NumberToText(program.teams.CurrentEntry));

  PrintAt(con, 2, kSingleRule, kEndLine);
  PrintAt(con, 5, "| PRINTING AN INDIVIDUAL TEAM RECORD AS OF " + con.TodayText() + "|", kEndLine);
  PrintAt(con, 2, kSingleRule, kEndLine);
  const std::pair<const char*, std::string> lines[] = {
      {"       T E A M   N A M E: ", Fit(team.TeamName, w::TeamName)},
      {"             Team Number: ", Fit(team.TeamNumber, w::TeamNumber)},
      {"    Number of last match: ", Fit(team.LastMatchNumber, w::MatchNumber)},
      {"Previous Opponent Number: ", Fit(team.PreviousOpponent, w::Opponent)},
      {"     Previous Points Won: ", Fit(team.PreviousPoints, w::Points)},
      {"    Number of this Match: ", Fit(team.ThisMatchNumber, w::MatchNumber)},
      {"           This Opponent: ", Fit(team.ThisOpponent, w::Opponent)},
      {"    Number of Points Won: ", Fit(team.PointsWon, w::Points)},
      {"         New Point Total: ", Fit(team.NewPointTotal, w::Points)},
      {"       Next Match Number: ", Fit(team.NextMatchNumber, w::MatchNumber)},
      {"      Date of Next Match: ", Fit(team.NextMatchDate, w::MatchDate)},
      {"           Next Opponent: ", Fit(team.NextOpponent, w::Opponent)},
  };
  for (const auto& [label, value] : lines) PrintAt(con, 1, label + value, kEndLine);
  PrintAt(con, 1, kSingleRule, kEndLine);
  PrintPlayers(con, team);
  PrintAt(con, 1, kSingleRule, kEndLine);
  con.PrinterText("", kEndLine);
  con.PrinterText("", kEndLine);
}

void PrintTeamList(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::TeamFile& teams = program.teams;
  kit.ClearWorkArea();
  kit.SetColorScheme();
  kit.ShowTitle("  L I S T   T E A M   P E R S O N N E L    ");
  kit.CenterText(5, texts::EscToMainMenu);
  PrinterReminder(kit);
  if (!WaitToPrint(kit)) return;
  kit.ClearWorkArea();
  teams.ClearRecord();
  PrintAt(con, 2, kDoubleRule, kEndLine);
  PrintAt(con, 10, "PRINTING A LIST OF ALL PLAYERS AS OF: " + con.TodayText(), kEndLine);
  PrintAt(con, 2, kDoubleRule, kEndLine);
  for (teams.CurrentEntry = 1; teams.CurrentEntry <= teams.Count; ++teams.CurrentEntry) {
    const std::string position = console::NumberToText(teams.CurrentEntry);
    teams.ReadEntry(teams.CurrentEntry);
    kit.CenterText(10, "Printing Record number" + position + " of" + console::NumberToText(teams.Count));
    kit.CenterText(16, "Press <Esc> to stop printing");
    if (con.PollKey() == console::keys::Esc) {
      kit.CenterText(16, "<Esc> pressed...Printing stopped");
      kit.CenterText(23, texts::AnyKeyToContinue);
      kit.WaitKeyShowClock();
      return;
    }
    kit.BlankRows(21, 23, 1, 80);
    kit.CenterText(23, "Printing Record number" + position);
    const TeamRecord& team = teams.record;
    PrintAt(con, 1, "           Team Number: " + Fit(team.TeamNumber, w::TeamNumber), kEndLine);
    PrintAt(con, 1, "             Team Name: " + Fit(team.TeamName, w::TeamName), kEndLine);
    PrintPlayers(con, team);
    con.PrinterText("", kEndLine);
    PrintAt(con, 1, std::string(77, '='), kEndLine);
  }
  kit.CenterText(23, texts::AnyKeyToContinue);
  kit.WaitKeyShowClock();
}

}  // namespace birdteam
