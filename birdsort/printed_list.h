#pragma once
// What the list of all handicaps and the flight lists share: the printer
// command that starts them, the group name and date dialogue, the messages
// before printing and the title lines.
#include <string>

#include "console/printer_lines.h"
#include "kit/kit.h"
#include "league/handicap_order.h"

namespace birdsort {

struct Birdsort;

// Esc "N" 6: a skip of six lines over the perforation.
void SendPerforationSkip(console::Console& con);

struct ListTitle {
  std::string groupName;  // upper-cased
  std::string listDate;   // as typed
};

// The group name at nameRow, the date on the row below, both at column 7.
// False when either is answered with Esc: nothing is to be printed.
bool AskListTitle(kit::Kit& kit, int nameRow, ListTitle& title);

// Rows 9 to 11: the paper and power reminder and the key that starts printing.
void ShowPrinterMessages(kit::Kit& kit);

// The first four lines of every list: rule, group name, dashes, list date.
void PrintListTitle(console::Console& con, const ListTitle& title);

// The index through the handicap picture, or "NH" for a golfer without one.
std::string HandicapText(const league::HandicapRow& golfer);

// A golfer's handicap, last name and first name from their columns; the
// line stays open.
struct GolferColumns {
  int handicap, lastName, firstName;
};
void PrintGolfer(console::Console& con, const league::HandicapRow& golfer, const GolferColumns& at);

}  // namespace birdsort
