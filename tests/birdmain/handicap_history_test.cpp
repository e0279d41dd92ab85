// A season of scores through the score screen under the World Handicap
// System: each index held by the caps or lowered by an exceptional score as
// the rules work it out by hand, each step in the history, and a power cut
// at any moment of a save leaving the history level with the golfer file.
#include <filesystem>

#include "league/history_index.h"
#include "tests/birdmain/birdmain_fixture.h"
#include "tests/faults/faulty_file_system.h"

namespace birdmain::testing {
namespace {

constexpr league::CalendarDate kToday{1992, 7, 4};  // the scripted console's

class HandicapHistoryTest : public BirdmainTest {
 protected:
  // Ann's 19 scores at 72.0 / 113, April 30 back to 12, 1992: eleven of 102
  // (differential 30.0), the oldest eight 82 (10.0); 7 of 19 give 10.0.
  void NewLeague() {
    for (const auto& entry : std::filesystem::directory_iterator(sc.files().folder()))
      std::filesystem::remove_all(entry.path());
    WriteCourses();
    sc.WriteFile("Caddora.ini", "[handicap]\nmethod = whs\n");
    league::GolferRecord ann = Golfer("ANN", "Adams", "Ann");
    std::vector<int> scores(11, 102);
    scores.resize(19, 82);
    support::PostScores(ann, scores, {.firstDate = 4302, .dateStep = -10, .rating = 72.0f, .slope = 113.0f});
    ann.HandicapIndex = 10.0f;
    WriteGolfers({ann});
  }
  // Scores added one after another on the score screen, each saved.
  void AddScores(const std::vector<std::pair<int, int>>& datesAndScores) {
    sc.Type("3");
    Line("ann");
    sc.Type("A");
    for (std::size_t i = 0; i < datesAndScores.size(); ++i) {
      Line("").Line("n");  // white tees; no adjustment
      sc.Type("x");        // the notice before the answers
      Line(std::to_string(datesAndScores[i].first)).Line(std::to_string(datesAndScores[i].second));
      Line("72").Line("113");
      sc.Type("S").Type(i + 1 < datesAndScores.size() ? "Y" : "N");
    }
    sc.Press(keys::Esc);
  }
  league::GolferHistory History() { return league::HandicapHistory::Read(sc.files()).Of("ANN"); }
};

TEST_F(HandicapHistoryTest, ASeasonOfScoresHeldByTheCapsAndLoweredByAnExceptionalOne) {
  NewLeague();
  AddScores({{5012, 102}, {5052, 102}, {5102, 102}, {5152, 102}, {5202, 74}});
  EXPECT_FALSE(RunBirdmain());

  const struct {
    const char* date;
    float index;
    int scores;
    std::optional<int> computed, low;
    league::whs::Cap cap;
    int reduced;
    const char* worked;
  } steps[] = {
      {"1992-04-30", 10.0f, 19, {}, {}, league::whs::Cap::None, 0, "the file as found"},
      {"1992-05-01", 10.0f, 20, 100, 100, league::whs::Cap::None, 0, "8 of 20: the eight 10.0s"},
      {"1992-05-05", 12.5f, 20, 125, 100, league::whs::Cap::None, 0, "(7 x 10.0 + 30.0) / 8, 2.5 over the low"},
      {"1992-05-10", 14.0f, 20, 150, 100, league::whs::Cap::Soft, 0, "15.0 is 5.0 over: 3.0 + 2.0 / 2"},
      {"1992-05-15", 15.0f, 20, 175, 100, league::whs::Cap::Hard, 0, "17.5: soft 15.25 up to 15.3, held at 15.0"},
      {"1992-05-20", 13.8f, 20, 145, 100, league::whs::Cap::Soft, 20,
       "74 is 13.0 below 15.0: -2.0 on all; (0.0 + 4 x 8.0 + 3 x 28.0) / 8 = 14.5 where 16.5 was; "
       "soft 3.0 + 1.5 / 2 = 13.75 up"},
  };
  const league::GolferHistory history = History();
  ASSERT_EQ(history.indexes.size(), std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const league::IndexEvent& event = history.indexes[i];
    SCOPED_TRACE(steps[i].worked);
    EXPECT_EQ(league::IsoDate(event.date), steps[i].date);
    EXPECT_FLOAT_EQ(event.index, steps[i].index);
    EXPECT_EQ(event.scores, steps[i].scores);
    EXPECT_EQ(event.computedTenths, steps[i].computed);
    EXPECT_EQ(event.lowTenths, steps[i].low);
    EXPECT_EQ(event.cap, steps[i].cap);
    EXPECT_EQ(event.reducedTenths, steps[i].reduced);
  }
  EXPECT_EQ(history.scores.back().reductionTenths, 20);
  EXPECT_EQ(history.scores.back().indexThenTenths, 150);
  EXPECT_FLOAT_EQ(ReadGolfers()[0].HandicapIndex, 13.8f);

  // The golfer screen keeps its layout: the index as any other.
  sc.Type("3");
  Line("ann");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(4, 30, "USGA HCAP NDX: 13.8"), "USGA HCAP NDX: 13.8");
}

TEST_F(HandicapHistoryTest, APowerCutAtAnyStepOfASaveLeavesTheHistoryLevelWithTheFile) {
  faults::FaultyFileSystem disk;
  for (int step = 1;; ++step) {
    SCOPED_TRACE(step);
    disk.Heal();
    NewLeague();
    // An exceptional score (0.0 against 10.0), so the history has a reduction to keep.
    AddScores({{5012, 72}});
    sc.UseFileSystem(disk);
    disk.CutPowerAtStep(step);
    try {
      RunBirdmain();
    } catch (const faults::PowerCut&) {
    }
    const bool cut = disk.PowerOff();
    sc.frontend().keys.clear();
    disk.Heal();
    EXPECT_FALSE(RunBirdmain());  // the next start

    const league::GolferRecord ann = ReadGolfers()[0];
    const league::GolferHistory history = History();
    if (!sc.files().Exists(league::kHistoryFileName)) {
      // The history is written before the golfer file: nothing has changed.
      EXPECT_EQ(ann.ScoreCountValue(), 19);
      ASSERT_TRUE(cut) << "a whole save writes the history";
      continue;
    }
    EXPECT_TRUE(league::EventsToAgree(league::WorldHandicapMethod(), history, ann, kToday,
                                      league::history_reason::AsFound)
                    .empty());
    if (ann.ScoreCountValue() == 20) {
      // The score came in: its reduction is kept, whichever start wrote it.
      EXPECT_FLOAT_EQ(ann.HandicapIndex, 6.8f) << "10.0 below: -2.0 on all; (-2.0 + 7 x 8.0) / 8 = 6.75 up";
      ASSERT_FALSE(history.scores.empty());
      EXPECT_EQ(history.scores.back().reductionTenths, 20);
    }
    if (!cut) break;
  }
}

}  // namespace
}  // namespace birdmain::testing
