// The two handicap methods side by side; every expected figure below is
// worked out by hand from the rules, not taken from the code.
#include <gtest/gtest.h>

#include "console/numbers.h"
#include "league/handicap_method.h"
#include "league/world_handicap.h"

using namespace league;

namespace {

// Rounds at the standard slope, so each differential is score − rating.
std::array<ScoreSlot, kScoreSlots> SlotsWithDifferentials(const std::vector<double>& differentials) {
  std::array<ScoreSlot, kScoreSlots> slots{};
  // A differential of 12.0 becomes a score of 90 on a rating of 78.0, and 113 / 113 × (90 − 78)
  // gives the 12.0 back. Slots beyond the list stay value-initialised.
  for (std::size_t k = 0; k < differentials.size() && k < slots.size(); ++k)
    slots[k] = ScoreSlot{0, 90, float(90 - differentials[k]), 113.0f};
  return slots;
}

// Twenty differentials, the most recent first; a record of n scores has the first n.
const std::vector<double> kRecord = {15.2, 12.0, 18.4, 9.7,  20.1, 11.3, 14.8, 10.6, 16.0, 13.5,
                                     8.9,  17.7, 12.9, 19.3, 10.1, 21.0, 11.8, 9.2,  14.1, 13.0};

// The count is passed apart from the list, so one record of twenty serves every row of a table,
// even a count of 25.
float WhsIndex(int count, const std::vector<double>& differentials) {
  return WorldHandicapMethod().ComputeIndex(count, SlotsWithDifferentials(differentials)).HandicapIndex;
}

}  // namespace

// Rows 10 and 11 both average three differentials, but the eleventh score brings in 8.9, which
// takes the place of 11.3 and lowers the index from 10.5 to 9.7.
TEST(WorldHandicapIndex, EveryRowOfTheShortRecordTable) {
  struct Case { int scores; double index; const char* worked; };
  const Case cases[] = {
      {3, 10.0, "lowest 12.0, minus 2.0"},
      {4, 8.7, "lowest 9.7, minus 1.0"},
      {5, 9.7, "lowest 9.7"},
      {6, 9.5, "(9.7 + 11.3) / 2 = 10.5, minus 1.0"},
      {7, 10.5, "(9.7 + 11.3) / 2"},
      {8, 10.2, "(9.7 + 10.6) / 2 = 10.15, up at the half"},
      {9, 10.5, "(9.7 + 10.6 + 11.3) / 3 = 10.533"},
      {10, 10.5, "the same three"},
      {11, 9.7, "(8.9 + 9.7 + 10.6) / 3 = 9.733"},
      {12, 10.1, "(8.9 + 9.7 + 10.6 + 11.3) / 4 = 10.125"},
      {13, 10.1, "the same four"},
      {14, 10.1, "the same four"},
      {15, 10.1, "(8.9 + 9.7 + 10.1 + 10.6 + 11.3) / 5 = 10.12"},
      {16, 10.1, "the same five"},
      {17, 10.4, "(8.9 + 9.7 + 10.1 + 10.6 + 11.3 + 11.8) / 6 = 10.4"},
      {18, 10.0, "(8.9 + 9.2 + 9.7 + 10.1 + 10.6 + 11.3) / 6 = 9.967"},
      {19, 10.2, "those six and 11.8: 71.6 / 7 = 10.229"},
      {20, 10.5, "those seven and 12.0: 83.6 / 8 = 10.45, up at the half"},
      {25, 10.5, "more than twenty counts as twenty"},
  };
  // The table holds doubles, so each figure is cast to the float nearest its tenth before it is
  // compared with the float index.
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(WhsIndex(c.scores, kRecord), float(c.index)) << c.scores << " scores: " << c.worked;
}

TEST(WorldHandicapIndex, NoIndexBelowThreeScoresTheCapAndPlusFigures) {
  const HandicapMethod& whs = WorldHandicapMethod();
  EXPECT_FALSE(whs.HasIndex(2));
  EXPECT_TRUE(whs.HasIndex(3));
  EXPECT_EQ(WhsIndex(2, kRecord), 0.0f);  // the stored field keeps 0
  EXPECT_EQ(WhsIndex(0, {}), 0.0f);
  EXPECT_FLOAT_EQ(WhsIndex(5, {60.0, 58.2, 61.0, 59.9, 70.3}), 54.0f);  // 58.2 capped
  // This pins the order of the two steps: the adjustment comes before the cap. Capping 55.0 first
  // would give 54.0 − 2.0 = 52.0.
  EXPECT_FLOAT_EQ(WhsIndex(3, {55.0, 56.0, 57.0}), 53.0f);  // 55.0 − 2.0 is under the cap
  EXPECT_FLOAT_EQ(WhsIndex(4, {-0.5, 2.0, 3.1, 1.0}), -1.5f);  // −0.5 − 1.0
  // (−1.2 + −1.3) / 2 = −1.25: the half goes up, to −1.2.
  EXPECT_FLOAT_EQ(WhsIndex(8, {-1.2, 4.0, -1.3, 5.0, 6.0, 7.0, 8.0, 9.0}), -1.2f);
}

