#pragma once
// Birdsort: the golfers in handicap order, on screen, as printed lists and
// as flights.
#include <vector>

#include "birdsort/handicap_order.h"
#include "console/console.h"
#include "console/ending.h"
#include "console/files.h"
#include "kit/kit.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"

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
  std::vector<HandicapEntry> HandicapOrder{1};  // entry 0 unused
  int CurrentPosition = 1;
  // The league's method, read once when the program starts.
  const league::HandicapMethod& handicaps = league::LeagueHandicapMethod(kit.con.files().folder());

  // Those of the handicap order that have an index; the rest stand last.
  int GolfersWithIndex() const {
    int count = 0;
    for (int i = 1; i <= GolferCount; ++i) count += HandicapOrder[std::size_t(i)].NoIndex ? 0 : 1;
    return count;
  }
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

void ShowGolferHandicap(Birdsort& program);
void BrowseByHandicap(Birdsort& program);

void PrintAllHandicaps(Birdsort& program);
void PrintFlights(Birdsort& program);

}  // namespace birdsort
