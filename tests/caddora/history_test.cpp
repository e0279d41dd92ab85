// caddora history: a golfer's index history as a table, the caps and
// exceptional scores in words, and a chart.
#include <gtest/gtest.h>

#include "console/files.h"
#include "league/handicap_history.h"
#include "league/handicap_method.h"
#include "tests/caddora/run_caddora.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace league;

// Runs the companion command on scratch leagues and checks both what it prints and what it leaves
// in the stored history. The first test hands finished events to HandicapHistory().Append, so the
// table, the words on caps and reductions and the chart are checked without an index being worked
// out. The other two go the opposite way: they write a golfer file, run commands that change an
// index and read the events back. There the golfer file has to be in place before the first
// command, because the index found in it becomes the first event.
IndexEvent Index(CalendarDate date, float index, int scores, const char* reason) {
  return {date, "SMITH", index, scores, "whs", std::nullopt, std::nullopt, whs::Cap::None, 0, reason};
}

}  // namespace

TEST(HistoryCommand, TableWordsAndChart) {
  support::ScratchFolder folder("history-command");
  const std::string league = folder.path().string();
  // Run before anything is appended: a league with no history at all gets a message of its own,
  // apart from the one for an unknown golfer at the end.
  EXPECT_EQ(RunCaddora({"--league", league, "history", "SMITH"}).err,
            "caddora: the league has no handicap history yet: it starts with the next change under the World "
            "Handicap System\n");

  IndexEvent capped = Index({2026, 7, 10}, 15.4f, 20, history_reason::ScoreAdded);
  // Tenths are whole numbers: 169 prints as 16.9 and 118 as 11.8 in the soft cap line.
  capped.computedTenths = 169;
  capped.lowTenths = 118;
  capped.cap = whs::Cap::Soft;
  // The slot's 8026 is month 8, day 02, year digit 6. Its differential is (78 - 72.0) x 113 / 113
  // = 6.0, given as 60 tenths; 150 is the 15.0 it is set against and 20 the 2.0 taken off.
  ScoreEvent exceptional{{2026, 8, 2}, "SMITH", {8026, 78, 72.0f, 113.0f}, 60, 150, 20, history_reason::ScoreAdded};
  IndexEvent reduced = Index({2026, 8, 2}, 13.1f, 20, history_reason::ScoreAdded);
  reduced.reducedTenths = 20;
  // The exceptional score goes in before the index of the same date, yet its words are printed
  // under that index's row.
  HandicapHistory().Append(console::Files(folder.path()),
                           {Index({2026, 5, 1}, 0, 2, history_reason::AsFound), Index({2026, 6, 1}, 11.8f, 19, history_reason::ScoreAdded),
                            capped, exceptional, reduced, Index({2026, 9, 1}, -1.2f, 20, history_reason::HandicapMethod)});

  const CaddoraResult result = RunCaddora({"--league", league, "history", "smith"});
  EXPECT_EQ(result.status, 0) << result.err;
  // An index of -1.2 shows as +1.2, and two scores under WHS show as NH with no bar. Bars round to
  // the nearest column: 13.1 is 15.1 above the left edge of +2, 41.9 of 50 columns, so 42 marks;
  // +1.2 is 0.8 above it, 2.2 columns, so 2 marks.
  EXPECT_EQ(result.out,
            "Handicap history of SMITH\n"
            "\n"
            "Date        Index Scores Method   Why\n"
            "2026-05-01    NH      2 whs      as found\n"
            "2026-06-01  11.8     19 whs      score added\n"
            "2026-07-10  15.4     20 whs      score added\n"
            "                               soft cap: 16.9 held to 15.4 (low 11.8)\n"
            "2026-08-02  13.1     20 whs      score added\n"
            "                               exceptional score of 2026-08-02: -2.0 (differential 6.0, 9.0 below 15.0)\n"
            "                               reductions: 2.0 off\n"
            "2026-09-01  +1.2     20 whs      handicap method\n"
            "\n"
            "                  +2                                                16\n"
            "2026-05-01    NH |\n"
            "2026-06-01  11.8 |######################################\n"  // 13.8 of 18 is 38.3 of 50
            "2026-07-10  15.4 |################################################\n"
            "2026-08-02  13.1 |##########################################\n"
            "2026-09-01  +1.2 |##\n");
  EXPECT_EQ(RunCaddora({"--league", league, "history", "JONES"}).err, "caddora: no handicap history for 'JONES'\n");
  // A missing golfer name is a mistake in the command line, hence status 2.
  EXPECT_EQ(RunCaddora({"--league", league, "history"}).status, 2);
}