// Differentials come back as whole tenths, so they compare exactly. The rating 70.15 has no exact
// float, so the halves in 14.85 and −2.15 are only very nearly halves, and still have to go up.
TEST(WorldHandicapIndex, ScoreDifferentials) {
  struct Case { int score; float rating, slope; int tenths; const char* worked; };
  const Case cases[] = {
      {85, 71.2f, 130, 120, "113 / 130 × 13.8 = 11.995"},
      {90, 72.3f, 113, 177, "at the standard slope, score − rating"},
      {80, 70.0f, 126, 90, "113 / 126 × 10 = 8.968"},
      {85, 70.15f, 113, 149, "14.85 goes up"},
      {68, 70.15f, 113, -21, "−2.15 goes up, to −2.1"},
      {80, 70.0f, 0, 100, "no slope rating: the standard slope"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(whs::DifferentialTenths(c.score, c.rating, c.slope), c.tenths) << c.worked;
}

TEST(CourseHandicaps, EachTeeUnderBothMethods) {
  // Each group of three runs Blue, White, Red: ratings, slopes, then pars. Rating less par is the
  // last term in the worked lines, such as 73.1 − 72 = 1.1 for Blue and 72.4 − 74 = −1.6 for Red.
  CourseRatings home{"Sunny Hills", {"73.1", "70.8", "72.4"}, {"131", "125", "122"}, {"72", "72", "74"}};
  // One worked line serves both columns. The classic figure is the product alone, rounded: 16.578
  // gives 17. The other adds rating less par before it rounds: 17.678 gives 18.
  struct Case { float index; Tee tee; int whs; int classic; const char* worked; };
  const Case cases[] = {
      {14.3f, Tee::Blue, 18, 17, "14.3 × 131 / 113 = 16.578, + 1.1 = 17.678"},
      {14.3f, Tee::White, 15, 16, "14.3 × 125 / 113 = 15.819, − 1.2 = 14.619"},
      {14.3f, Tee::Red, 14, 15, "14.3 × 122 / 113 = 15.439, − 1.6 = 13.839"},
      {-2.1f, Tee::Blue, -1, -2, "−2.1 × 131 / 113 = −2.434, + 1.1 = −1.334"},
      {-2.1f, Tee::White, -4, -2, "−2.1 × 125 / 113 = −2.323, − 1.2 = −3.523"},
      {-2.1f, Tee::Red, -4, -2, "−2.1 × 122 / 113 = −2.267, − 1.6 = −3.867"},
  };
  for (const Case& c : cases) {
    const TeeRatings tee = TeeRatingsOf(home, c.tee);
    EXPECT_EQ(WorldHandicapMethod().CourseHandicap(c.index, tee), c.whs) << c.worked;
    EXPECT_EQ(ClassicHandicapMethod().CourseHandicap(c.index, tee), c.classic) << c.worked;
  }
  // Halves go up, also for a plus handicap.
  EXPECT_EQ(WorldHandicapMethod().CourseHandicap(10.0f, {70.5f, 113, 72}), 9);   // 8.5
  // −1.0 at slope 113, plus 71.5 − 72, is −1.5. Rounding halves away from zero, as std::round
  // does, would give −2 here.
  EXPECT_EQ(WorldHandicapMethod().CourseHandicap(-1.0f, {71.5f, 113, 72}), -1);  // −1.5
}

TEST(HandicapMethods, GolfersWithoutAnIndex) {
  GolferRecord golfer;
  golfer.SetScoreCount(2);
  // The stored index is a plain 0, which could also belong to a scratch golfer, so only the score
  // count can tell the world method that there is no index.
  golfer.HandicapIndex = 0;
  const TeeRatings tee{70.0f, 125, 72};
  // The NH is set to the right in the width of the picture, four places here and two below, so
  // columns of figures stay in line.
  EXPECT_EQ(WorldHandicapMethod().IndexText(golfer, "##.#"), "  NH");
  EXPECT_EQ(WorldHandicapMethod().IndexText(golfer, "##"), "NH");
  EXPECT_EQ(WorldHandicapMethod().CourseHandicapOf(golfer, tee), std::nullopt);
  // The classic method shows such a golfer with index and handicap 0.
  EXPECT_EQ(ClassicHandicapMethod().IndexText(golfer, "##.#"), " 0.0");
  EXPECT_EQ(ClassicHandicapMethod().CourseHandicapOf(golfer, tee), 0);
  golfer.SetScoreCount(3);
  golfer.HandicapIndex = 7.5f;
  EXPECT_EQ(WorldHandicapMethod().IndexText(golfer, "##.#"), " 7.5");
  EXPECT_EQ(WorldHandicapMethod().CourseHandicapOf(golfer, tee), 6);  // 8.296 − 2
}

TEST(HandicapMethods, PlusFiguresAreWrittenWithAPlusSignUnderWhsOnly) {
  struct Case {
    // The length of the picture is the width of the text. −12.3 needs five places with its sign
    // and \"##.#\" has four, so the text is written in full with a % in front.
    float index;
    const char* picture;
    const char* whs;
    const char* classic;
  } const cases[] = {
      {-2.3f, "##.#", "+2.3", "-2.3"},   {2.3f, "##.#", " 2.3", " 2.3"},     {0.0f, "##.#", " 0.0", " 0.0"},
      {-0.04f, "##.#", " 0.0", " 0.0"},  // rounds to no figure at all: no sign
      {-2.3f, "###.#", " +2.3", " -2.3"}, {-2.0f, "##", "+2", "-2"},          {-12.3f, "##.#", "%+12.3", "%-12.3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorldHandicapMethod().IndexText(c.index, c.picture), c.whs) << c.index << " " << c.picture;
    EXPECT_EQ(ClassicHandicapMethod().IndexText(c.index, c.picture), c.classic) << c.index << " " << c.picture;
  }
  // FigureText works on a figure that is already text: the minus in front becomes a plus, and the
  // blank behind it stays.
  EXPECT_EQ(WorldHandicapMethod().FigureText(console::NumberToText(-2) + " "), "+2 ");
  EXPECT_EQ(ClassicHandicapMethod().FigureText(console::NumberToText(-2) + " "), "-2 ");
  EXPECT_EQ(WorldHandicapMethod().IndexText(std::nullopt, "##.#"), "  NH");
}

TEST(HandicapMethods, AnExistingHandicapTypedForANewGolfer) {
  const TeeRatings white{70.1f, 121, 72};
  std::array<ScoreSlot, kScoreSlots> slots{};
  // Taken as an index: five rounds whose differential is exactly 12.4.
  ScoreSlot slot = WorldHandicapMethod().ExistingHandicapSlot(12.4, white);
  // The score must be whole, and at the tee's own figures 83 would give 113 / 121 × 12.9 = 12.05.
  // The slot therefore has to carry a rating and slope that bring the differential back to 12.4.
  EXPECT_EQ(slot.Score, 83);  // 70.1 + 12.4 = 82.5, up
  for (int k = 0; k < kExistingHandicapScores; ++k) slots[std::size_t(k)] = slot;
  // Five equal rounds give their own differential as the index, because the row for five takes the
  // lowest with nothing off. With three or four rounds 2.0 or 1.0 would be lost.
  EXPECT_FLOAT_EQ(WorldHandicapMethod().ComputeIndex(kExistingHandicapScores, slots).HandicapIndex, 12.4f);
  slot = WorldHandicapMethod().ExistingHandicapSlot(-1.2, white);
  for (int k = 0; k < kExistingHandicapScores; ++k) slots[std::size_t(k)] = slot;
  EXPECT_FLOAT_EQ(WorldHandicapMethod().ComputeIndex(kExistingHandicapScores, slots).HandicapIndex, -1.2f);
  // The classic way: 12.4 × 100 / 96 + 70.1 = 83.017, at the home tee.
  EXPECT_EQ(ClassicHandicapMethod().ExistingHandicapSlot(12.4, white), (ScoreSlot{0, 83, 70.1f, 121}));
}

TEST(HandicapMethods, NamedAsTheSettingHoldsThem) {
  // The addresses are compared: a name leads to the same object that the accessor function
  // returns. Case does not matter, but the whole name must match, and an unknown one gives a null
  // pointer.
  EXPECT_EQ(HandicapMethodNamed("classic"), &ClassicHandicapMethod());
  EXPECT_EQ(HandicapMethodNamed("whs"), &WorldHandicapMethod());
  EXPECT_EQ(HandicapMethodNamed("WHS"), &WorldHandicapMethod());
  EXPECT_EQ(HandicapMethodNamed("WHS2"), nullptr);
}

// Each full 18 of the course handicap gives a stroke on every hole, and the rest goes to the
// hardest holes, from stroke index 1 up: 40 is 2 × 18 + 4, so index 4 gets three. A plus handicap
// gives back from index 18 down, so −20 takes one off everywhere and another at 17 and 18.
TEST(WorldHandicapIndex, NetDoubleBogeyByStrokeIndex) {
  struct Case { int courseHandicap, strokeIndex, strokes; const char* worked; };
  const Case cases[] = {
      {14, 14, 1, "one stroke on the 14 hardest holes"},
      {14, 15, 0, ""},
      {0, 1, 0, "scratch"},
      {18, 18, 1, "one on every hole"},
      {23, 5, 2, "one on every hole, and a second on the 5 hardest"},
      {23, 6, 1, ""},
      {40, 4, 3, "two on every hole, a third on the 4 hardest"},
      {-2, 17, -1, "plus 2 gives back on the two easiest holes"},
      {-2, 16, 0, ""},
      {-20, 1, -1, "plus 20: one back on every hole"},
      {-20, 17, -2, "and a second back on the two easiest"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(whs::StrokesReceived(c.courseHandicap, c.strokeIndex), c.strokes)
        << c.courseHandicap << " at " << c.strokeIndex << ": " << c.worked;
  // Par, plus two, plus the strokes received: 4 + 2 + 1 = 7, and for a plus golfer giving one back
  // 3 + 2 − 1 = 4.
  EXPECT_EQ(whs::NetDoubleBogey(4, 1), 7);
  EXPECT_EQ(whs::NetDoubleBogey(3, -1), 4);
}
