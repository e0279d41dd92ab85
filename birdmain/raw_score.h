#pragma once
// The raw-score adjustment: the strokes a golfer of a handicap may not count
// on double, triple, quadruple and worse bogeys.
#include <initializer_list>
#include <optional>
#include <vector>

namespace kit {
class Kit;
}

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

struct Birdmain;
// The adjustment's advice for the score question after it: none unless
// 1 <= adjusted <= raw.
void KeepAdvice(Birdmain& program, int raw, int adjusted);

inline const char* const kAdjustQuestion = "Press Y to accomplish this adjustment, any other key to exit.";
// The adjustment screen: frame, title and the advice from row 5, column 7.
void DrawAdjustScreen(kit::Kit& kit, std::initializer_list<const char*> advice);

// One hole typed for the net double bogey adjustment.
struct HoleScore {
  int Par = 0;
  int StrokeIndex = 1;  // 1 the hardest hole, 18 the easiest
  int Score = 0;
};

// The strokes above net double bogey over the holes; without a course
// handicap (no index yet) each hole counts at most par + 5.
int StrokesOverNetDoubleBogey(const std::optional<int>& courseHandicap, const std::vector<HoleScore>& holes);

}  // namespace birdmain
