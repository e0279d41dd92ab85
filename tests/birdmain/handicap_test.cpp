// The handicap arithmetic, against values worked out by hand in single precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "league/handicap.h"

namespace league {
namespace {

// Holds no date. SlotsOf fills the date with 0, since the arithmetic checked here works from
// score, rating and slope.
struct Round {
  int score;
  float rating;
  float slope;
};

// Slot k takes round k, and the slots past the last round stay zero. There is no bounds check, so
// a list longer than kScoreSlots would write past the array.
std::array<ScoreSlot, kScoreSlots> SlotsOf(const std::vector<Round>& rounds) {
  std::array<ScoreSlot, kScoreSlots> slots{};
  for (std::size_t k = 0; k < rounds.size(); ++k)
    slots[k] = ScoreSlot{0, rounds[k].score, rounds[k].rating, rounds[k].slope};
  return slots;
}

TEST(HandicapTest, CountedDifferentialsTable) {
  // The position in the table is the number of scores. The entries for 21 and 22 scores show that
  // the count stays at ten once twenty is passed.
  const int counted[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 10, 10};
  for (int n = 0; n < int(std::size(counted)); ++n)
    EXPECT_EQ(CountedDifferentials(n), counted[n]) << n << " scores";
  EXPECT_EQ(CountedDifferentials(-1), 0);
}

TEST(HandicapTest, Differentials) {
  // 85 at 71.2 is 13.8000031 as a single; × 113 ÷ 130 is 11.9953871.
  EXPECT_EQ(Differential(85, 71.2f), 13.800003051757812f);
  EXPECT_EQ(SlopedDifferential(Differential(85, 71.2f), 130), 11.995387077331543f);
  // A slope of zero or less returns the differential as it is, which also avoids a division by
  // zero; 113 gives a factor of one.
  EXPECT_EQ(SlopedDifferential(16, 0), 16.0f);    // no slope: not adjusted
  EXPECT_EQ(SlopedDifferential(16, -5), 16.0f);
  EXPECT_EQ(SlopedDifferential(16, 113), 16.0f);
}

// The count stands apart from the rounds, so a case can claim more scores than it supplies, as
// "count 25" does with twenty rounds.
struct IndexCase {
  const char* name;
  int scoreCount;
  std::vector<Round> rounds;
  float index;
};

TEST(HandicapTest, IndexCases) {
  std::vector<Round> twenty;
  // The ten lowest land in the last ten slots, so an index that merely took the first ten would
  // come out wrong.
  for (int k = 0; k < 20; ++k) twenty.push_back({99 - k, 70.0f, 113});  // differentials 29 .. 10
  const std::vector<IndexCase> cases = {
      // Lowest differential 18 × 0.96 = 17.2799996 → 17.2799988 as a single.
      {"five at 70.0/113", 5, {{90, 70, 113}, {92, 70, 113}, {88, 70, 113}, {95, 70, 113}, {91, 70, 113}},
       17.279998779296875f},
      {"four scores", 4, {{90, 70, 113}, {92, 70, 113}, {88, 70, 113}, {95, 70, 113}}, 0.0f},
      {"one score", 1, {{85, 71.2f, 130}}, 0.0f},
      // The ten lowest, 10 to 19: mean 14.5 × 0.96 = 13.92.
      {"twenty", 20, twenty, 13.920000076293945f},
      // A count above 20 is taken as 20.
      {"count 25", 25, twenty, 13.920000076293945f},
      // Five scores of 83 at 70.1/121: 12.0471087 × 0.96.
      {"existing 12.4", 5, std::vector<Round>(5, {83, 70.1f, 121}), 11.565223693847656f},
      // Seven rounds count two: 11.9953871 (slope 130) and 12 (slope 0, not
      // adjusted, though a slope of 150 would have made it lower); sum
      // 23.9953880, mean 11.9976940, × 0.96.
      {"mixed slopes and a zero slope", 7,
       {{90, 70, 113}, {85, 71.2f, 130}, {84, 72, 0}, {95, 70, 140}, {100, 70, -5},
        {92, 69.5f, 125}, {99, 70, 113}},
       11.517786026000977f},
  };
  for (const auto& c : cases) {
    HandicapComputation result = ComputeHandicapIndex(c.scoreCount, SlotsOf(c.rounds));
    EXPECT_EQ(result.HandicapIndex, c.index) << c.name;
    // ScoresUsed is the score count capped at 20, not the number of differentials averaged: five
    // scores give 5 here although one differential counts.
    EXPECT_EQ(result.ScoresUsed, std::min(c.scoreCount, 20)) << c.name;
  }
}

TEST(HandicapTest, SlopedDifferentialsEndSortedAndOrderDoesNotMatter) {
  std::vector<Round> rounds = {{95, 70, 113}, {88, 70, 113}, {90, 70, 113}, {88, 70, 113},
                               {92, 70, 113}, {91, 70, 113}, {88, 70, 113}};
  HandicapComputation forward = ComputeHandicapIndex(7, SlotsOf(rounds));
  std::reverse(rounds.begin(), rounds.end());
  HandicapComputation backward = ComputeHandicapIndex(7, SlotsOf(rounds));
  EXPECT_EQ(forward.HandicapIndex, backward.HandicapIndex);
  EXPECT_EQ(forward.HandicapIndex, 17.279998779296875f);  // the best two, 18 and 18, × 0.96
  const float sorted[] = {18, 18, 18, 20, 21, 22, 25};
  // In slot order the differentials are 25, 18, 20, 18, 22, 21, 18; the whole used part is put in
  // ascending order, not just the two that count.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(forward.SlopedDifferentials[std::size_t(k)], sorted[k]);
  EXPECT_EQ(forward.Differentials[0], 25.0f);  // differentials stay in slot order
  // Sorting must stop at the score count. If the zeros of the empty slots were sorted in, they
  // would come first and pull the index down to 0.
  EXPECT_EQ(forward.SlopedDifferentials[7], 0.0f);
}

TEST(HandicapTest, FromTheRecord) {
  GolferRecord golfer;
  golfer.SetScoreCount(5);
  for (int k = 1; k <= 5; ++k) golfer.Slot(k) = ScoreSlot{0, 90 + k, 70, 113};
  // Its differential of 1 would be the lowest, and reading it would give an index of 0.96 instead
  // of 20.16.
  golfer.Slot(6) = ScoreSlot{0, 71, 70, 113};  // beyond the count: not counted
  EXPECT_EQ(ComputeHandicapIndex(golfer).HandicapIndex, 20.159999847412109f);  // 21 × 0.96
}

TEST(HandicapTest, CourseHandicapRoundsHalvesToEven) {
  EXPECT_EQ(CourseHandicap(17.279998779296875f, 125), 19);  // 19.115
  EXPECT_EQ(CourseHandicap(12.5f, 113), 12);
  EXPECT_EQ(CourseHandicap(13.5f, 113), 14);
  // 25.0 × 56.5 / 113 makes the half appear after the slope is applied, so the rounding has to
  // come last.
  EXPECT_EQ(CourseHandicap(25.0f, 56.5f), 12);  // exactly 12.5
  EXPECT_EQ(CourseHandicap(0, 125), 0);
  EXPECT_EQ(CourseHandicap(11.565223693847656f, 121), 12);  // 12.38
  EXPECT_EQ(CourseHandicap(-2.5f, 113), -2);
}

// The expected score is the index divided by 0.96 plus the rating, rounded with halves to even:
// 2.4 / 0.96 = 2.5, and 2.5 + 69.5 = 72.
TEST(HandicapTest, ScoreForExistingHandicap) {
  EXPECT_EQ(ScoreForExistingHandicap(12.4, 70.1f), 83);  // 83.017
  EXPECT_EQ(ScoreForExistingHandicap(0, 70.1f), 70);
  EXPECT_EQ(ScoreForExistingHandicap(2.4, 69.5f), 72);  // 72 whole
  EXPECT_EQ(ScoreForExistingHandicap(4.8, 69.5f), 74);  // 74.5 exactly: even
}

}  // namespace
}  // namespace league
