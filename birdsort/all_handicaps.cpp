// The list of every golfer in handicap order, two to a line.
#include "birdsort/birdsort.h"
#include "birdsort/printed_list.h"
#include "console/keys.h"

namespace birdsort {

namespace {

constexpr int kWideRule = 79;

// Where the handicap, last name and first name of a golfer go on the line.
struct Columns {
  int handicap, lastName, firstName;
};
constexpr Columns kLeftGolfer{2, 11, 28};
constexpr Columns kRightGolfer{42, 51, 68};

void PrintGolfer(Birdsort& program, int position, const Columns& at) {
  if (!FindHandicap(program, position)) return;
  console::Console& con = program.kit.con;
  PrintAt(con, at.handicap, HandicapText(program));
  PrintAt(con, at.lastName, program.record.LastName);
  PrintAt(con, at.firstName, program.record.FirstName);
}

void PrintList(Birdsort& program, const ListTitle& title) {
  console::Console& con = program.kit.con;
  PrintListTitle(con, title);
  PrintRule(con, 1, kWideRule, '=');
  PrintAt(con, 1, "HANDICAP LAST NAME    FIRST NAME");
  PrintAt(con, 40, "HANDICAP LAST NAME     FIRST NAME");
  PrintRule(con, 1, kWideRule, '=');
  for (int p = 1; p <= program.GolferCount; p += 2) {
    PrintGolfer(program, p, kLeftGolfer);
    if (p + 1 <= program.GolferCount) PrintGolfer(program, p + 1, kRightGolfer);
    con.PrinterText("", console::kEndLine);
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
  PrintList(program, title);
}

}  // namespace birdsort
