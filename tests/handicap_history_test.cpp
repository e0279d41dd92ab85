// The caps and the exceptional-score reduction, worked by hand from the
// published rules, and the history file they are kept in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "console/files.h"
#include "league/history_index.h"
#include "league/history_keeping.h"
#include "league/index_safeguards.h"
#include "league/world_handicap.h"
#include "support/scratch_folder.h"

using namespace league;

namespace {

// The day of entry, months after the scores, so a result dated June 30 shows that the newest score
// gave the date and not this day.
const CalendarDate kEntered{2026, 12, 25};

// At the standard slope each differential is score − rating; every score is
// dated a day apart back from June 30, 2026 (mmddy, year digit 6).
std::array<ScoreSlot, kScoreSlots> Slots(const std::vector<double>& differentials) {
  // Slots run from newest to oldest, and those past the list stay zero. With k = 0 the date is
  // 6000 + 300 + 6 = 6306, June 30; with k = 19 it is 6116, June 11. The list may hold no more
  // than 20 differentials, since the array is written without a bounds check.
  std::array<ScoreSlot, kScoreSlots> slots{};
  for (std::size_t k = 0; k < differentials.size(); ++k)
    slots[k] = ScoreSlot{int(6000 + (30 - k) * 10 + 6), 90, float(90 - differentials[k]), 113.0f};
  return slots;
}

// The given values come first and so become the newest scores; the rest fills the older slots.
// Repeat({12.5}, 20, 20.0) is one 12.5 and then nineteen 20.0s.
std::vector<double> Repeat(std::vector<double> first, std::size_t count, double rest) {
  first.resize(count, rest);
  return first;
}

IndexEvent WhsIndex(CalendarDate date, double index, int scores = 20) {
  return {date, "KEY", float(index), scores, "whs"};
}

// The history as it would hold the slots already: each score with its
// reduction, all but those marked new.
GolferHistory Known(const std::array<ScoreSlot, kScoreSlots>& slots, int count,
                    const std::vector<std::pair<int, int>>& reductions, std::vector<IndexEvent> indexes,
                    std::vector<int> newSlots = {}) {
  GolferHistory history;
  for (const IndexEvent& index : indexes) history.Add(index);
  for (int k = 1; k <= count; ++k) {
    // A score is new when the history has no event for it: WorkOutIndex then checks it for a
    // reduction itself instead of taking a recorded one.
    if (std::find(newSlots.begin(), newSlots.end(), k) != newSlots.end()) continue;
    // k counts slots from 1, the array from 0. The event's own date is the same for every score;
    // the day of play stays in the slot.
    ScoreEvent score{{2026, 6, 1}, "KEY", slots[std::size_t(k - 1)]};
    for (const auto& [slot, tenths] : reductions)
      if (slot == k) score.reductionTenths = tenths;
    history.Add(score);
  }
  return history;
}

float Worked(const GolferHistory& history, int count, const std::array<ScoreSlot, kScoreSlots>& slots) {
  return WorkOutIndex(WorldHandicapMethod(), history, count, slots, kEntered).index;
}

}  // namespace

// All figures are whole tenths, so a half has to be rounded: 65 + 30 + 21 / 2 is 105.5 and is held
// as 106. The case of 130 over 100 stands on the edge, where a rise of exactly 3.0 is not capped
// yet.
TEST(IndexCaps, SoftAndHardCapOverTheLowIndex) {
  const struct {
    int computed, low, held;
    whs::Cap cap;
    const char* worked;
  } cases[] = {
      {134, 100, 132, whs::Cap::Soft, "3.4 over: 3.0 + 0.4 / 2"},
      {116, 65, 106, whs::Cap::Soft, "5.1 over: 3.0 + 2.1 / 2 = 4.05, 10.55 up at the half"},
      {182, 102, 152, whs::Cap::Hard, "8.0 over: soft 5.5, held at 5.0"},
      {130, 100, 130, whs::Cap::None, "3.0 over is left alone"},
      {95, 100, 95, whs::Cap::None, "below the low"},
      {-5, -30, -5, whs::Cap::None, "plus figures: 2.5 over"},
  };
  for (const auto& c : cases) {
    const whs::CappedIndex capped = whs::CapOverLow(c.computed, c.low);
    EXPECT_EQ(capped.tenths, c.held) << c.worked;
    EXPECT_EQ(capped.cap, c.cap) << c.worked;
  }
}

