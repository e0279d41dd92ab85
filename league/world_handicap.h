#pragma once
// The World Handicap System's arithmetic: score differentials rounded to
// tenths, the index as the mean of the lowest of the last 20 with the
// short-record adjustments, and the course handicap with the course
// rating's difference from par. Figures are kept in whole tenths so that
// every rounding falls exactly where the rules put it.
#include <array>

#include "league/golfer_record.h"
#include "league/handicap.h"

namespace league::whs {

constexpr int kFewestScores = 3;           // with fewer there is no index yet
constexpr int kHighestIndexTenths = 540;   // 54.0

// Nearest whole number, .5 upwards (towards the higher value, so -1.5 → -1).
long RoundHalfUp(double value);

// How many of the lowest differentials count for a number of scores, and
// the adjustment then added to their mean, in tenths.
struct CountedRule {
  int Counted = 0;          // 0: no index yet
  int AdjustmentTenths = 0; // -20 for three scores, -10 for four and six
};
CountedRule CountedDifferentials(int scoresPosted);

// (113 ÷ slope) × (score − course rating), in tenths. A slope of 0 or less
// is taken as the standard 113, as the files write a course without one.
int DifferentialTenths(int score, float rating, float slope);

// The index in tenths from differentials in tenths (any order, at most 20
// used); no value below three.
bool IndexTenths(const int* differentials, int count, int& indexTenths);

// The index of the first scoreCount slots (slot 1 the newest): Differentials
// hold score − rating, SlopedDifferentials the rounded score differentials
// sorted ascending; the index is 0 with fewer than three scores.
HandicapComputation ComputeHandicapIndex(int scoreCount,
                                         const std::array<ScoreSlot, kScoreSlots>& slots);

// Index × slope ÷ 113 + (course rating − par), made whole (.5 upwards).
int CourseHandicap(float handicapIndex, float slope, float rating, int par);

// Strokes a course handicap receives on the hole of a stroke index (1 the
// hardest to 18 the easiest); a plus handicap gives strokes back on the
// easiest holes, so it is negative there.
int StrokesReceived(int courseHandicap, int strokeIndex);
// The most a hole counts: net double bogey, par + 2 + the strokes received.
int NetDoubleBogey(int par, int strokesReceived);
// Without an index yet, par + 5.
constexpr int kMostOverParWithoutIndex = 5;

// A tenth-exact view of a stored single: 12.3f → 123.
int Tenths(float value);

}  // namespace league::whs
