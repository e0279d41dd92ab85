#pragma once
// The printed handicap cards: home or away, large or small, in a run for
// every golfer or alone for one.
#include "console/console.h"
#include "league/course_ratings.h"
#include "league/golfer_rows.h"

namespace birdprnt {

enum class CardCourse { Home, Away };
enum class CardSize { Large, Small };

struct CardKind {
  CardCourse course = CardCourse::Home;
  CardSize size = CardSize::Large;
  bool everyGolfer = false;  // part of a run for all golfers
};

// One card for the golfer, on the course (home or away) the kind names;
// cardNumber counts the cards of a run from 1
// (large home runs leave one more blank line after every third card
// counting from the second, to stay on the labels).
void PrintCard(console::Console& con, const league::GolferRow& row, const league::CourseRatings& course,
               const CardKind& kind, int cardNumber);

}  // namespace birdprnt
