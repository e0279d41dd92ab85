/*
 * Holds the steps the printed lists share, split between questions on the screen and lines on
 * paper. AskListTitle fills a ListTitle that PrintListTitle later puts at the head of the list,
 * and PrintGolfer then adds the golfers.
 */
#include "birdsort/printed_list.h"

#include "birdsort/birdsort.h"
#include "console/numbers.h"
#include "console/text.h"
#include "kit/question_screen.h"

namespace birdsort {

using console::kEndLine;
using console::kStayOnLine;

namespace {
constexpr int kTitleRuleLength = 77;
}  // namespace

// The literal is three bytes: the hex escape stops at N, which is no hex digit. A letter from A to
// F there would be absorbed into the escape.
void SendPerforationSkip(console::Console& con) { console::PrintNext(con, "\x1bN\x06"); }

// The title is written only after both questions are answered, so Esc at either one leaves it as
// it was.
bool AskListTitle(kit::Kit& kit, int nameRow, ListTitle& title) {
  console::Answer name = kit::AskInPlace(kit, nameRow, 7, "Input name of your golf group:", console::AskKind::Text);
  if (name.Escaped()) return false;
  console::Answer date = kit::AskInPlace(kit, nameRow + 1, 7, "Enter Date to be put on list.", console::AskKind::Text);
  if (date.Escaped()) return false;
  title.groupName = console::UpperText(name.TextOr(""));
  title.listDate = date.TextOr("");
  return true;
}

void ShowPrinterMessages(kit::Kit& kit) {
  console::Console& con = kit.con;
  const char* const lines[] = {
      "Put paper in printer on third line below perforation.",
      "Make sure the printer power is on and printer is ON LINE!!",
      " Press <CR> to begin printing.",
  };
  console::PutLines(con, 9, 7, lines);
}

void PrintListTitle(console::Console& con, const ListTitle& title) {
  PrintRule(con, 1, kTitleRuleLength, '=');
  PrintAt(con, 20, "* * * " + title.groupName + " * * *", kEndLine);
  PrintAt(con, 1, std::string(kTitleRuleLength, '-'), kEndLine);
  PrintAt(con, 1, " LIST DATE :" + title.listDate, kEndLine);
}

std::string HandicapText(const league::HandicapRow& golfer) {
  return league::IndexText(golfer, kHandicapPicture);
}

// Ending the line is left to the caller, so two golfers can share it: the full list calls this
// with columns 2, 11, 28, then 42, 51, 68.
void PrintGolfer(console::Console& con, const league::HandicapRow& golfer, const GolferColumns& at) {
  PrintAt(con, at.handicap, HandicapText(golfer));
  PrintAt(con, at.lastName, golfer.LastName);
  PrintAt(con, at.firstName, golfer.FirstName);
}

}  // namespace birdsort
