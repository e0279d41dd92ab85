// The team form: a new team with its players, or the names of one shown.
#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "console/text.h"
#include "league/record_bytes.h"
#include "league/team_players.h"

namespace birdteam {

using console::kEndLine;
using console::kStayOnLine;
using league::TeamRecord;
using league::TrimRight;

namespace {

// ShowTeam's labels start in column 7 and are 21 characters long, so its values begin in column
// 28; edit fields open there to lie exactly over the shown text.
constexpr int kFieldColumn = 28;

// The form's fields: the TeamNumber (adding only), the team name, players 1 to 8.
constexpr int kTeamNumberField = 0, kTeamNameField = 1, kPlayerEightField = 9;
constexpr int kEndOfForm = -1;

// Returns a reference, so the same lookup serves for reading and writing, in the record and in
// lastEntered. Field 2 is Players[0] and field 9 is Players[7]. Field 0 must not come here, as its
// index would fall outside the players; RunForm sends it to EditTeamNumber.
std::string& NameField(TeamRecord& team, int field) {
  return field == kTeamNameField ? team.TeamName : team.Players[std::size_t(field - 2)];
}

int NameWidth(int field) {
  return field == kTeamNameField ? league::team_width::TeamName : league::team_width::Player;
}

// Where the form goes from a field on its ExitKey.
int NextField(int field, kit::ExitKey exitKey, int firstField) {
  switch (exitKey) {
    case kit::ExitKey::Up:
      // Only adding has this field, and Up wraps from it to player eight. From the team name, Up
      // goes to firstField: the TeamNumber when adding, the name itself when editing.
      if (field == kTeamNumberField) return kPlayerEightField;
      return field == kTeamNameField ? firstField : field - 1;
    case kit::ExitKey::Down:
      return field == kPlayerEightField ? kPlayerEightField : field + 1;
    case kit::ExitKey::PgUp:
      return firstField;
    case kit::ExitKey::PgDn:
      return kPlayerEightField;
    // The only way out of the form: field 9 left with a key not listed above gives kEndOfForm,
    // while field 4 left the same way gives 5.
    default:
      return field == kPlayerEightField ? kEndOfForm : field + 1;
  }
}

// A name field, offered the text last entered in it when the buffer's is
// blank; what it ends with is the new last-entered text.
kit::ExitKey EditNameField(Birdteam& program, int field) {
  kit::Kit& kit = program.kit;
  std::string text = TrimRight(NameField(program.teams.record, field));
  std::string& last = NameField(program.lastEntered, field);
  if (text.empty()) text = last;
  // Field 1 lies on row 6 and field 9 on row 14, the rows that ShowTeam and DrawAddForm give their
  // labels.
  kit.con.MoveCursor(field + 5, kFieldColumn);
  kit::ExitKey exitKey = kit.EditField(text, NameWidth(field));
  // Kept even when empty, so a name that was cleared is not offered again on the next pass.
  last = text;
  NameField(program.teams.record, field) = text;
  return exitKey;
}

enum class TeamNumberCheck { Refused, Accepted };

// The TeamNumber field of a new team: refused when empty, blank-led or taken.
TeamNumberCheck EditTeamNumber(Birdteam& program, kit::ExitKey& exitKey) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::TeamFile& teams = program.teams;
  std::string number = TrimRight(teams.record.TeamNumber);
  con.MoveCursor(5, kFieldColumn);
  exitKey = kit.EditField(number, league::team_width::TeamNumber);
  if (number.empty()) {
    kit.PressAnyKey("You MUST enter a TeamNumber");
    return TeamNumberCheck::Refused;
  }
  if (number[0] == ' ') {
    kit.PressAnyKey("A space is not allowed as the first character");
    return TeamNumberCheck::Refused;
  }
  // Trailing blanks would make a second key for the same team.
  number = TrimRight(console::UpperText(number));
  // ShowTeam draws teams.record, so after a hit the buffer is taken to hold the team found, not
  // the new one. The refusal therefore ends the form, and AddTeams clears the record before
  // another try.
  if (teams.Find(number)) {
    ShowTeam(program);
    kit.PressAnyKey(" TeamNumber exists - duplicates are not allowed");
    return TeamNumberCheck::Refused;
  }
  // Blanks the label and the typed text together, then shows the number as it will be stored: "a1"
  // comes back as "A1".
  con.MoveCursor(5, 3);
  con.PutText(std::string(75, ' '), kEndLine);
  con.MoveCursor(5, kFieldColumn);
  kit.PutFieldText(number);
  teams.record.TeamNumber = number;
  return TeamNumberCheck::Accepted;
}

// Runs the form from its first field to its end; false when a refused
// TeamNumber sends the secretary back to the start screen.
bool RunForm(Birdteam& program, EntryMode mode) {
  // Editing starts at the team name, so the TeamNumber of an existing team cannot be changed here.
  const int firstField = mode == EntryMode::Add ? kTeamNumberField : kTeamNameField;
  for (int field = firstField; field != kEndOfForm;) {
    kit::ExitKey exitKey = kit::ExitKey::Done;
    if (field == kTeamNumberField) {
      if (EditTeamNumber(program, exitKey) == TeamNumberCheck::Refused) return false;
    } else {
      exitKey = EditNameField(program, field);
    }
    field = NextField(field, exitKey, firstField);
  }
  return true;
}

// Waits on the start screen for Enter (true) or Esc (false).
bool AddStartScreen(kit::Kit& kit) {
  kit.ClearWorkArea();
  kit.ShowTitle("     A D D  O R   E D I T  R E C O R D S   ");
  kit.CenterText(4, "Press <Enter> to add or edit a record");
  kit.CenterText(5, texts::EscToMainMenu);
  for (;;) {
    std::string key = kit.WaitKeyShowClock();
    if (key == console::keys::Enter) return true;
    if (key == console::keys::Esc) return false;
  }
}

void DrawAddForm(kit::Kit& kit) {
  console::Console& con = kit.con;
  kit.ClearWorkArea();
  con.MoveCursor(4, 3);
  con.PutText("Enter Team Number as 01, 02, 10, 11, etc.", kEndLine);
  const char* const labels[] = {
      "       Team Number: ", "         Team Name: ", "   Player One Name: ", "   Player Two Name: ",
      " Player Three Name: ", "  Player Four Name: ", "  Player Five Name: ", "   Player Six Name: ",
      " Player Seven Name: ", " Player Eight Name: ",
  };
  // The labels fill rows 5 to 14 in field order, so a label's row is its field number plus 5.
  console::PutLines(con, 5, 7, labels);
}

// Adds teams one after another until Esc on the start screen. A refused number or an N at the end
// drops the entry and returns there; nothing reaches the file before Append.
void AddTeams(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::TeamFile& teams = program.teams;
  kit.SetColorScheme();
  while (AddStartScreen(kit)) {
    DrawAddForm(kit);
    // Besides dropping an abandoned entry, the cleared buffer makes EditNameField offer the names
    // entered last, since it falls back on them only for blank fields.
    teams.ClearRecord();
    if (!RunForm(program, EntryMode::Add)) continue;
    teams.record.SetMarked(false);
    kit.BlankRows(21, 23, 1, 80);
    kit.CenterText(23, "Is this correct and ready to put in file?  (Y/N)");
    // N is the only answer that drops the team; any other key goes on to Append.
    if (kit.WaitKeyShowClock() == "N") continue;
    teams.Append();
    con.MoveCursor(23, 1);
    con.PutText(std::string(80, ' '), kEndLine);
    kit.CenterText(23, "Adding the record and re-sorting the index...");
    con.MoveCursor(23, 63, true, 0, 13);
    // Must follow Append and come before the next round, where EditTeamNumber looks for duplicates
    // with Find.
    teams.SortKeyIndex();
    con.MoveCursor({}, {}, {}, 11, 13);
  }
  kit.ClearWorkArea();
}

// Works on the team already in teams.record and saves it to FoundEntry, so the caller must have
// both set to the same team.
void EditTeam(Birdteam& program) {
  kit::Kit& kit = program.kit;
  kit.SetColorScheme();
  kit.ShowTitle(" E D I T   R E C O R D S ");
  // Clears the row where ShowTeam puts its deletion notice.
  kit.con.MoveCursor(19, 2);
  kit.con.PutText(std::string(77, ' '), kEndLine);
  for (;;) {
    // The result can be ignored: in Edit mode no key leads to field 0, the only field that can be
    // refused.
    RunForm(program, EntryMode::Edit);
    const kit::Kit::SaveChoice choice = kit.AskSaveQuitOrEditOn();
    // Nothing is written to the file, but the edited names remain in teams.record and lastEntered.
    if (choice == kit::Kit::SaveChoice::Quit) return;
    if (choice == kit::Kit::SaveChoice::Save) {
      program.teams.WriteEntry(program.teams.FoundEntry);
      return;
    }
  }
}

}  // namespace

