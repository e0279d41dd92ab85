#pragma once
// Birdprnt: score lists, handicap cards, tee-time schedules and the printing
// of one golfer's record. It only reads the league's files.
#include "console/console.h"
#include "console/ending.h"
#include "kit/kit.h"
#include "league/golfer_file.h"
#include "league/golfer_rows.h"
#include "league/handicap_method.h"

namespace birdprnt {

// Everything Birdprnt keeps while it runs: LeagData.Ran open, its index,
// the count, the browse position and the one record buffer.
struct Birdprnt {
  explicit Birdprnt(console::Console& console) : kit(console) {}
  kit::Kit kit;
  league::GolferFile golfers;
  // The league's method, read once when the program starts.
  const league::HandicapMethod& handicaps = league::LeagueHandicapMethod(kit.con.files().folder());
};

// The golfer in the buffer, at the browse position, as a row.
inline league::GolferRow CurrentGolferRow(const Birdprnt& program, const league::RowCourses& courses) {
  return league::GolferRowOf(program.golfers.CurrentEntry, program.golfers.record, program.handicaps, courses);
}

// Start-up, then the start menu until the user leaves or hands over.
console::Ending Run(console::Console& console);

// The two menus, on a program already started.
console::Ending PrintStartMenu(Birdprnt& program);
void PrintMenu(Birdprnt& program);

// The score-data list of every golfer.
void PrintScoreList(Birdprnt& program);

// Handicap cards for every golfer; the large routines ask for the size.
void PrintHomeCards(Birdprnt& program);
void PrintSmallHomeCards(Birdprnt& program);
void PrintAwayCards(Birdprnt& program);
void PrintSmallAwayCards(Birdprnt& program);
// One card for the golfer of the browse position.
void PrintHomeCard(Birdprnt& program);
void PrintAwayCard(Birdprnt& program);

// Tee-time schedules typed foursome by foursome.
void PrintFirstTeeSchedule(Birdprnt& program);
void PrintTwoTeeSchedule(Birdprnt& program);
void PrintShotgunSchedule(Birdprnt& program);

// The browse screen, the golfer on it and the printed record.
void BrowseScoreRecords(Birdprnt& program);
void ShowScoreRecord(Birdprnt& program);
void PrintScoreRecord(Birdprnt& program);

}  // namespace birdprnt
