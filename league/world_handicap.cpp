/*
 * Works out handicap figures in whole tenths and turns them into floats only for the result.
 * ComputeHandicapIndex makes a differential from each slot and hands them to IndexTenths, which
 * averages the lowest ones as CountedDifferentials says. CourseHandicap turns an index into
 * strokes for a course, and StrokesReceived spreads those over the holes.
 */
#include "league/world_handicap.h"

#include <algorithm>
#include <cmath>

namespace league::whs {

long RoundHalfUp(double value) { return long(std::floor(value + 0.5)); }

// A float seldom holds a tenth exactly, so the product is rounded, not cut off.
int Tenths(float value) { return int(RoundHalfUp(double(value) * 10.0)); }

CountedRule CountedDifferentials(int scoresPosted) {
  // Rows of the short-record table: scores from, lowest counted, adjustment.
  struct Row { int from, counted, adjustment; };
  static constexpr Row kRows[] = {
      {20, 8, 0}, {19, 7, 0}, {17, 6, 0}, {15, 5, 0}, {12, 4, 0}, {9, 3, 0},
      {7, 2, 0},  {6, 2, -10}, {5, 1, 0}, {4, 1, -10}, {3, 1, -20},
  };
  // The rows run from most scores to fewest and the first one reached decides, so their order
  // matters: 16 scores pass 20, 19 and 17 and stop at 15, where five count.
  for (const Row& row : kRows)
    if (scoresPosted >= row.from) return {row.counted, row.adjustment};
  return {};
}

int DifferentialTenths(int score, float rating, float slope) {
  // The rating to hundredths, as typed; then the quotient of two whole
  // numbers, so a half tenth is a half tenth exactly.
  const long overHundredths = long(score) * 100 - RoundHalfUp(double(rating) * 100.0);
  const double slopeUsed = slope > 0 ? double(slope) : double(kStandardSlope);
  // Score 90, rating 71.2, slope 125: 113 × 1880 / 1250 = 169.95, so 170, a differential of 17.0.
  // The 10 brings hundredths down to tenths.
  return int(RoundHalfUp(double(kStandardSlope) * double(overHundredths) / (10.0 * slopeUsed)));
}

bool IndexTenths(const int* differentials, int count, int& indexTenths) {
  count = std::min(count, kScoreSlots);
  const CountedRule rule = CountedDifferentials(count);
  // Leaves before the copy, so a negative count never reaches it, and indexTenths keeps the
  // caller's value.
  if (rule.Counted == 0) return false;
  std::array<int, kScoreSlots> lowest{};
  std::copy(differentials, differentials + count, lowest.begin());
  std::sort(lowest.begin(), lowest.begin() + count);
  long sum = 0;
  for (int i = 0; i < rule.Counted; ++i) sum += lowest[std::size_t(i)];
  // Six scores with 101 and 104 lowest: 205 / 2 = 102.5 becomes 103, and the adjustment of -10
  // makes it 93, an index of 9.3.
  const long mean = RoundHalfUp(double(sum) / rule.Counted);
  indexTenths = int(std::min<long>(mean + rule.AdjustmentTenths, kHighestIndexTenths));
  return true;
}

HandicapComputation ComputeHandicapIndex(int scoreCount,
                                         const std::array<ScoreSlot, kScoreSlots>& slots) {
  HandicapComputation result;
  const int n = std::clamp(scoreCount, 0, kScoreSlots);
  result.ScoresUsed = n;
  std::array<int, kScoreSlots> tenths{};
  for (int k = 0; k < n; ++k) {
    const ScoreSlot& slot = slots[std::size_t(k)];
    result.Differentials[std::size_t(k)] = Differential(slot.Score, slot.Rating);
    tenths[std::size_t(k)] = DifferentialTenths(slot.Score, slot.Rating, slot.Slope);
  }
  // From here tenths no longer follows the slots, so entry k of the two result lists need not be
  // the same score.
  std::sort(tenths.begin(), tenths.begin() + n);
  for (int k = 0; k < n; ++k)
    result.SlopedDifferentials[std::size_t(k)] = float(tenths[std::size_t(k)] / 10.0);
  int index = 0;
  if (IndexTenths(tenths.data(), n, index)) result.HandicapIndex = float(index / 10.0);
  return result;
}

int CourseHandicap(float handicapIndex, float slope, float rating, int par) {
  // In tenths of a stroke over 113: index × slope + (rating − par) × 113.
  const long ratingTenths = RoundHalfUp(double(rating) * 10.0);
  const double numerator = double(Tenths(handicapIndex)) * double(slope) +
                           double(ratingTenths - 10L * par) * double(kStandardSlope);
  // Index 12.3, slope 125, rating 71.2, par 72: 123 × 125 - 8 × 113 = 14471, over 1130 is 12.8, so
  // 13.
  return int(RoundHalfUp(numerator / (10.0 * double(kStandardSlope))));
}

int StrokesReceived(int courseHandicap, int strokeIndex) {
  constexpr int kHoles = 18;
  const int hole = std::clamp(strokeIndex, 1, kHoles);
  // A course handicap of 20 gives one stroke on each hole and a second on stroke indexes 1 and 2.
  if (courseHandicap >= 0) return courseHandicap / kHoles + (hole <= courseHandicap % kHoles ? 1 : 0);
  const int plus = -courseHandicap;
  // A plus handicap of 3, passed as -3, gives a stroke back on stroke indexes 16, 17 and 18.
  return -(plus / kHoles + (hole > kHoles - plus % kHoles ? 1 : 0));
}

int NetDoubleBogey(int par, int strokesReceived) { return par + 2 + strokesReceived; }

}  // namespace league::whs
