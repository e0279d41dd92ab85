// The raw-score adjustment table, and the advice on screen.
#include "birdmain/raw_score.h"
#include "tests/birdmain/birdmain_fixture.h"

namespace birdmain::testing {
namespace {

TEST(RawScoreTest, Table) {
  struct Case {
    float h;
    RawRound round;  // R, D, T, Q, M
    std::optional<int> adjusted;
  };
  const Case cases[] = {
      {12.3f, {95, 3, 2, 1, 0}, 91},   // 6 bogeys, not above 12.3: 95 − (2 + 2)
      {4.0f, {95, 3, 2, 1, 0}, 89},    // 6 > 4: 95 − round(3 + 4 + 3 − 4)
      {4.5f, {95, 3, 2, 1, 0}, 89},    // 10 − 4.5 = 5.5 rounds to 6
      {3.5f, {95, 3, 2, 1, 0}, 89},    // 10 − 3.5 = 6.5 rounds to 6 too
      {25.0f, {110, 0, 8, 1, 0}, 101}, // T = 8 > 7: 110 − 9
      {25.0f, {110, 0, 5, 1, 0}, 108}, // T = 5 ≤ 7: 110 − 2
      {40.0f, {120, 0, 0, 5, 1}, 113}, // Q = 5 > 4: 120 − 5 − 2
      {40.0f, {120, 0, 0, 3, 1}, 120}, // Q = 3 ≤ 4
      // Band edges: 18.9 is the first band, 19 the second; 36.9 the second, 37 the third.
      {18.9f, {100, 2, 1, 1, 0}, 97},  // 4 not above 18.9: 100 − (1 + 2)
      {19.0f, {100, 2, 1, 1, 0}, 98},  // T = 1 ≤ 1: 100 − 2
      {19.0f, {100, 2, 2, 1, 0}, 97},  // T = 2 > 1: 100 − (2 + 1)
      {36.9f, {120, 0, 0, 1, 2}, 112}, // T = 0 ≤ 18.9: 120 − (2 + 6)
      {37.0f, {120, 0, 0, 1, 2}, 120}, // Q = 1 ≤ 1
      {37.0f, {120, 0, 0, 2, 2}, 114}, // Q = 2 > 1: 120 − 2 − 4
      // Far worse than the handicap in the second band: the excess counts.
      {20.0f, {150, 0, 20, 10, 5}, 115},  // 150 − 35; the excess 35 is not above 36
      {20.0f, {160, 0, 22, 12, 5}, 119},  // the excess 22 + 24 + 15 − 20 = 41 > 36: 160 − 41
      {0.0f, {95, 3, 2, 1, 0}, std::nullopt},
      {-1.0f, {95, 3, 2, 1, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdjustedRawScore(c.h, c.round), c.adjusted)
        << "h " << c.h << " R " << c.round.Raw << " T " << c.round.Triples;
  }
}

}  // namespace
}  // namespace birdmain::testing