TEST(IndexCaps, OnlyWithTwentyScoresAndALowIndexOfTheLastYear) {
  // Eight differentials of 13.4 among 20.0s: 13.4 from 20 scores (8 of 20)
  // and from 19 (7 of 19).
  const auto slots = Slots(Repeat({13.4, 13.4, 13.4, 13.4, 13.4, 13.4, 13.4, 13.4}, 20, 20.0));
  // The low of 10.0 falls within the year before June 30. At 20 scores 13.4 is 3.4 over it, which
  // gives 10.0 + 3.0 + 0.2 = 13.2.
  const GolferHistory low10 = Known(slots, 20, {}, {WhsIndex({2026, 3, 1}, 10.0)});
  EXPECT_FLOAT_EQ(Worked(low10, 20, slots), 13.2f);
  EXPECT_FLOAT_EQ(Worked(low10, 19, slots), 13.4f) << "no cap below 20 scores";
  EXPECT_FLOAT_EQ(Worked(Known(slots, 20, {}, {}), 20, slots), 13.4f) << "no low index yet";
  // A classic index is not a low index, nor one from the day of the latest score.
  IndexEvent classic = WhsIndex({2026, 3, 1}, 10.0);
  // The method text alone keeps this index from counting. If it did count, the cap would give 13.2
  // again; if the 9.0 of June 30 did, it would give 9.0 + 3.0 + 0.7 = 12.7. The plain 13.4 rules
  // out both.
  classic.method = "classic";
  EXPECT_FLOAT_EQ(Worked(Known(slots, 20, {}, {classic, WhsIndex({2026, 6, 30}, 9.0)}), 20, slots), 13.4f);

  const WorkedIndex worked = WorkOutIndex(WorldHandicapMethod(), low10, 20, slots, kEntered);
  // This is the figure before the cap, so 134 stands here beside the capped 13.2.
  EXPECT_EQ(worked.computedTenths, 134);
  EXPECT_EQ(worked.lowTenths, 100);
  EXPECT_EQ(worked.cap, whs::Cap::Soft);
  EXPECT_EQ(worked.date, (CalendarDate{2026, 6, 30}));
}

TEST(IndexCaps, TheLowIndexIsTheLowestHeldInThe365DaysBefore) {
  GolferHistory history;
  // The last one, 5.0, rests on two scores. It falls inside the year of the first three lookups
  // and would be their lowest, at 50, if it counted as an index.
  for (const IndexEvent& e : {WhsIndex({2025, 1, 10}, 8.0), WhsIndex({2025, 9, 1}, 12.0),
                              WhsIndex({2026, 2, 1}, 11.0), WhsIndex({2026, 6, 15}, 7.0),
                              WhsIndex({2026, 1, 1}, 5.0, 2)})
    history.Add(e);
  EXPECT_EQ(LowIndexTenths(history, {2026, 6, 15}), 80) << "8.0 still held when the year began; 7.0 that day";
  // The year now begins on September 15, 2025, when 12.0 had already replaced 8.0, so the lowest
  // is June's 7.0.
  EXPECT_EQ(LowIndexTenths(history, {2026, 9, 15}), 70);
  EXPECT_EQ(LowIndexTenths(history, {2026, 6, 14}), 80);
  // The 8.0 is dated this very day and does not count yet, and nothing in the history is older.
  EXPECT_EQ(LowIndexTenths(history, {2025, 1, 10}), std::nullopt) << "a figure of two scores is no index";
}

