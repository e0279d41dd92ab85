// A long history is read, written and worked on in runs on a few threads:
// each must give exactly what one thread working through it in order gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "league/handicap_history.h"
#include "league/history_index.h"
#include "league/history_keeping.h"
#include "league/history_lines.h"
#include "league/recompute_handicaps.h"

using namespace league;

namespace {

const CalendarDate kToday{2026, 12, 25};

std::string LinesOf(const GolferHistory& golfer) {
  std::string lines;
  for (const IndexEvent& event : golfer.indexes) lines += HistoryLine(event);
  for (const ScoreEvent& event : golfer.scores) lines += HistoryLine(event);
  return lines;
}

std::string LinesOf(const std::vector<HistoryEvent>& events) {
  std::string lines;
  for (const HistoryEvent& event : events) lines += HistoryLine(event);
  return lines;
}

// Where two long texts part, as the line of each there; empty when alike.
std::string Parting(const std::string& a, const std::string& b) {
  if (a == b) return "";
  const std::size_t at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
  const std::size_t line = a.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = line == std::string::npos ? 0 : line + 1;
  return a.substr(from, 120) + " | " + b.substr(from, 120);
}

std::string KeyOf(int golfer) { return "GOLFER " + std::to_string(golfer); }

ScoreSlot SlotOf(int golfer, int k) {
  return {(k % 12 + 1) * 1000 + (k % 28 + 1) * 10 + 5, 78 + (golfer + k) % 19, 70.1f, 121};
}

// Years of use: each golfer's first scores together, then a line a golfer
// at each of many method changes, so that every golfer's lines lie in every
// part of the file; some golfers start again as new golfers late on.
std::vector<HistoryEvent> YearsOfEvents(int golfers, const std::string& oddKey) {
  std::vector<HistoryEvent> events;
  for (int g = 0; g < golfers; ++g) {
    const std::string key = g == 7 ? oddKey : KeyOf(g);
    for (int k = 0; k < 5; ++k)
      events.push_back(ScoreEvent{{2025, 3, k + 1}, key, SlotOf(g, k), 100 + k, 150, k == 2 ? 10 : 0, "as found"});
    events.push_back(IndexEvent{{2025, 3, 5}, key, 15.5f, 5, "classic", {}, {}, whs::Cap::None, 0, "as found"});
  }
  for (int change = 0; change < 6; ++change)
    for (int g = 0; g < golfers; ++g) {
      const std::string key = g == 7 ? oddKey : KeyOf(g);
      const bool again = g % 97 == 0 && change == 3;
      events.push_back(IndexEvent{{2026, 1, change + 1}, key, 10.0f + float(g % 7), 5, change % 2 ? "whs" : "classic",
                                  140, 120, whs::Cap::Soft, 0, again ? history_reason::NewGolfer : "handicap method"});
      if (again)
        events.push_back(ScoreEvent{{2026, 1, 4}, key, SlotOf(g, 9), 90, {}, 0, history_reason::NewGolfer});
    }
  return events;
}

TEST(LongHistory, ReadOnThreadsAsInOrder) {
  // A key with a quote and a comma is quoted in the file, which is then
  // read from its start on one thread.
  for (const std::string& oddKey : {std::string("GOLFER 7"), std::string("O'NEIL, \"JR\"")}) {
    const int golfers = 4000;
    const std::vector<HistoryEvent> events = YearsOfEvents(golfers, oddKey);
    const std::string text = HistoryTextWith("", events);
    ASSERT_GT(text.size(), std::size_t(2) << 20) << "long enough to be read in runs";
    EXPECT_EQ(Parting(text, HistoryHeader() + LinesOf(events)), "") << "the lines written in runs, joined in order";
    HandicapHistory inOrder;
    for (const HistoryEvent& event : events) inOrder.Add(event);
    const HandicapHistory read = HandicapHistory::Parse(text);
    // The same golfer by golfer, as a pass over every golfer reads them.
    const HistoryLines lines = HistoryLines::Of(text);
    GolferHistory one;
    for (int g = 0; g < golfers; ++g) {
      const std::string key = g == 7 ? oddKey : KeyOf(g);
      ASSERT_EQ(Parting(LinesOf(read.Of(key)), LinesOf(inOrder.Of(key))), "") << key << " with " << oddKey;
      lines.Read(key + "   ", one);
      ASSERT_EQ(Parting(LinesOf(one), LinesOf(inOrder.Of(key))), "") << key << " with " << oddKey << ", by golfer";
    }
    EXPECT_EQ(read.Of(KeyOf(97)).indexes.size(), 3u) << "a new golfer's history starts again";
  }
}

std::string GolferFileOf(int golfers) {
  std::string bytes;
  for (int g = 0; g < golfers; ++g) {
    GolferRecord golfer;
    // Two golfers of one key, and one with none, are told by no history.
    golfer.KeyName = g == 11 ? KeyOf(10) : g == 12 ? "" : KeyOf(g);
    const int scores = g % 23;
    for (int k = 0; k < scores && k < kScoreSlots; ++k) golfer.Slots[std::size_t(k)] = SlotOf(g, k);
    golfer.SetScoreCount(scores);
    golfer.HandicapIndex = float(g % 31);
    bytes += golfer.Encode();
  }
  return bytes;
}

TEST(LongHistory, AMethodChangeOnThreadsAsInOrder) {
  struct Case {
    const HandicapMethod& before;
    const HandicapMethod& after;
  };
  const Case cases[] = {{ClassicHandicapMethod(), WorldHandicapMethod()},
                        {WorldHandicapMethod(), ClassicHandicapMethod()}};
  const int golfers = 10000;
  const std::string file = GolferFileOf(golfers);
  for (const Case& c : cases) {
    // A history of the first two thousand only: the many others are new to it.
    HandicapHistory history;
    const std::string text = HistoryTextWith(
        "", LevelEvents(c.before, history, std::string_view(file).substr(0, 2000 * kGolferRecordLength), kToday,
                        history_reason::AsFound));
    ASSERT_GT(text.size(), std::size_t(1) << 20) << "long enough to be dealt on threads";
    // In order: the history level with the file as found, every index
    // worked out with it, then level with the new file.
    HandicapHistory inOrder = history;
    std::string inOrderFile = file;
    std::vector<HistoryEvent> inOrderEvents =
        LevelEvents(c.before, inOrder, inOrderFile, kToday, history_reason::AsFound);
    const RecomputeCounts inOrderCounts = RecomputeHandicapIndexes(inOrderFile, [&](const GolferRecord& golfer) {
      return WorkOutIndex(c.after, inOrder.Of(golfer.KeyName), golfer.ScoreCountValue(), golfer.Slots, kToday).index;
    });
    const auto changed = LevelEvents(c.after, inOrder, inOrderFile, kToday, history_reason::HandicapMethod);
    inOrderEvents.insert(inOrderEvents.end(), changed.begin(), changed.end());

    // The file as written, dealt on threads; and with a line of a key that
    // must be quoted, which has it read whole from its start.
    const std::string quoted = HistoryLine(IndexEvent{{2026, 1, 1}, "O'NEIL, \"JR\"", 9.0f, 5, "classic"});
    for (const std::string& fileText : {text, text + quoted}) {
      std::string onThreads = file;
      const MethodChange change =
          ChangeHandicapMethod(c.before, c.after, HistoryLines::Of(fileText), onThreads, kToday);
      const std::string name = std::string(c.after.Name()) + (fileText == text ? "" : ", read whole");
      EXPECT_EQ(change.counts.Golfers, inOrderCounts.Golfers) << name;
      EXPECT_EQ(change.counts.Changed, inOrderCounts.Changed) << name;
      EXPECT_GT(change.counts.Changed, 0) << name;
      EXPECT_TRUE(onThreads == inOrderFile) << name << ": the golfer file's bytes";
      EXPECT_EQ(Parting(change.lines, LinesOf(inOrderEvents)), "") << name;
      // The file with the change's lines reads back as the history in order.
      const HandicapHistory after = HandicapHistory::Parse(fileText + change.lines);
      for (int g = 0; g < golfers; ++g)
        ASSERT_EQ(Parting(LinesOf(after.Of(KeyOf(g))), LinesOf(inOrder.Of(KeyOf(g)))), "") << name << " " << KeyOf(g);
    }
  }
}

}  // namespace