TEST(HistoryCommand, ChangingTheMethodAddsToTheHistory) {
  support::ScratchFolder folder("history-method");
  const std::string league = folder.path().string();
  // Five scores 20.0 over: classic 20.0 x 0.96 = 19.2; WHS 20.0.
  GolferRecord golfer;
  golfer.KeyName = "SMITH";
  // k = 1 gives 6296, June 29, and k = 5 gives 6256, June 25: slot 1 holds the newest score.
  for (int k = 1; k <= 5; ++k) golfer.Slot(k) = {6306 - k * 10, 92, 72.0f, 113.0f};
  golfer.SetScoreCount(5);
  golfer.HandicapIndex = ClassicHandicapMethod().ComputeIndex(golfer).HandicapIndex;
  console::WriteFileAtomically(folder.path() / kGolferFileName, golfer.Encode());

  // No Caddora.ini is written, so the league starts under the classic method and "whs" is a real
  // change.
  ASSERT_EQ(RunCaddora({"--league", league, "handicap-method", "whs"}).status, 0);
  ASSERT_EQ(RunCaddora({"--league", league, "handicap-method", "classic"}).status, 0);
  const GolferHistory& history = HandicapHistory::Read(console::Files(folder.path())).Of("SMITH");
  // The first change adds two events, the index as found and the new one; the second change adds
  // one.
  ASSERT_EQ(history.indexes.size(), 3u);
  // The five scores enter the history once; changing the method again does not repeat them.
  EXPECT_EQ(history.scores.size(), 5u);
  const struct {
    float index;
    const char* method;
    const char* reason;
  } steps[] = {{19.2f, "classic", history_reason::AsFound},
               {20.0f, "whs", history_reason::HandicapMethod},
               {19.2f, "classic", history_reason::HandicapMethod}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_FLOAT_EQ(history.indexes[i].index, steps[i].index);
    EXPECT_EQ(history.indexes[i].method, steps[i].method);
    EXPECT_EQ(history.indexes[i].reason, steps[i].reason);
  }
}

TEST(HistoryCommand, AnImportedScoreAddsToTheHistoryWithItsReduction) {
  support::ScratchFolder folder("history-import");
  const std::string league = folder.path().string();
  // Four scores 20.0 over under WHS: 20.0 less 1.0.
  GolferRecord golfer;
  golfer.KeyName = "SMITH";
  golfer.LastName = "Smith";
  for (int k = 1; k <= 4; ++k) golfer.Slot(k) = {6306 - k * 10, 92, 72.0f, 113.0f};
  golfer.SetScoreCount(4);
  golfer.HandicapIndex = 19.0f;
  console::WriteFileAtomically(folder.path() / kGolferFileName, golfer.Encode());
  console::WriteFileAtomically(folder.path() / "Caddora.ini", "[handicap]\nmethod = whs\n");
  const std::filesystem::path sheet = folder.path() / "rounds.csv";
  // 7016 is July 1, later than the stored June dates, so this score becomes the newest.
  console::WriteFileAtomically(sheet, "KeyName,ScoreDate,Score,Rating,Slope\r\nSMITH,7016,80,72,113\r\n");

  const CaddoraResult result = RunCaddora({"--league", league, "import", "scores", sheet.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  // 8.0 is 11.0 below 19.0: -2.0 on all five; the lowest, 8.0, less 2.0.
  const std::string bytes = console::ReadFileBytes(folder.path() / kGolferFileName).value();
  EXPECT_FLOAT_EQ(GolferRecord::Decode(bytes).HandicapIndex, 6.0f);
  const GolferHistory& history = HandicapHistory::Read(console::Files(folder.path())).Of("SMITH");
  ASSERT_EQ(history.indexes.size(), 2u);
  EXPECT_EQ(history.indexes[0].reason, history_reason::AsFound);
  EXPECT_EQ(history.indexes[1].reason, history_reason::Import);
  EXPECT_EQ(history.indexes[1].reducedTenths, 20);
  EXPECT_EQ(history.scores.back().reductionTenths, 20);
}
