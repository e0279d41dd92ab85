/*
 * Puts new scores at the front of a golfer's slots and keeps the score count in step. Posting
 * leaves the handicap index as it was; it takes in the new scores only when RecomputeIndex is
 * called afterwards.
 */
#include "league/score_posting.h"

#include <algorithm>
#include <cmath>

namespace league {

void PostScore(GolferRecord& golfer, const ScoreSlot& score) {
  std::rotate(golfer.Slots.rbegin(), golfer.Slots.rbegin() + 1, golfer.Slots.rend());
  golfer.Slots[0] = score;
  golfer.SetScoreCount(std::min(golfer.ScoreCountValue() + 1, kScoreSlots));
}

void PostScores(GolferRecord& golfer, const std::vector<ScoreSlot>& scores) {
  const int posted = int(std::min<std::size_t>(scores.size(), kScoreSlots));
  // The slots kept move down past the new ones in one shift.
  std::move_backward(golfer.Slots.begin(), golfer.Slots.end() - posted, golfer.Slots.end());
  // Read from the back: of 3 scores the third goes to slot 1; of 25 the first five are never
  // stored.
  for (int k = 0; k < posted; ++k) golfer.Slots[std::size_t(k)] = scores[scores.size() - 1 - std::size_t(k)];
  golfer.SetScoreCount(std::min(golfer.ScoreCountValue() + int(scores.size()), kScoreSlots));
}

void RecomputeIndex(GolferRecord& golfer, const HandicapMethod& method) {
  const HandicapComputation result = method.ComputeIndex(golfer);
  golfer.HandicapIndex = result.HandicapIndex;
  golfer.SetScoreCount(result.ScoresUsed);
}

std::optional<std::string> ScoreProblem(double score) {
  // The floor test also turns away NaN, which the two range tests would let pass.
  if (score != std::floor(score) || score < kLowestScore || score > kHighestScore)
    return "a score is a whole number from " + std::to_string(kLowestScore) + " to " + std::to_string(kHighestScore);
  return std::nullopt;
}

}  // namespace league
