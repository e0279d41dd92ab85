#pragma once
// A score posted to a golfer as the score screen posts it, and the limits
// a typed score and its ratings are held to before they are stored.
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
// A course rating from 25.0 (nine holes) to 90.0; a slope rating a whole number from 55 to 155.
std::optional<std::string> RatingProblem(double rating);
std::optional<std::string> SlopeProblem(double slope);

}  // namespace league
