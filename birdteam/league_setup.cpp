// The league configuration: a new one asked and written, the present one shown.
#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "console/text.h"
#include "kit/question_screen.h"
#include "league/league_config.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include "league/backups.h"

namespace birdteam {

using console::AskKind;
using console::kEndLine;
using console::kStayOnLine;

namespace {

// A setup screen: the frame, and the title when there is one.
kit::QuestionScreen SetupScreen(kit::Kit& kit, const char* title) {
  return kit::QuestionScreen(kit, [&kit, title] {
    kit.con.ClearScreen();
    kit.DrawMainFrame();
    if (title) kit.ShowTitle(title);
  });
}

constexpr const char* kSetupTitle = " S E T U P    L E A G U E  ";
// The texts that go into Configur.Dat.
constexpr console::AskForm kForTheFile{.quotedItem = true};

// The league name, asked until it is confirmed; empty when the secretary
// leaves (an "N" to proceeding, or Esc at any question).
std::optional<std::string> AskLeagueName(kit::Kit& kit) {
  kit::QuestionScreen screen = SetupScreen(kit, nullptr);
  for (;;) {
    screen.Show(4, 5, "Any entry here will replace the present configuration file.");
    console::Answer proceed =
        screen.Ask(5, 5, "Do you want to proceed with a new configuration:", AskKind::Text);
    if (proceed.Escaped() || console::UpperText(proceed.TextOr("")) == "N") return std::nullopt;
    screen.Show(7, 5, "I suggest that the day and time of play of matches be included  ");
    screen.Show(9, 5, "in the title, e.g [KTB Men's Wednesday Night Golf League] ");
    console::Answer name = screen.Ask(11, 1, "Name of League is: ", AskKind::Text, kForTheFile);
    if (name.Escaped()) return std::nullopt;
    screen.Show(screen.NextRow() + 1, 1, "League name is: " + name.TextOr(""));
    console::Answer correct = screen.Ask(screen.NextRow(), 1, "Is this Correct? ", AskKind::Text);
    if (correct.Escaped()) return std::nullopt;
    if (correct.TextOr("") != "N") return name.TextOr("");
    // Asked again on a clean frame: no earlier answer may show through,
    // least of all a longer name after "League name is: ".
    screen.Clear();
  }
}

// The numbers, the first match date and the schedule description, asked
// until they are ready for the file; false when the secretary leaves.
bool AskLeagueSize(kit::Kit& kit, league::LeagueConfig& config) {
  console::Console& con = kit.con;
  kit::QuestionScreen screen = SetupScreen(kit, kSetupTitle);
  for (;;) {
    // Asked again after N: the wait screen shows none of the old answers.
    screen.Clear();
    kit.CenterText(4, "Press ESCAPE to return to Main Menu");
    kit.CenterText(6, "Press ENTER to continue ");
    if (kit.WaitKeyShowClock() == console::keys::Esc) return false;
    kit.ClearWorkArea();
    kit.DrawMainFrame();
    struct Question {
      const char* prompt;
      int* value;
    };
    const Question numbers[] = {
        {"(2) Number of teams in the league is: ", &config.NumberOfTeams},
        {"(3) Number of Players on each team is: ", &config.PlayersPerTeam},
        {"(4) Number of points per match (1, 3, 4 or more):", &config.PointsPerMatch},
        {"(5) Number of matches to be played: ", &config.NumberOfMatches},
    };
    // Each question on its row, or below a long answer that ran on.
    int row = 7;
    for (const Question& question : numbers) {
      console::Answer answer = screen.Ask(row, 20, question.prompt, AskKind::Whole);
      if (answer.Escaped()) return false;
      *question.value = int(answer.NumberOr(0));
      row = std::max(row + 1, screen.NextRow());
    }
    const std::pair<const char*, std::string*> texts[] = {
        {"(6) Date of first match: ", &config.FirstMatchDate},
        {"(7) Match schedule, days etc.: ", &config.ScheduleDescription},
    };
    for (const auto& [prompt, value] : texts) {
      console::Answer answer = screen.Ask(row, 20, prompt, AskKind::Text, kForTheFile);
      if (answer.Escaped()) return false;
      *value = answer.TextOr("");
      row = std::max(row + 1, screen.NextRow());
    }
    con.MoveCursor(std::max(14, row), 20);
    con.PutText("Is this ready for entry into file? ", kStayOnLine);
    if (kit.WaitKeyShowClock() != "N") return true;
  }
}

}  // namespace

void SetupLeague(Birdteam& program) {
  kit::Kit& kit = program.kit;
  kit.con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  league::LeagueConfig config;
  if (std::optional<std::string> name = AskLeagueName(kit)) {
    config.LeagueName = *name;
    if (AskLeagueSize(kit, config)) {
      league::TakeBackup(kit.con.files(), kit.con, league::backup_reason::LeagueConfiguration);
      league::WriteLeagueConfig(kit.con.files(), config);
    }
  }
  // Like the other options, leave only the frame for the menu to be drawn on.
  kit.con.ClearScreen();
  kit.DrawMainFrame();
}

void ShowConfiguration(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  kit.ShowTitle("  D I S P L A Y  C O N F I G  D A T A   ");
  league::LeagueConfig config = league::ReadLeagueConfig(con.files());
  // A long text is shown up to the frame; the file keeps it whole.
  auto textLine = [&](int row, const std::string& label, const std::string& value) {
    con.MoveCursor(row, 3);
    con.PutText(label, kStayOnLine);
    con.PutText(value.substr(0, 77 - label.size()), kEndLine);
  };
  auto numberLine = [&](int row, const char* label, int value) {
    con.MoveCursor(row, 3);
    con.PutText(label, kStayOnLine);
    con.PutNumber(value, kEndLine);
  };
  textLine(6, "League Name is: ", config.LeagueName);
  numberLine(7, "Number of Teams is: ", config.NumberOfTeams);
  numberLine(8, "Number of Players per team: ", config.PlayersPerTeam);
  numberLine(9, "Points per Match: ", config.PointsPerMatch);
  numberLine(10, "Number of Matches: ", config.NumberOfMatches);
  textLine(11, "First match date: ", config.FirstMatchDate);
  textLine(12, "Match schedule, day of week, weekly, etc: ", config.ScheduleDescription);
  con.MoveCursor(14, 3);
  con.PutText("Press Enter or CR to continue.", kEndLine);
  kit.WaitKeyShowClock();
  con.ClearScreen();
  kit.DrawMainFrame();
}

}  // namespace birdteam