TEST(ExceptionalScores, ReductionsAddUpAndLeaveWithTheirScores) {
  // An index of 20.0 in effect when each new score was played; the other
  // differentials 20.0.
  const struct {
    std::vector<double> differentials;
    // A reduction lowers its own score and every older one, but none that is newer. With one known
    // in slot 2 and a new one in slot 1, slot 1 loses 1.0 and slots 2 to 20 lose 2.0.
    std::vector<std::pair<int, int>> knownReductions;  // slot, tenths, as the history has them
    std::vector<int> newSlots;
    double index;
    // The drop is taken between two rounded indexes, not between the averages. With the
    // exceptional score oldest, 19.0625 and 18.9375 round to 19.1 and 18.9, which makes 2 tenths
    // although the averages are only 0.125 apart.
    int reducedTenths;
    const char* worked;
  } cases[] = {
      {Repeat({12.5}, 20, 20.0), {}, {1}, 18.1, 10,
       "7.5 below: -1.0 on all 20; (11.5 + 7 x 19.0) / 8 = 18.06 where 19.06 was"},
      {Repeat({9.5}, 20, 20.0), {}, {1}, 16.7, 20, "10.5 below: -2.0; (7.5 + 7 x 18.0) / 8 = 16.69"},
      {Repeat({13.1}, 20, 20.0), {}, {1}, 19.1, 0, "6.9 below is ordinary: (13.1 + 7 x 20.0) / 8 = 19.14"},
      {Repeat({12.5, 12.5}, 20, 20.0), {{2, 10}}, {1}, 16.3, 18,
       "two of -1.0: slot 1 less 1.0, the older less 2.0; (11.5 + 10.5 + 6 x 18.0) / 8 = 16.25 where 18.13 was"},
      {Repeat({}, 19, 20.0), {}, {}, 20.0, 0, "no exceptional score"},
      {Repeat(std::vector<double>(19, 20.0), 20, 12.5), {{20, 10}}, {}, 18.9, 2,
       "the exceptional score oldest: only it still less 1.0; (11.5 + 7 x 20.0) / 8 = 18.94 where 19.06 was"},
      {Repeat({}, 20, 20.0), {}, {}, 20.0, 0, "rolled out: its reduction with it"},
      {Repeat({12.5}, 3, 20.0), {}, {1}, 9.5, 10, "three scores: lowest 12.5 less 1.0, less 2.0"},
  };
  for (const auto& c : cases) {
    const int count = int(c.differentials.size());
    const auto slots = Slots(c.differentials);
    const GolferHistory history = Known(slots, count, c.knownReductions, {WhsIndex({2026, 1, 1}, 20.0)}, c.newSlots);
    const WorkedIndex worked = WorkOutIndex(WorldHandicapMethod(), history, count, slots, kEntered);
    EXPECT_FLOAT_EQ(worked.index, float(c.index)) << c.worked;
    EXPECT_EQ(worked.reducedTenths, c.reducedTenths) << c.worked;
  }
}

TEST(ExceptionalScores, AgainstTheIndexInEffectWhenPlayed) {
  GolferHistory history;
  for (const IndexEvent& e : {WhsIndex({2026, 5, 1}, 20.0), WhsIndex({2026, 6, 1}, 12.0), WhsIndex({2026, 7, 1}, 9.0)})
    history.Add(e);
  EXPECT_EQ(IndexInEffectTenths(history, CalendarDate{2026, 6, 15}), 120);
  EXPECT_EQ(IndexInEffectTenths(history, CalendarDate{2026, 6, 1}), 200) << "an index takes effect after its day";
  EXPECT_EQ(IndexInEffectTenths(history, std::nullopt), 90) << "undated: the latest";
  EXPECT_EQ(IndexInEffectTenths(history, CalendarDate{2026, 1, 1}), 90) << "older than the history: the latest";
  EXPECT_EQ(IndexInEffectTenths(GolferHistory{}, CalendarDate{2026, 1, 1}), std::nullopt);
  // June 30's 12.5 would be 7.5 below May's 20.0, but June's 12.0 was in effect.
  const auto slots = Slots({12.5, 20.0, 20.0});
  // The history holds no scores, so all three are new. The 12.5 of June 30 is set against 12.0 and
  // is not below it; July's 9.0 comes too late to matter.
  EXPECT_EQ(WorkOutIndex(WorldHandicapMethod(), history, 3, slots, kEntered).reductions[0], 0);
}

