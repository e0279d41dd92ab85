#pragma once
// Birdsort: the golfers in handicap order, on screen, as printed lists and
// as flights.
#include <vector>

#include "console/console.h"
#include "console/ending.h"
#include "console/files.h"
#include "kit/kit.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"
#include "league/handicap_order.h"

namespace birdsort {

// Every handicap on screen and paper: six characters, two decimals.
inline constexpr const char* kHandicapPicture = "###.##";

// Everything Birdsort keeps while it runs. LeagData.Ran stays open but is
// only ever read.
struct Birdsort {
  explicit Birdsort(console::Console& console) : kit(console, kit::kBirdsortLook) {}
  kit::Kit kit;
  console::RandomFile file;
  league::GolferRecord record;
  int GolferCount = 0;
  std::vector<league::HandicapRow> HandicapOrder;  // position p at [p - 1]
  int CurrentPosition = 1;
  // The league's method, read once when the program starts.
  const league::HandicapMethod& handicaps = league::LeagueHandicapMethod(kit.con.files().folder());
};

// Start-up, then the menu until the user leaves or hands back to Birdmain.
console::Ending Run(console::Console& console);

// The menu loop, on a program already started.
console::Ending HandicapSortMenu(Birdsort& program);

// Opens LeagData.Ran, counts the golfers, fills and sorts the handicap
// order, with the row-18 messages.
void BuildHandicapOrder(Birdsort& program);

// Reads the golfer at a position of the handicap order into the record
// buffer; false (buffer unchanged) for a position outside 1 to GolferCount.
bool FindHandicap(Birdsort& program, int position);

void ShowGolferHandicap(Birdsort& program, const league::HandicapRow& golfer);
void BrowseByHandicap(Birdsort& program);

void PrintAllHandicaps(Birdsort& program);
void PrintFlights(Birdsort& program);

}  // namespace birdsort