void ShowTeam(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const TeamRecord& team = program.teams.record;
  kit.SetColorScheme();
  // Row 19 is blanked so that the notice of a marked team does not linger under an unmarked one
  // shown next.
  for (int row : {5, 19}) {
    con.MoveCursor(row, 2);
    con.PutText(std::string(77, ' '), kEndLine);
  }
  const char* const labels[] = {
      "          Team Name: ", "    Player One Name: ", "    Player Two Name: ", "  Player Three Name: ",
      "   Player Four Name: ", "   Player Five Name: ", "    Player Six Name: ", "  Player Seven Name: ",
      "  Player Eight Name: ",
  };
  const league::TeamPlayersRow shown = league::TeamPlayersOf(team);
  con.MoveCursor(5, 7);
  con.PutText("        Team Number: ", kStayOnLine);
  con.PutText(shown.TeamNumber, kEndLine);
  for (int field = kTeamNameField; field <= kPlayerEightField; ++field) {
    con.MoveCursor(field + 5, 7);
    // The labels start with the team name, because the TeamNumber is drawn separately above: field
    // 1 takes labels[0], field 9 takes labels[8] and Players[7].
    con.PutText(labels[field - 1], kStayOnLine);
    con.PutText(field == kTeamNameField ? shown.TeamName : shown.Players[std::size_t(field - 2)], kEndLine);
  }
  if (team.IsMarked()) kit.CenterText(19, ">>> This Record is Marked for Deletion <<<");
}

// Add begins with a cleared record of its own, whereas Edit needs the team to be loaded
// beforehand.
void AddOrEditTeam(Birdteam& program, EntryMode mode) {
  if (mode == EntryMode::Add)
    AddTeams(program);
  else
    EditTeam(program);
}

}  // namespace birdteam