TEST(HistoryFile, EventsReadBackAndATornLastLineIsLeftOut) {
  support::ScratchFolder folder("history");
  const console::Files files(folder.path());
  // The key holds a comma and quotes, so it comes back whole only if the file quotes and escapes
  // it. 70.15 and 17.28 have no exact binary form, yet the check asks for equal floats, so the
  // text must keep enough digits.
  ScoreEvent score{{2026, 6, 30}, "O'NEIL, \"JR\"", {6306, 84, 70.15f, 131.0f}, 72, 150, 10, "score added"};
  IndexEvent index{{2026, 6, 30}, "O'NEIL, \"JR\"", 17.28f, 20, "whs", 169, 118, whs::Cap::Soft, 10, "score added"};
  HandicapHistory history;
  history.Append(files, {score, index});
  const std::filesystem::path path = files.Resolve(kHistoryFileName);
  std::string text = console::ReadFileBytes(path).value();
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), HistoryHeader());

  // The key is looked up with blanks after it, as a padded record field gives it, and has to match
  // the unpadded one. A failed ASSERT leaves only this lambda; the test itself goes on.
  auto check = [&](const HandicapHistory& read, std::size_t indexes) {
    const GolferHistory& golfer = read.Of("O'NEIL, \"JR\"   ");
    ASSERT_EQ(golfer.scores.size(), 1u);
    EXPECT_EQ(golfer.scores[0].slot, score.slot);
    EXPECT_EQ(golfer.scores[0].indexThenTenths, 150);
    EXPECT_EQ(golfer.scores[0].reductionTenths, 10);
    ASSERT_EQ(golfer.indexes.size(), indexes);
    EXPECT_EQ(golfer.indexes[0].index, 17.28f);
    EXPECT_EQ(golfer.indexes[0].cap, whs::Cap::Soft);
    EXPECT_EQ(golfer.indexes[0].lowTenths, 118);
    EXPECT_EQ(golfer.indexes[0].date, (CalendarDate{2026, 6, 30}));
  };
  check(HandicapHistory::Read(files), 1);
  // Every cut of the last line leaves it out and keeps the one before.
  const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
  // The cuts run from no byte of the last line to all but its final newline, so a line counts only
  // once its newline is there, even when its fields are complete.
  for (std::size_t cut = lastLine; cut < text.size(); ++cut) {
    const HandicapHistory torn = HandicapHistory::Parse(std::string_view(text).substr(0, cut));
    EXPECT_EQ(torn.Of("O'NEIL, \"JR\"").indexes.size(), 0u) << "cut at " << cut;
    EXPECT_EQ(torn.Of("O'NEIL, \"JR\"").scores.size(), 1u) << "cut at " << cut;
  }
  // An append after a torn line cuts it off first.
  std::filesystem::resize_file(path, text.size() - 5);
  // This history object is empty, so Append must find the torn end in the file itself. Writing the
  // same index again then restores the text byte for byte.
  HandicapHistory().Append(files, {index});
  check(HandicapHistory::Read(files), 1);
  EXPECT_EQ(console::ReadFileBytes(path).value(), text);

  // A quote left open on a whole line (a hand's edit) does not swallow the
  // lines after it.
  const std::string open = text + "2026-07-01,index,\"SMITH,17.3\r\n";
  const HandicapHistory after = HandicapHistory::Parse(HistoryTextWith(open, {index}));
  // One index comes from the text before the open quote and one from the line added after it.
  EXPECT_EQ(after.Of(index.key).indexes.size(), 2u);
}

