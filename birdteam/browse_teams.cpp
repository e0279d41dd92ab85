// The browse screen: one team at a time, to edit, print, mark or unmark.
#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "kit/browse.h"
#include "league/record_bytes.h"

namespace birdteam {

using console::kEndLine;
using console::kStayOnLine;

namespace {

constexpr const char* kViewTitle = "     V I E W   T E A M   R E C O R D S   ";
// Once a team was edited, the browse goes on under this title.
constexpr const char* kEditedTitle = "  E D I T  R E C O R D S  ";

// The TeamNumber to start from, asked until one is found; false when the
// secretary leaves with an empty line (or Esc).
bool AskStartTeam(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::TeamFile& teams = program.teams;
  for (;;) {
    kit.SetColorScheme();
    kit.ClearWorkArea();
    kit.ShowTitle(kViewTitle);
    kit.CenterText(4, "Enter TeamNumber or enter 01 for first record");
    kit.CenterText(5, "Press Carriage Return to Exit this Subroutine.");
    con.MoveCursor(6, 7);
    console::Answer answer = con.AskLine("                   TeamNumber : ", console::AskKind::Text,
                                         {.wholeLine = true});
    // Esc leaves, as the empty line does.
    const std::string typed = answer.TextOr("");
    if (typed.empty()) return false;
    if (typed == "01") {
      teams.CurrentEntry = 1;
      return true;
    }
    if (teams.Find(typed)) {
      teams.CurrentEntry = teams.FoundEntry;
      return true;
    }
    // A long line is cut so that the notice stays inside its box.
    kit.PressAnyKey("There is no team with the TeamNumber " + typed.substr(0, 20));
  }
}

}  // namespace

// Shows where the browse stands: "Record Number: 3 of 12".
void ShowRecordNumber(Birdteam& program) {
  console::Console& con = program.kit.con;
  con.MoveCursor(4, 7);
  con.PutText(texts::RecordNumber, kStayOnLine);
  con.PutNumber(program.teams.CurrentEntry, kStayOnLine);
  con.PutText(texts::RecordOf, kStayOnLine);
  con.PutNumber(program.teams.Count, kEndLine);
}

void BrowseTeams(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::TeamFile& teams = program.teams;
  if (!AskStartTeam(program)) return;
  const char* title = kViewTitle;
  auto stay = [](auto action) {
    return [action] {
      action();
      return kit::BrowseNext::Stay;
    };
  };
  const kit::Browse browse{
      .position = teams.CurrentEntry,
      .count = [&] { return teams.Count; },
      .show =
          [&] {
            teams.ClearRecord();
            teams.ReadEntry(teams.CurrentEntry);
            ShowTeam(program);
            con.MoveCursor(4, 7);
            con.PutText(std::string(69, ' '), kEndLine);
            con.MoveCursor(4, 7);
            con.PutText(std::string(texts::RecordNumber) + std::string(12, ' '), kEndLine);
            ShowRecordNumber(program);
            kit.CenterText(21, "<E>dit    <P>rint    <M>ark    <U>nmark ");
            kit.CenterText(22, texts::PageKeys);
            kit.CenterText(23, texts::EscToTheMainMenu);
          },
      .keys =
          {
              {"P", stay([&] {
                 PrintOneTeam(program);
                 // The printer reminder would show through beside the team,
                 // and its title above it.
                 kit.ClearWorkArea();
                 kit.ShowTitle(title);
               })},
              {"M", stay([&] { MarkTeam(program, "M"); })},
              {"U", stay([&] { MarkTeam(program, "U"); })},
              {"E", stay([&] {
                 AddOrEditTeam(program, EntryMode::Edit);
                 title = kEditedTitle;
                 kit.ShowTitle(title);
               })},
          },
      .otherKey =
          [&](const std::string&) {
            kit.PressAnyKey("Press <E>, <P>, <M>, <U>, <F>, <PgUp>, <PgDn>, or <Esc>");
            return kit::BrowseNext::Stay;
          },
      // The team screen draws the whole work area itself.
      .clearOnPage = false,
      .leaveWhenEmpty = false,
  };
  kit::RunBrowse(kit, browse);
}

void MarkTeam(Birdteam& program, const std::string& key) {
  league::TeamFile& teams = program.teams;
  if (key == "M" || key == "U") teams.record.SetMarked(key == "M");
  teams.WriteEntry(teams.FoundEntry);
  ShowTeam(program);
}

}  // namespace birdteam
