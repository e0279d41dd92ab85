#include <gtest/gtest.h>

#include "console/failure.h"
#include "console/scripted.h"
#include "kit/index_report.h"
#include "league/gap_sort.h"
#include "league/golfer_file.h"
#include "league/record_bytes.h"

using namespace league;

namespace {

KeyIndex IndexOf(const std::vector<std::string>& keys) {
  KeyIndex index(kKeyNameWidth);
  int n = 0;
  for (const auto& key : keys) index.Add(++n, key);
  index.Sort();
  return index;
}

std::vector<std::string> KeysOf(const KeyIndex& index) {
  std::vector<std::string> keys;
  for (int i = 1; i <= index.Count(); ++i) keys.push_back(TrimRight(index[i].Key));
  return keys;
}

std::string GolferBytes(const std::string& key, float handicap = 0) {
  GolferRecord g;
  g.KeyName = key;
  g.LastName = key;
  g.HandicapIndex = handicap;
  return g.Encode();
}

}  // namespace

TEST(KeyIndex, SortsByKeyWithThePaddingBlankBelowLetters) {
  KeyIndex index = IndexOf({"SMITHSON", "JONES", "SMITH", "ADAMS", "smith", "BROWN", "ZED"});
  EXPECT_EQ(KeysOf(index),
            (std::vector<std::string>{"ADAMS", "BROWN", "JONES", "SMITH", "SMITHSON", "ZED", "smith"}));
  EXPECT_EQ(index.RecordAt(4), 3);  // whole entries move
}

TEST(KeyIndex, FindMatchesTheWholeKeyWhereverTheHalvingLands) {
  for (const auto& keys : std::vector<std::vector<std::string>>{
           {"SMITH", "SMITHSON"}, {"SMITHSON", "SMITH", "A"}, {"A", "B", "SMITHSON", "SMITH", "Z", "ZZ"}}) {
    KeyIndex index = IndexOf(keys);
    int smith = index.Find("SMITH");
    ASSERT_NE(smith, 0);
    EXPECT_EQ(TrimRight(index[smith].Key), "SMITH");
    EXPECT_EQ(index.FoundEntry, smith);
    EXPECT_EQ(index.Find("SMIT"), 0);
    EXPECT_EQ(index.Find("SMITHSONS"), 0);
  }
  EXPECT_EQ(IndexOf({}).Find("SMITH"), 0);
}

TEST(KeyIndex, FindByPrefixGivesTheFirstInKeyOrder) {
  KeyIndex index = IndexOf({"SMITHSON", "ADAMS", "SMITH", "SMYTHE", "TAYLOR", "SMALL"});
  struct {
    const char* prefix;
    const char* found;
  } cases[] = {{"SMI", "SMITH"}, {"S", "SMALL"}, {"SMITHS", "SMITHSON"}, {"T", "TAYLOR"},
               {"A", "ADAMS"},   {"X", ""},      {"SMITH ", ""}};
  for (const auto& c : cases) {
    int at = index.FindByPrefix(c.prefix);
    EXPECT_EQ(at == 0 ? "" : TrimRight(index[at].Key), c.found) << c.prefix;
  }
  // With the padding kept, a prefix may run into the blanks.
  int at = index.FindByPrefix("SMITH ", PrefixOptions{true});
  ASSERT_NE(at, 0);
  EXPECT_EQ(TrimRight(index[at].Key), "SMITH");
}

TEST(GapSort, OrdersAnyEntryWithItsOwnComparison) {
  std::vector<std::pair<int, float>> entries{{0, 0}, {1, 15.0f}, {2, -1.2f}, {3, 8.5f}, {4, -1.2f}};
  DiminishingGapSort(entries, 4, [](const auto& a, const auto& b) { return a.second > b.second; });
  EXPECT_EQ(entries[1].second, -1.2f);
  EXPECT_EQ(entries[3].first, 3);
  EXPECT_EQ(entries[4].first, 1);
}

