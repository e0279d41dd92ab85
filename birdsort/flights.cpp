// The golfers in handicap order split into two to five flights, each under
// its own heading.
#include "birdsort/birdsort.h"
#include "birdsort/group_ends.h"
#include "birdsort/printed_list.h"
#include "console/keys.h"
#include "kit/question_screen.h"

namespace birdsort {

using console::kEndLine;

namespace {

constexpr int kNarrowRule = 77, kWideRule = 79;
constexpr int kHandicapColumn = 3, kLastNameColumn = 23, kFirstNameColumn = 43;

void DrawFlightsScreen(kit::Kit& kit) {
  kit.SetColorScheme();
  SendPerforationSkip(kit.con);
  kit.con.ClearScreen();
  kit.ClearWorkArea();
  kit.DrawMainFrame();
  kit.ShowTitle("H A N D I C A P  L I S T  B Y  G R O U P");
  kit.CenterText(4, "Press <Enter> to print a list of all Handicaps");
  kit.CenterText(5, "Press <Esc> to return to Main Menu");
}

std::string GroupHeading(int group) {
  return std::string("* * * Group - ") + char('A' + group - 1) + " - Handicaps * * *";
}

// The golfers with an index are split into the flights; the last flight
// also takes every golfer without one, who stand last in the order.
int FlightEnd(const Birdsort& program, int group, int groups) {
  if (group == groups) return program.GolferCount;
  return GroupEnd(group, groups, program.GolfersWithIndex());
}

void PrintFlightList(Birdsort& program, const ListTitle& title, int groups) {
  console::Console& con = program.kit.con;
  PrintListTitle(con, title);
  PrintRule(con, 1, kNarrowRule, '=');
  PrintAt(con, kHandicapColumn, "HANDICAP");
  PrintAt(con, kLastNameColumn, "LAST NAME");
  PrintAt(con, kFirstNameColumn, "FIRST NAME");
  con.PrinterText("", kEndLine);
  for (int group = 1; group <= groups; ++group) {
    PrintRule(con, 1, kWideRule, '=');
    PrintAt(con, 22, GroupHeading(group));
    con.PrinterText("", kEndLine);
    PrintRule(con, 1, kWideRule, '=');
    int first = FlightEnd(program, group - 1, groups) + 1;
    int last = FlightEnd(program, group, groups);
    for (int position = first; position <= last; ++position) {
      if (!FindHandicap(program, position)) continue;
      PrintAt(con, kHandicapColumn, HandicapText(program));
      PrintAt(con, kLastNameColumn, program.record.LastName);
      PrintAt(con, kFirstNameColumn, program.record.FirstName);
      con.PrinterText("", kEndLine);
    }
  }
  if (groups >= 4) PrintRule(con, 1, kNarrowRule, '=');
}

// The name and date at rows 6 and 7, the printer messages, a key, the list.
// The three- to five-group lists first wait for a key that may be Esc; the
// two-group list goes straight on to the messages.
void AskAndPrint(Birdsort& program, int groups, bool escapeBeforeMessages) {
  kit::Kit& kit = program.kit;
  ListTitle title;
  if (!AskListTitle(kit, 6, title)) return;
  if (escapeBeforeMessages && kit.WaitKeyShowClock() == console::keys::Esc) return;
  ShowPrinterMessages(kit);
  kit.WaitKeyShowClock();
  PrintFlightList(program, title, groups);
}

}  // namespace

void PrintFlights(Birdsort& program) {
  kit::Kit& kit = program.kit;
  DrawFlightsScreen(kit);
  const console::Answer typed =
      kit::AskInPlace(kit, 8, 7, "Enter number of flights desired (2 to 5)", console::AskKind::Text);
  // Esc here returns to the menu as the screen says, not on to a list.
  if (typed.Escaped()) return;
  const std::string answer = typed.TextOr("");
  if (answer != "2") {
    if (answer.size() == 1 && answer[0] > '0' + kFewestGroups && answer[0] <= '0' + kMostGroups) {
      DrawFlightsScreen(kit);
      AskAndPrint(program, answer[0] - '0', true);
    }
    // Every flight count but two is followed by the two-group list, unless Esc.
    if (kit.WaitKeyShowClock() == console::keys::Esc) return;
    // Rows 6 and 7 may still hold the answers of the list just printed:
    // they go too, so the new answers are not typed over the old ones.
    kit.BlankRows(6, 8, 2, 77);
  }
  AskAndPrint(program, kFewestGroups, false);
}

}  // namespace birdsort
