#pragma once
// The heading of the golfer score screen Birdmain and Birdprnt both show,
// rows 4 to 8: where the golfer stands in the index, the index and tee, the
// names, the home and away course handicaps and the score counts, from
// the golfer's row.
#include <string>

#include "kit/kit.h"
#include "league/course_ratings.h"
#include "league/golfer_rows.h"

namespace kit {

struct GolferHeading {
  int entry = 0, count = 0;  // "Record #: 3 of 12"
  std::string index, teeWord;
  std::string lastName, firstName;  // as stored; shown upper-cased
  std::string homeCourse, homeHandicap;
  std::string awayCourse, awayHandicap;
  int countedScores = 0;  // "Handicaps are based on N lowest scores."
  std::string totalScores;
};

// The heading of a golfer's row among count golfers, under the names of the
// home and the current away course.
GolferHeading GolferHeadingOf(const league::GolferRow& row, int count, const league::CourseRatings& home,
                              const league::CourseRatings& away);

// Row 19 and row 5 are emptied first: an earlier screen may have left text there.
void ShowGolferHeading(Kit& kit, const GolferHeading& heading);

}  // namespace kit
