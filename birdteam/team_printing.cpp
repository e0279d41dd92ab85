// The printed sheets: the standings and schedule, one team, all players.
#include <utility>
#include <vector>

#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "console/printer_lines.h"
#include "console/text.h"
#include "league/league_config.h"
#include "league/match_figures.h"
#include "league/standings.h"
#include "league/team_players.h"

namespace birdteam {

using console::kEndLine;
using league::TeamRecord;

namespace {

// Only draws the two lines. The caller does the waiting: PrintStandings and PrintTeamList through
// WaitToPrint, PrintOneTeam with a single key.
void PrinterReminder(kit::Kit& kit) {
  kit.con.MoveCursor(10, 7);
  kit.con.PutText(texts::PrinterOnLine, kEndLine);
  kit.con.MoveCursor(11, 7);
  kit.con.PutText(texts::BeginPrinting, kEndLine);
}

// One key that is not looked at, then Enter to print (true) or Esc (false).
bool WaitToPrint(kit::Kit& kit) {
  // Because this key is dropped, an Enter pressed here does not start the printing and an Esc does
  // not leave; it takes a second press.
  kit.WaitKeyShowClock();
  for (;;) {
    std::string key = kit.WaitKeyShowClock();
    if (key == console::keys::Enter) return true;
    if (key == console::keys::Esc) return false;
  }
}

// The labels come from PrintedPlayerLabels, which has eight entries, so kTeamPlayers must not
// exceed 8: a ninth player would read past the end of that array.
void PrintPlayers(console::Console& con, const league::TeamPlayersRow& team) {
  for (int k = 0; k < league::kTeamPlayers; ++k)
    PrintAt(con, 1, texts::PrintedPlayerLabels[k] + team.Players[std::size_t(k)], kEndLine);
}

// Every team of the file in record order; the last one stays in the buffer.
std::vector<TeamRecord> TeamsInFileOrder(league::TeamFile& teams) {
  std::vector<TeamRecord> all;
  all.reserve(std::size_t(teams.Count));
  for (int n = 1; n <= teams.Count; ++n) {
    teams.Read(n);
    // Moved out rather than copied, so the buffer cannot be relied on until the next Read fills it
    // or the copy after the loop restores it.
    all.push_back(std::move(teams.record));
  }
  // With no teams nothing was moved out, and the buffer keeps what it held before.
  if (!all.empty()) teams.record = all.back();
  return all;
}

// Lays out figures that are already worked out: a heading with the league's name and today's date,
// the league's settings, the match dates, then the table. It neither sorts nor reads the team
// file; rows are printed in the order they are handed over, so the caller has to pass them ranked.
void PrintStandingsSheet(console::Console& con, const league::LeagueConfig& config,
                         const league::CurrentMatch& current, const std::vector<league::StandingsRow>& rows) {
  PrintRule(con, 2, 75, '=');
  PrintAt(con, 1, "STANDINGS AND SCHEDULES OF ");
  PrintNext(con, console::UpperText(config.LeagueName));
  PrintNextZone(con);
  PrintNext(con, "AS OF ");
  PrintNext(con, con.TodayText(), kEndLine);
  PrintRule(con, 1, 75, '=');
  const std::pair<const char*, int> numbers[] = {
      {"Number of Teams in league is: ", config.NumberOfTeams},
      {"Number of Players per team is: ", config.PlayersPerTeam},
      {"Number of Points Per Match is: ", config.PointsPerMatch},
      {"Number of Matches in league season: ", config.NumberOfMatches},
  };
  for (const auto& [label, value] : numbers) {
    PrintAt(con, 1, label);
    PrintNumberNext(con, value, kEndLine);
  }
  PrintAt(con, 1, "Date of First Match: " + config.FirstMatchDate, kEndLine);
  PrintAt(con, 1, "Match schedule, days etc.: " + config.ScheduleDescription, kEndLine);
  PrintAt(con, 1, "This Match Number: " + current.ThisMatchNumber, kEndLine);
  PrintAt(con, 1, "Next Match Date:" + current.NextMatchDate, kEndLine);
  PrintRule(con, 2, 75, '=');
  PrintAt(con, 1, "TEAM NUMBER");
  PrintAt(con, 15, "TEAM NAME");
  PrintAt(con, 40, "TOTAL POINTS");
  PrintAt(con, 55, "NEXT OPPONENT", kEndLine);
  // Each row draws the rule above itself, so the last one needs the closing rule after the loop.
  // The bar in column 1 pushes the team number to column 3, while the points and opponent stand 5
  // columns right of their headings, at 45 and 60 against 40 and 55.
  for (const league::StandingsRow& row : rows) {
    PrintRule(con, 2, 75, '=');
    PrintAt(con, 1, "|");
    PrintAt(con, 3, row.TeamNumber);
    PrintAt(con, 15, row.TeamName);
    PrintAt(con, 45, row.NewPointTotal);
    PrintAt(con, 60, row.NextOpponent, kEndLine);
  }
  PrintRule(con, 1, 75, '=');
}

}  // namespace

// Indexes the team file again, asks for the go-ahead, then reads all teams in one pass and prints
// the sheet from that copy. CurrentEntry is saved and put back around the indexing, but the record
// buffer is not: after a printout it holds the file's last team.
void PrintStandings(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::TeamFile& teams = program.teams;
  teams.Close();
  kit.SetColorScheme();
  // Indexed afresh for the latest figures; the posting screen goes on with
  // the team it showed.
  const int shown = teams.CurrentEntry;
  league::IndexTeams(kit.con.files(), teams, kit::IndexReport(kit, texts::TeamIndexMessages));
  teams.CurrentEntry = shown;
  league::LeagueConfig config = league::ReadLeagueConfig(con.files());
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle(" P R I N T  S T A N D I N G S  /  S K E D ");
  kit.CenterText(4, texts::EscToMainMenu);
  PrinterReminder(kit);
  // Esc leaves after the indexing, so the indexes are fresh even when nothing is printed.
  if (!WaitToPrint(kit)) return;
  kit.ClearWorkArea();
  // The current match and the ranking are both worked out from this one list, so the two parts of
  // the sheet agree with each other.
  const std::vector<TeamRecord> all = TeamsInFileOrder(teams);
  PrintStandingsSheet(con, config, league::CurrentMatchOf(all), league::StandingsOrder(all));
}

// Prints the team that is already in the record buffer; nothing is read here, so the caller must
// have loaded the team and set CurrentEntry, which supplies the number shown on the screen.
void PrintOneTeam(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const TeamRecord& team = program.teams.record;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  kit.ShowTitle("  P R I N T   A   T E A M  R E C O R D ");
  PrinterReminder(kit);
  // Any key goes on to print, Esc included; this sheet does not use WaitToPrint.
  kit.WaitKeyShowClock();
  kit.BlankRows(21, 23, 1, 80);
  kit.CenterText(23, "Printing record number" + console::NumberToText(program.teams.CurrentEntry));

  const league::MatchFiguresRow figures = league::MatchFiguresOf(team);
  PrintRule(con, 2, 75, '-');
  PrintAt(con, 5, "| PRINTING AN INDIVIDUAL TEAM RECORD AS OF " + con.TodayText() + "|", kEndLine);
  PrintRule(con, 2, 75, '-');
  // The values are references into figures, not copies, so figures has to outlive this array.
  const std::pair<const char*, const std::string&> lines[] = {
      {"       T E A M   N A M E: ", figures.TeamName},
      {"             Team Number: ", figures.TeamNumber},
      {"    Number of last match: ", figures.LastMatchNumber},
      {"Previous Opponent Number: ", figures.PreviousOpponent},
      {"     Previous Points Won: ", figures.PreviousPoints},
      {"    Number of this Match: ", figures.ThisMatchNumber},
      {"           This Opponent: ", figures.ThisOpponent},
      {"    Number of Points Won: ", figures.PointsWon},
      {"         New Point Total: ", figures.NewPointTotal},
      {"       Next Match Number: ", figures.NextMatchNumber},
      {"      Date of Next Match: ", figures.NextMatchDate},
      {"           Next Opponent: ", figures.NextOpponent},
  };
  for (const auto& [label, value] : lines) PrintAt(con, 1, label + value, kEndLine);
  PrintRule(con, 1, 75, '-');
  PrintPlayers(con, league::TeamPlayersOf(team));
  PrintRule(con, 1, 75, '-');
  PrintBlankLines(con, 2);
}

// Prints the players of each team in entry order through ReadEntry, unlike the standings, which
// read by record number. It uses the index as it stands and does not build it again first.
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
  // If the file has no teams the loop below never runs, and the buffer stays as this call leaves
  // it.
  teams.ClearRecord();
  PrintRule(con, 2, 75, '=');
  PrintAt(con, 10, "PRINTING A LIST OF ALL PLAYERS AS OF: " + con.TodayText(), kEndLine);
  PrintRule(con, 2, 75, '=');
  // The counter is the shared CurrentEntry, so its last value outlives the loop: with 6 teams a
  // full run leaves 7, while Esc at the third team leaves 3.
  for (teams.CurrentEntry = 1; teams.CurrentEntry <= teams.Count; ++teams.CurrentEntry) {
    const std::string position = console::NumberToText(teams.CurrentEntry);
    teams.ReadEntry(teams.CurrentEntry);
    kit.CenterText(10, "Printing Record number" + position + " of" + console::NumberToText(teams.Count));
    kit.CenterText(16, "Press <Esc> to stop printing");
    // Checked once per team, after the read and before its lines go out, so a stop never cuts a
    // team in half. Stopped at entry 3, the paper holds teams 1 and 2, and team 3 is in the buffer
    // unprinted.
    if (con.PollKey() == console::keys::Esc) {
      kit.CenterText(16, "<Esc> pressed...Printing stopped");
      kit.CenterText(23, texts::AnyKeyToContinue);
      kit.WaitKeyShowClock();
      return;
    }
    kit.BlankRows(21, 23, 1, 80);
    kit.CenterText(23, "Printing Record number" + position);
    const league::TeamPlayersRow team = league::TeamPlayersOf(teams.record);
    PrintAt(con, 1, "           Team Number: " + team.TeamNumber, kEndLine);
    PrintAt(con, 1, "             Team Name: " + team.TeamName, kEndLine);
    PrintPlayers(con, team);
    PrintBlankLines(con, 1);
    PrintRule(con, 1, 77, '=');
  }
  kit.CenterText(23, texts::AnyKeyToContinue);
  kit.WaitKeyShowClock();
}

}  // namespace birdteam
