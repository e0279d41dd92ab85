#pragma once
// The raw-score adjustment: the strokes a golfer of a handicap may not count
// on double, triple, quadruple and worse bogeys.
#include <optional>

namespace birdmain {

struct RawRound {
  int Raw = 0;         // R
  int Doubles = 0;     // D
  int Triples = 0;     // T
  int Quadruples = 0;  // Q
  int Worse = 0;       // M: holes worse than a quadruple bogey
};

// The adjusted score; none without a handicap (an index of 0 or less).
std::optional<int> AdjustedRawScore(float handicapIndex, const RawRound& round);

}  // namespace birdmain
