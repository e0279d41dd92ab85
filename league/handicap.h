#pragma once
// The handicap arithmetic of the suite: score differentials adjusted to the
// standard slope, the lowest of them counted by a fixed table, their mean
// times 0.96 as the handicap index, and the course handicap derived from an
// index and a course's slope rating. Values are rounded to single precision
// exactly where the stored figures are; everything between is double.
#include <array>

#include "league/golfer_record.h"

namespace league {

constexpr float kStandardSlope = 113.0f;
constexpr float kHandicapMultiplier = 0.96f;  // the nearest single, 0.959999978...
constexpr int kMostScores = kScoreSlots;      // a larger count is taken as 20
constexpr int kFewestScores = 5;              // with fewer there is no index

// How many of the lowest differentials count for a number of scores posted:
// 0 below 5, then 1, 1, 2, 2, ... up to 10 for 20 or more.
int CountedDifferentials(int scoresPosted);

// Score less course rating, as a single.
float Differential(int score, float rating);

// A differential brought to the standard slope: ÷ slope × 113, as a single.
// A slope of 0 or less leaves it as it is.
float SlopedDifferential(float differential, float slope);

// Everything one computation gives: the capped count, the working arrays
// (slot 1 at [0]; the sloped ones sorted ascending over the first
// ScoresUsed) and the index, unrounded.
struct HandicapComputation {
  int ScoresUsed = 0;
  std::array<float, kScoreSlots> Differentials{};
  std::array<float, kScoreSlots> SlopedDifferentials{};
  float HandicapIndex = 0;
};

// The index of the first scoreCount slots (slot 1 the newest).
HandicapComputation ComputeHandicapIndex(int scoreCount,
                                         const std::array<ScoreSlot, kScoreSlots>& slots);

// The record's index from its own ScoreCount and slots.
HandicapComputation ComputeHandicapIndex(const GolferRecord& record);

// Index × slope ÷ 113, made whole with halves to the even neighbour.
int CourseHandicap(float handicapIndex, float slope);

// The score that stands for an existing handicap brought in by a new golfer:
// handicap × 100 ÷ 96 + the course rating, made whole with halves to even.
int ScoreForExistingHandicap(double existingHandicap, float homeRating);

}  // namespace league