class IndexGolfersTest : public ::testing::Test {
 protected:
  console::ScriptedConsole sc;
  kit::Kit kit{sc.console()};
  GolferFile golfers;
};

TEST_F(IndexGolfersTest, AnEmptyOrMissingFile) {
  IndexGolfers(sc.files(), golfers, kit::IndexReport(kit));
  EXPECT_EQ(golfers.GolferCount, 0);
  EXPECT_EQ(sc.Text(18, 22, 37), "There are no records in the data file");
  EXPECT_FALSE(golfers.FindGolfer("SMITH"));
  EXPECT_FALSE(golfers.FindGolferByPrefix("S"));
  EXPECT_EQ(golfers.CurrentEntry, 0);

  IndexGolfers(sc.files(), golfers,
               kit::IndexReport(kit, {"", "There are no records in the LeagData.Ran file"}));
  EXPECT_EQ(sc.Row(18).find("There are no records in the LeagData.Ran file"), 17u);
}

TEST_F(IndexGolfersTest, IndexesEveryWholeRecordAndReportsOnRow18) {
  std::string file;
  const char* keys[] = {"TAYLOR", "SMITHSON", "ADAMS", "SMITH", "BROWN", "JONES",
                        "MILLER", "DAVIS", "WILSON", "MOORE", "CLARK", "LEWIS"};
  for (const char* key : keys) file += GolferBytes(key);
  sc.WriteFile("LEAGDATA.RAN", file + "torn");
  IndexGolfers(sc.files(), golfers, kit::IndexReport(kit));
  EXPECT_EQ(golfers.GolferCount, 12);
  EXPECT_EQ(golfers.CurrentEntry, 13);
  EXPECT_EQ(sc.Text(18, 20, 40), " 12 records have been sorted and Indexed");
  EXPECT_EQ(TrimRight(golfers.record.KeyName), "LEWIS");  // the last record read
  EXPECT_EQ(sc.console().screen().cursor().startLine, 11);

  ASSERT_TRUE(golfers.FindGolfer("SMITH"));
  EXPECT_EQ(TrimRight(golfers.record.LastName), "SMITH");
  EXPECT_EQ(golfers.index.RecordAt(golfers.FoundEntry()), 4);
  ASSERT_TRUE(golfers.FindGolferByPrefix("SMI"));
  EXPECT_EQ(TrimRight(golfers.record.KeyName), "SMITH");
  GolferRecord before = golfers.record;
  EXPECT_FALSE(golfers.FindGolfer("NOBODY"));
  EXPECT_EQ(golfers.record, before);  // the buffer is left as it was
}

TEST_F(IndexGolfersTest, GrowsPast500AndAppends) {
  std::string file;
  for (int i = 600; i >= 1; --i) file += GolferBytes("G" + std::to_string(1000 + i));
  sc.WriteFile("LeagData.Ran", file);
  IndexGolfers(sc.files(), golfers, kit::IndexReport(kit));
  EXPECT_EQ(golfers.GolferCount, 600);
  EXPECT_EQ(TrimRight(golfers.index[1].Key), "G1001");
  EXPECT_EQ(TrimRight(golfers.index[600].Key), "G1600");

  golfers.record = GolferRecord::Decode(GolferBytes("A NEW ONE"));
  golfers.AppendGolfer();
  EXPECT_EQ(golfers.GolferCount, 601);
  EXPECT_EQ(golfers.index.RecordAt(1), 601);
  EXPECT_EQ(golfers.file.RecordCount(), 601);
}

TEST_F(IndexGolfersTest, AFilePastTheRecordNumberLimitIsRefused) {
  {
    console::RandomFile file = sc.files().OpenRandom("LeagData.Ran", kGolferRecordLength);
  }
  std::filesystem::resize_file(sc.files().Resolve("LeagData.Ran"),
                               std::uintmax_t(kGolferRecordLength) * (kMostRecords + 1));
  EXPECT_THROW(IndexGolfers(sc.files(), golfers, kit::IndexReport(kit)), console::Failure);
}