TEST(HistoryAgreement, AsFoundFirstThenWhatChanged) {
  GolferRecord golfer;
  golfer.KeyName = "SMITH          ";
  const auto slots = Slots({12.0, 14.0, 16.0, 18.0});
  golfer.Slots = slots;
  golfer.SetScoreCount(4);
  golfer.HandicapIndex = 11.0f;  // lowest 12.0 less 1.0
  const HandicapMethod& whs = WorldHandicapMethod();
  GolferHistory history;
  // The history is empty, so the four scores and the index are all new to it: five events, marked
  // as found in spite of the reason passed in.
  const auto found = EventsToAgree(whs, history, golfer, kEntered, history_reason::ScoreAdded);
  ASSERT_EQ(found.size(), 5u);
  for (const HistoryEvent& event : found) {
    EXPECT_EQ(std::visit([](const auto& e) { return e.reason; }, event), history_reason::AsFound);
    // Here the caller adds the events; once they are in, the same golfer yields none.
    history.Add(event);
  }
  EXPECT_EQ(std::get<IndexEvent>(found.back()).date, (CalendarDate{2026, 6, 30}));
  EXPECT_TRUE(EventsToAgree(whs, history, golfer, kEntered, history_reason::ScoreAdded).empty()) << "agrees";

  // A new score 7.0 below the 11.0 in effect: its reduction, then the index.
  GolferRecord after = golfer;
  // Turned through the reverse iterators, every slot moves one place older and the empty last slot
  // comes round to the front, where the new score overwrites it.
  std::rotate(after.Slots.rbegin(), after.Slots.rbegin() + 1, after.Slots.rend());
  after.Slots[0] = ScoreSlot{7016, 90, 86.0f, 113.0f};  // July 1, differential 4.0
  after.SetScoreCount(5);
  const WorkedIndex worked = WorkOutIndex(whs, history, 5, after.Slots, kEntered);
  // 11.0 less 4.0 is exactly 7.0, which already takes the reduction; a gap of 6.9 is still
  // ordinary.
  EXPECT_EQ(worked.reductions[0], 10);
  EXPECT_FLOAT_EQ(worked.index, 3.0f) << "lowest 4.0 less 1.0";
  // The record's index must equal the one worked from the history for its event to carry the
  // reason given; the 7.5 further down does not, and is marked as found.
  after.HandicapIndex = worked.index;
  const auto added = EventsToAgree(whs, history, after, kEntered, history_reason::ScoreAdded);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(std::get<ScoreEvent>(added[0]).reductionTenths, 10);
  EXPECT_EQ(std::get<ScoreEvent>(added[0]).indexThenTenths, 110);
  EXPECT_EQ(std::get<IndexEvent>(added[1]).reason, history_reason::ScoreAdded);
  EXPECT_EQ(std::get<IndexEvent>(added[1]).reducedTenths, 10);

  // A figure the history would not give is taken as the file has it.
  after.HandicapIndex = 7.5f;
  // The two events above were not added to the history, so the new score is still reported first
  // and the index stands at place 1.
  EXPECT_EQ(std::get<IndexEvent>(EventsToAgree(whs, history, after, kEntered, history_reason::ScoreAdded)[1]).reason,
            history_reason::AsFound);
}

