// The golfers in handicap order split into two to five flights, each under
// its own heading.
#include "birdsort/birdsort.h"
#include "birdsort/printed_list.h"
#include "console/keys.h"
#include "league/flights.h"
#include "kit/question_screen.h"

namespace birdsort {

using console::kEndLine;

namespace {

constexpr int kNarrowRule = 77, kWideRule = 79;
constexpr int kFewestGroups = league::kFewestFlights, kMostGroups = league::kMostFlights;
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

std::string GroupHeading(const league::Flight& flight) {
  return std::string("* * * Group - ") + flight.Letter + " - Handicaps * * *";
}

constexpr GolferColumns kGolferColumns{kHandicapColumn, kLastNameColumn, kFirstNameColumn};

void PrintFlightList(console::Console& con, const std::vector<league::Flight>& flights, const ListTitle& title) {
  PrintListTitle(con, title);
  PrintRule(con, 1, kNarrowRule, '=');
  PrintAt(con, kHandicapColumn, "HANDICAP");
  PrintAt(con, kLastNameColumn, "LAST NAME");
  PrintAt(con, kFirstNameColumn, "FIRST NAME", kEndLine);
  for (const league::Flight& flight : flights) {
    PrintRule(con, 1, kWideRule, '=');
    PrintAt(con, 22, GroupHeading(flight), kEndLine);
    PrintRule(con, 1, kWideRule, '=');
    for (const league::HandicapRow& golfer : flight.Golfers) {
      PrintGolfer(con, golfer, kGolferColumns);
      console::EndPrintLine(con);
    }
  }
  if (flights.size() >= 4) PrintRule(con, 1, kNarrowRule, '=');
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
  PrintFlightList(kit.con, league::Flights(program.HandicapOrder, groups), title);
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
