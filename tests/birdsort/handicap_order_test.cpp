/*
 * Checks how golfers are put in handicap order and how that order is cut into groups. The sorting
 * tests fill a list whose slot 0 is unused, sort it and look at the record numbers, which show
 * where equal indexes ended up. The later tests build the order from a golfer file inside a
 * scripted run and fetch records by their position in it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "birdsort/birdsort.h"
#include "league/flights.h"
#include "league/handicap_order.h"
#include "league/gap_sort.h"
#include "league_file.h"

using league::GroupEnd;
using league::HandicapEntry;

TEST(GroupEndsTest, SplitTheFieldAsTheFlightTableSays) {
  struct {
    int golfers, groups;
    std::vector<int> ends;  // end(1) to end(groups)
  } cases[] = {
      {7, 2, {4, 7}},          {10, 3, {4, 7, 10}},       {11, 3, {4, 8, 11}},
      {10, 4, {3, 6, 8, 10}},  {12, 4, {3, 6, 9, 12}},    {7, 5, {2, 3, 5, 6, 7}},
      {3, 5, {1, 2, 2, 3, 3}},  // C and E empty
      {0, 2, {0, 0}},          {0, 5, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    std::vector<int> ends;
    for (int j = 1; j <= c.groups; ++j) ends.push_back(GroupEnd(j, c.groups, c.golfers));
    EXPECT_EQ(ends, c.ends) << c.golfers << " golfers in " << c.groups;
    // Group 0 ends at 0, so the first golfer of group j can be taken as the end of group j - 1
    // plus one, for the first group as well.
    EXPECT_EQ(GroupEnd(0, c.groups, c.golfers), 0);
  }
}

TEST(HandicapOrderTest, EqualHandicapsKeepFileOrder) {
  // Nine golfers of 10.0 among others: the gap sort alone would scatter them.
  std::vector<HandicapEntry> order(1);
  const float handicaps[] = {10, 3, 10, 10, 25, 10, 10, -2, 10, 10, 10, 4, 10};
  // The size before the push is the record number: slot 0 is already there, so the first golfer
  // gets 1.
  for (float h : handicaps)
    order.push_back(HandicapEntry{int(order.size()), h});
  int count = int(order.size()) - 1;
  league::SortHandicapOrder(order, count);

  std::vector<int> records;
  for (int i = 1; i <= count; ++i) records.push_back(order[std::size_t(i)].RecordNumber);
  // Record 8 has -2, records 2 and 12 have 3 and 4, and record 5 has 25. Between them the nine
  // golfers of 10.0 stand in rising record order.
  EXPECT_EQ(records, (std::vector<int>{8, 2, 12, 1, 3, 4, 6, 7, 9, 10, 11, 13, 5}));
  EXPECT_EQ(order[1].SortKey, -2.0f);
}

TEST(HandicapOrderTest, NearlyEqualIndexesComeOutByValueWhereverTheyAreInTheFile) {
  // 10.01 first in the file and 10.00 last of 200: a tie-break growing with
  // the record number would list them the wrong way round.
  std::vector<HandicapEntry> order(1);
  order.push_back(HandicapEntry{1, 10.01f});
  // Even records get 9.995 and odd ones 10.005, 99 of each. Record 200 with 10.00 therefore
  // belongs at position 100, and record 1 with 10.01 at the very end.
  for (int i = 2; i < 200; ++i) order.push_back(HandicapEntry{i, i % 2 ? 10.005f : 9.995f});
  order.push_back(HandicapEntry{200, 10.0f});
  league::SortHandicapOrder(order, 200);
  // Each neighbouring pair must rise by index or, at equal indexes, by record number. That fixes
  // the whole order with no expected list of 200 entries.
  for (int i = 2; i <= 200; ++i) {
    const HandicapEntry& a = order[std::size_t(i - 1)];
    const HandicapEntry& b = order[std::size_t(i)];
    EXPECT_TRUE(a.SortKey < b.SortKey || (a.SortKey == b.SortKey && a.RecordNumber < b.RecordNumber))
        << "position " << i;
  }
  EXPECT_EQ(order[100].RecordNumber, 200);
  EXPECT_EQ(order[200].RecordNumber, 1);
}

// The fast sort and the gap sort give one order, also with golfers without
// an index, plus and minus zero, and an index that is no number.
TEST(HandicapOrderTest, TheOrderIsTheGapSortsOwn) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct {
    int n;
    int values;  // how many different indexes
    bool noIndexes, zeros, nans;
  } cases[] = {{0, 1, false, false, false},  {1, 1, false, false, false},  {500, 40, false, false, false},
               {3000, 400, false, false, false}, {3000, 3, true, false, false}, {2000, 5, false, true, false},
               {2000, 40, true, false, true},   {300, 2, false, false, true}};
  // The fixed seed gives the same golfers on every run, so a failure can be repeated.
  std::mt19937 random(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " golfers, " << c.values << " indexes"
                                      << (c.nans ? ", NaN" : ""));
    std::vector<HandicapEntry> order(1);
    for (int i = 1; i <= c.n; ++i) {
      // The remainder becomes an int before 5 is taken off, since an unsigned value would wrap
      // below zero. With 40 values the indexes run from -0.5 to 3.4.
      float index = float(int(random() % unsigned(c.values)) - 5) / 10.0f;
      if (c.zeros && index == 0.0f && random() % 2) index = -0.0f;
      if (c.nans && random() % 50 == 0) index = nan;
      order.push_back(HandicapEntry{i, index, c.noIndexes && random() % 7 == 0});
    }
    // The copy is taken before sorting, so both sorts start from the same arrangement.
    std::vector<HandicapEntry> reference = order;
    league::SortHandicapOrder(order, c.n);
    league::DiminishingGapSort(reference, c.n, league::ComesAfter);
    // Record numbers are compared, not indexes: equal indexes would hide a swapped pair, and a NaN
    // never equals itself.
    for (int i = 1; i <= c.n; ++i)
      ASSERT_EQ(order[std::size_t(i)].RecordNumber, reference[std::size_t(i)].RecordNumber) << i;
  }
}

TEST(HandicapOrderTest, TheFileIsOnlyReadAndTheIndexNamesItsRecords) {
  console::ScriptedConsole sc;
  std::vector<birdsort_test::Golfer> golfers{{"PAR", "AL", 8.5f}, {"BOGEY", "BO", -1.2f}};
  birdsort_test::WriteGolfers(sc, golfers);
  // The lambda stands in for the whole program, so the test can look at its golfer count and
  // current record directly.
  sc.Run([&](console::Console& con) {
    birdsort::Birdsort program(con);
    birdsort::BuildHandicapOrder(program);
    EXPECT_EQ(program.GolferCount, 2);
    EXPECT_EQ(sc.Text(18, 20, 40), " 2 records have been sorted and Indexed ");
    EXPECT_TRUE(birdsort::FindHandicap(program, 1));
    EXPECT_EQ(program.record.HandicapIndex, -1.2f);
    // Position 3 is past the two golfers. The lookup reports a miss and keeps the record fetched
    // before, as the next check shows.
    EXPECT_FALSE(birdsort::FindHandicap(program, 3));
    EXPECT_EQ(program.record.LastName, "BOGEY          ");  // unchanged by the miss
    program.file.Close();
    return console::Ending::Exit();
  });
  // The golfers still stand in the order they were written, PAR first, so the sorted order lives
  // outside the golfer file.
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), birdsort_test::GolferFileBytes(golfers));
}

TEST(HandicapOrderTest, AnEmptyOrMissingFileHasNoGolfers) {
  console::ScriptedConsole sc;
  sc.Run([&](console::Console& con) {
    // No golfer file is written in this test. The build then counts 0 golfers, and even position 1
    // is a miss.
    birdsort::Birdsort program(con);
    birdsort::BuildHandicapOrder(program);
    EXPECT_EQ(program.GolferCount, 0);
    EXPECT_FALSE(birdsort::FindHandicap(program, 1));
    EXPECT_EQ(sc.Text(18, 22, 37), "There are no records in the data file");
    return console::Ending::Exit();
  });
}
