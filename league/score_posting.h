#pragma once
// A score posted to a golfer as the score screen posts it, and the limits
// a typed score is held to before it is stored (its ratings': rating_limits.h).
#include <optional>
#include <string>
#include <vector>

#include "league/golfer_record.h"
#include "league/handicap_method.h"

namespace league {

// The new score becomes slot 1; the oldest of twenty drops out.
void PostScore(GolferRecord& golfer, const ScoreSlot& score);
// Scores posted one after another, the last of them becoming slot 1.
void PostScores(GolferRecord& golfer, const std::vector<ScoreSlot>& scores);

// The index of the golfer's own stored scores, as the screens store it.
void RecomputeIndex(GolferRecord& golfer, const HandicapMethod& method);

// An adjusted score of a round: a whole number a golfer can card.
constexpr int kLowestScore = 18, kHighestScore = 200;
// What is wrong with a typed score; nothing when it may be stored.
std::optional<std::string> ScoreProblem(double score);

}  // namespace league
