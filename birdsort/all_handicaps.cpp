// The list of every golfer in handicap order, two to a line.
#include "birdsort/birdsort.h"
#include "birdsort/printed_list.h"
#include "console/keys.h"

namespace birdsort {

namespace {

constexpr int kWideRule = 79;

// Where the handicap, last name and first name of a golfer go on the line.
constexpr GolferColumns kLeftGolfer{2, 11, 28};
constexpr GolferColumns kRightGolfer{42, 51, 68};

void PrintList(console::Console& con, const std::vector<league::HandicapRow>& order, const ListTitle& title) {
  PrintListTitle(con, title);
  PrintRule(con, 1, kWideRule, '=');
  PrintAt(con, 1, "HANDICAP LAST NAME    FIRST NAME");
  PrintAt(con, 40, "HANDICAP LAST NAME     FIRST NAME");
  PrintRule(con, 1, kWideRule, '=');
  for (std::size_t i = 0; i < order.size(); i += 2) {
    PrintGolfer(con, order[i], kLeftGolfer);
    if (i + 1 < order.size()) PrintGolfer(con, order[i + 1], kRightGolfer);
    console::EndPrintLine(con);
  }
  PrintRule(con, 1, kWideRule, '=');
}

}  // namespace

void PrintAllHandicaps(Birdsort& program) {
  kit::Kit& kit = program.kit;
  kit.con.ClearScreen();
  kit.SetColorScheme();
  SendPerforationSkip(kit.con);
  ListTitle title;
  if (!AskListTitle(kit, 7, title)) return;
  if (kit.WaitKeyShowClock() == console::keys::Esc) return;
  ShowPrinterMessages(kit);
  kit.WaitKeyShowClock();
  PrintList(kit.con, program.HandicapOrder, title);
}

}  // namespace birdsort