TEST(HistoryAgreement, KeysTheHistoryCannotTellApartAreLeftOut) {
  auto golferWithKey = [](const char* key) {
    GolferRecord golfer;
    golfer.KeyName = key;
    golfer.Slots = Slots({12.0, 14.0, 16.0});
    golfer.SetScoreCount(3);
    golfer.HandicapIndex = 10.0f;
    return golfer.Encode();
  };
  // The records are joined end to end, as the golfer file holds them. Both TWINs drop out, not
  // just the second, and so does the blank key.
  const std::string file = golferWithKey("TWIN") + golferWithKey("TWIN") + golferWithKey("") + golferWithKey("ONE");
  HandicapHistory history;
  const auto events = LevelEvents(WorldHandicapMethod(), history, file, kEntered, history_reason::AsFound);
  ASSERT_EQ(events.size(), 4u) << "ONE's three scores and index only";
  for (const HistoryEvent& event : events) EXPECT_EQ(std::visit([](const auto& e) { return e.key; }, event), "ONE");
  // Nothing is added here between the calls: LevelEvents puts its events into the history it is
  // given, so the second call finds nothing left to report.
  EXPECT_TRUE(LevelEvents(WorldHandicapMethod(), history, file, kEntered, history_reason::AsFound).empty());
}

TEST(ExceptionalScores, ABatchScoreByScoreInDateOrder) {
  // An index of 12.0 since January, then four new scores at once: after the
  // three 12.0s the index is 10.0 (lowest less 2.0), and the newest is
  // checked against that, not against the 12.0 before the batch.
  struct Case {
    double newest;
    int reduction;
    const char* worked;
  };
  const Case cases[] = {
      {4.0, 0, "6.0 below 10.0: ordinary, where 8.0 below 12.0 would take 1.0"},
      {2.0, 10, "8.0 below 10.0: 1.0, where 10.0 below 12.0 would take 2.0"},
  };
  for (const Case& c : cases) {
    const auto slots = Slots({c.newest, 12.0, 12.0, 12.0});
    // All four slots are marked new, so the history starts with January's index alone and each
    // later index has to be worked out along the way, oldest score first.
    const GolferHistory history = Known(slots, 4, {}, {WhsIndex({2026, 1, 1}, 12.0)}, {1, 2, 3, 4});
    const WorkedIndex worked = WorkOutIndex(WorldHandicapMethod(), history, 4, slots, kEntered);
    EXPECT_EQ(worked.indexThen[0], 100) << c.worked;
    // The gap is measured from 10.0: a newest score of 4.0 is 6.0 below and takes nothing, while
    // 2.0 is 8.0 below and takes 10 tenths.
    EXPECT_EQ(worked.reductions[0], c.reduction) << c.worked;
    EXPECT_EQ(worked.indexThen[3], 120) << "the oldest against the index before the batch";
  }
}

TEST(HistoryAgreement, AMethodSwitchCountsForTheScoresAfterIt) {
  // Twenty scores to June 30 switched to WHS in December: a score of July
  // entered after the switch finds its index in the low of the year before.
  GolferRecord golfer;
  golfer.KeyName = "BROWN";
  golfer.Slots = Slots(std::vector<double>(20, 12.0));
  golfer.SetScoreCount(20);
  // The twenty scores are known but no index is, so there is no low to cap against and the index
  // comes out at the plain 12.0.
  GolferHistory history = Known(golfer.Slots, 20, {}, {});
  golfer.HandicapIndex = WorkOutIndex(WorldHandicapMethod(), history, 20, golfer.Slots, kEntered).index;
  for (const HistoryEvent& event :
       EventsToAgree(WorldHandicapMethod(), history, golfer, kEntered, history_reason::HandicapMethod))
    history.Add(event);
  ASSERT_FALSE(history.indexes.empty());
  EXPECT_EQ(history.indexes.back().date, (CalendarDate{2026, 6, 30})) << "dated by its newest score";
  // Dated by the day of the switch, December 25, the index would not come before July 1 and there
  // would be no low at all. Dated June 30 it does, and the low is 120.
  EXPECT_EQ(LowIndexTenths(history, CalendarDate{2026, 7, 1}), whs::Tenths(golfer.HandicapIndex));
}
