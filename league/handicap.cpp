/*
 * Computes the index in one pass over the slots: differentials, slope adjustment, sort, then the
 * mean of the lowest few times the multiplier. The remaining functions convert between an index
 * and whole strokes.
 */
#include "league/handicap.h"

#include <algorithm>
#include <utility>

#include "console/numbers.h"

namespace league {

int CountedDifferentials(int scoresPosted) {
  if (scoresPosted < kFewestScores) return 0;
  if (scoresPosted <= 16) return (scoresPosted - 3) / 2;  // 5,6→1 ... 15,16→6
  return std::min(scoresPosted, kMostScores) - 10;       // 17→7 ... 20→10
}

float Differential(int score, float rating) { return float(double(score) - double(rating)); }

float SlopedDifferential(float differential, float slope) {
  // Also keeps the division below from meeting a zero.
  if (slope <= 0) return differential;
  // A differential of 12 on slope 120 gives 12 ÷ 120 × 113 = 11.3.
  return float(double(differential) / double(slope) * double(kStandardSlope));
}

HandicapComputation ComputeHandicapIndex(int scoreCount,
                                         const std::array<ScoreSlot, kScoreSlots>& slots) {
  HandicapComputation result;
  // A count of 0 or less skips both loops and leaves the index at 0.
  const int n = std::min(scoreCount, kMostScores);
  result.ScoresUsed = n;
  for (int k = 0; k < n; ++k) {
    const ScoreSlot& slot = slots[std::size_t(k)];
    result.Differentials[std::size_t(k)] = Differential(slot.Score, slot.Rating);
    result.SlopedDifferentials[std::size_t(k)] =
        SlopedDifferential(result.Differentials[std::size_t(k)], slot.Slope);
  }

  // Neighbour exchanges; each pass ends where the last exchange was made.
  auto& sloped = result.SlopedDifferentials;
  for (int limit = n; limit > 1;) {
    int last = 0;
    for (int k = 0; k + 1 < limit; ++k) {
      if (sloped[std::size_t(k)] > sloped[std::size_t(k + 1)]) {
        std::swap(sloped[std::size_t(k)], sloped[std::size_t(k + 1)]);
        last = k + 1;
      }
    }
    // Everything from the last exchange on is already in its final place.
    limit = last;
  }

  const int counted = CountedDifferentials(n);
  if (counted == 0) return result;
  float sum = 0;
  // The sum is cut to single after each addition, so the order of adding can change the last
  // digits.
  for (int i = 0; i < counted; ++i) sum = float(double(sum) + double(sloped[std::size_t(i)]));
  float mean = float(double(sum) / counted);
  result.HandicapIndex = float(double(mean) * double(kHandicapMultiplier));
  return result;
}

HandicapComputation ComputeHandicapIndex(const GolferRecord& record) {
  return ComputeHandicapIndex(record.ScoreCountValue(), record.Slots);
}

int CourseHandicap(float handicapIndex, float slope) {
  // Index 13.2 on slope 120 gives 14.02, so 14.
  return console::RoundToWhole(double(handicapIndex) * double(slope) / double(kStandardSlope));
}

int ScoreForExistingHandicap(double existingHandicap, float homeRating) {
  // Handicap 12 at rating 70.5 gives 12.5 + 70.5 = 83; on slope 113 that score's differential,
  // 12.5 × 0.96, leads back to 12.
  return console::RoundToWhole(existingHandicap * 100.0 / 96.0 + double(homeRating));
}

}  // namespace league
