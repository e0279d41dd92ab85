/*
 * Checks the sorted index of golfer keys, from a bare KeyIndex up to IndexGolfers reading a whole
 * data file. Keys are added with their record numbers, sorted, and then searched, and the entry
 * found leads back to its record. The sort is held against DiminishingGapSort on the same entries,
 * so equal keys must come out in the same order too. The fixture tests write encoded records to a
 * file on the scripted console, index it, and look at the golfer file and the screen. Positions
 * and record numbers start at 1, which leaves 0 for not found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "console/failure.h"
#include "console/scripted.h"
#include "kit/index_report.h"
#include "league/gap_sort.h"
#include "league/golfer_file.h"
#include "league/record_bytes.h"
#include "tests/support/golfers.h"

using namespace league;

namespace {

// Record numbers follow the order of the list, from 1. The sort has to come before any search,
// since Find works by halving.
KeyIndex IndexOf(const std::vector<std::string>& keys) {
  KeyIndex index(kKeyNameWidth);
  int n = 0;
  for (const auto& key : keys) index.Add(++n, key);
  index.Sort();
  return index;
}

// Keys are held padded to the width of the index, so the padding is trimmed here to compare them
// with short literals.
std::vector<std::string> KeysOf(const KeyIndex& index) {
  std::vector<std::string> keys;
  for (int i = 1; i <= index.Count(); ++i) keys.push_back(TrimRight(index[i].Key));
  return keys;
}

// Gives the bytes of one record; joined end to end, such records make a data file. The key is also
// the last name, so a test can check either field after a read.
std::string GolferBytes(const std::string& key, float handicap = 0) {
  return support::RecordOf(
             {.key = key, .last = key, .tee = "", .index = handicap, .scoreCount = support::kBlankScoreCount})
      .Encode();
}

}  // namespace

// SMITH comes before SMITHSON because its sixth byte is a blank, which is lower than S. The small
// smith comes last, as small letters have higher codes than capitals.
TEST(KeyIndex, SortsByKeyWithThePaddingBlankBelowLetters) {
  KeyIndex index = IndexOf({"SMITHSON", "JONES", "SMITH", "ADAMS", "smith", "BROWN", "ZED"});
  EXPECT_EQ(KeysOf(index),
            (std::vector<std::string>{"ADAMS", "BROWN", "JONES", "SMITH", "SMITHSON", "ZED", "smith"}));
  // SMITH was added third and is sorted to fourth place, so the record number has to travel with
  // its key.
  EXPECT_EQ(index.RecordAt(4), 3);  // whole entries move
}

// SMITH and SMITHSON share their first five letters, so a comparison over the length of the
// shorter one would take either for the other. The three lists differ in length, which puts the
// pair at different points of the search.
TEST(KeyIndex, FindMatchesTheWholeKeyWhereverTheHalvingLands) {
  for (const auto& keys : std::vector<std::vector<std::string>>{
           {"SMITH", "SMITHSON"}, {"SMITHSON", "SMITH", "A"}, {"A", "B", "SMITHSON", "SMITH", "Z", "ZZ"}}) {
    KeyIndex index = IndexOf(keys);
    const IndexSearch search = index.Find("SMITH");
    const int smith = search.found;
    ASSERT_NE(smith, 0);
    EXPECT_EQ(TrimRight(index[smith].Key), "SMITH");
    EXPECT_EQ(search.stoppedAt, smith);
    EXPECT_EQ(index.Find("SMIT").found, 0);
    EXPECT_EQ(index.Find("SMITHSONS").found, 0);
  }
  EXPECT_EQ(IndexOf({}).Find("SMITH").found, 0);
}

// The length given to std::string keeps the zero bytes, where a plain literal would end at the
// first. If they stayed zeros in the index, a search for SMITH padded with blanks would not equal
// the key.
TEST(KeyIndex, AKeyWithBytesBelowABlankIsFoundAsShown) {
  // A damaged key and an all-zero record: their zero bytes show as blanks.
  KeyIndex index = IndexOf({"ZOE", std::string("SMITH\0\0\0", 8), std::string(15, '\0'), "ADAMS"});
  EXPECT_EQ(KeysOf(index), (std::vector<std::string>{"", "ADAMS", "SMITH", "ZOE"}));
  const int smith = index.Find("SMITH").found;
  ASSERT_NE(smith, 0);
  EXPECT_EQ(index.RecordAt(smith), 2);
  // A prefix of one blank can match nothing but padding, so the option is needed. The all-zero
  // record shows as a key of blanks and sorts first.
  const int zeroed = index.FindByPrefix(" ", {.keepTrailingBlanks = true}).found;
  ASSERT_NE(zeroed, 0);
  EXPECT_EQ(index.RecordAt(zeroed), 3);
}

// In key order SMITH stands just before SMITHSON, so SMI has to give SMITH although SMITHSON was
// added first. Without the option the padding is no part of a key, and \"SMITH \" finds nothing.
TEST(KeyIndex, FindByPrefixGivesTheFirstInKeyOrder) {
  KeyIndex index = IndexOf({"SMITHSON", "ADAMS", "SMITH", "SMYTHE", "TAYLOR", "SMALL"});
  struct {
    const char* prefix;
    const char* found;
  } cases[] = {{"SMI", "SMITH"}, {"S", "SMALL"}, {"SMITHS", "SMITHSON"}, {"T", "TAYLOR"},
               {"A", "ADAMS"},   {"X", ""},      {"SMITH ", ""}};
  for (const auto& c : cases) {
    int at = index.FindByPrefix(c.prefix).found;
    // Position 0 means not found and is no entry, so it must not be used to read the index.
    EXPECT_EQ(at == 0 ? "" : TrimRight(index[at].Key), c.found) << c.prefix;
  }
  // With the padding kept, a prefix may run into the blanks.
  int at = index.FindByPrefix("SMITH ", PrefixOptions{true}).found;
  ASSERT_NE(at, 0);
  EXPECT_EQ(TrimRight(index[at].Key), "SMITH");
}

// A key kept with small letters beyond ASCII, from before they were
// upper-cased, is found by its capitals too; the key itself stays.
TEST(KeyIndex, FindByPrefixFindsAKeyWithSmallLettersWithoutRegardToCase) {
  // In code page 437 ü is 0x81 and Ü is 0x9A, so the two keys lie apart in byte order. Halving on
  // the bytes of the prefix MÜL alone would end near MÜNCH and miss MüLLER.
  KeyIndex index = IndexOf({"MEYER", "M\x81LLER", "M\x9ANCH", "ADAMS"});  // MüLLER, MÜNCH
  struct {
    const char* prefix;
    const char* found;
  } cases[] = {{"M\x9AL", "M\x81LLER"}, {"M\x9AN", "M\x9ANCH"}, {"M\x81L", "M\x81LLER"}, {"ME", "MEYER"},
               {"M\x9AX", ""}};
  for (const auto& c : cases) {
    int at = index.FindByPrefix(c.prefix).found;
    EXPECT_EQ(at == 0 ? "" : TrimRight(index[at].Key), c.found) << c.prefix;
  }
}

// Keys drawn from a few letters (many equal) or many (nearly all different),
// in random, ascending or descending order.
std::vector<std::string> KeySet(int n, int width, int letters, int order, unsigned seed) {
  // The standard fixes the numbers mt19937 gives for a seed, and the plain remainder below keeps
  // them the same everywhere, which a library distribution would not promise.
  std::mt19937 random(seed);
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) {
    std::string key;
    // At most six characters are drawn, so the wider keys end in padding. With 36 letters the
    // range runs past Z, up to d.
    for (int c = 0; c < std::min(width, 6); ++c) key += char('A' + random() % unsigned(letters));
    keys.push_back(key);
  }
  if (order > 0) std::sort(keys.begin(), keys.end());
  // Sorting upwards through reverse iterators leaves the list in descending order.
  if (order < 0) std::sort(keys.rbegin(), keys.rend());
  return keys;
}

TEST(KeyIndex, SortGivesTheGapSortsOrderEqualKeysIncluded) {
  struct {
    int n, width, letters, order;
  } cases[] = {
      {0, 15, 26, 0},   {1, 15, 26, 0},  {2, 15, 1, 0},     {7, 15, 2, 0},    {500, 15, 3, 0},
      {3000, 15, 26, 0}, {3000, 15, 4, 0}, {3000, 15, 4, 1},  {3000, 15, 4, -1}, {3000, 15, 26, -1},
      {2000, 3, 3, 0},  {2000, 3, 36, 0}, {2000, 20, 2, 0},  {2000, 20, 26, 0}, {50, 15, 1, 0},
  };
  unsigned seed = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " keys of width " << c.width << " from " << c.letters
                                      << " letters, order " << c.order);
    const std::vector<std::string> keys = KeySet(c.n, c.width, c.letters, c.order, seed++);
    KeyIndex index(c.width);
    // The gap sort counts its entries from 1, so the reference starts with one unused entry at 0.
    std::vector<IndexEntry> reference(1);
    for (int i = 0; i < c.n; ++i) {
      index.Add(i + 1, keys[std::size_t(i)]);
      // The key is fitted to the width, since the reference must hold it padded as the index does.
      reference.push_back(IndexEntry{i + 1, Fit(keys[std::size_t(i)], c.width)});
    }
    index.Sort();
    DiminishingGapSort(reference, c.n,
                       [](const IndexEntry& a, const IndexEntry& b) { return a.Key > b.Key; });
    ASSERT_EQ(index.Count(), c.n);
    for (int i = 1; i <= c.n; ++i) {
      // Among equal keys only the record number shows which entry came first, so this line checks
      // their order.
      ASSERT_EQ(index.RecordAt(i), reference[std::size_t(i)].RecordNumber) << "position " << i;
      ASSERT_EQ(index[i].Key, reference[std::size_t(i)].Key);
    }
  }
}

TEST(GapSort, OrdersAnyEntryWithItsOwnComparison) {
  // Entry 0 is a placeholder outside the four to be sorted. The two equal figures of −1.2 end at
  // places 1 and 2, then 8.5 and 15.0.
  std::vector<std::pair<int, float>> entries{{0, 0}, {1, 15.0f}, {2, -1.2f}, {3, 8.5f}, {4, -1.2f}};
  DiminishingGapSort(entries, 4, [](const auto& a, const auto& b) { return a.second > b.second; });
  EXPECT_EQ(entries[1].second, -1.2f);
  EXPECT_EQ(entries[3].first, 3);
  EXPECT_EQ(entries[4].first, 1);
}

// The kit is built on the console of sc, so sc must be declared before it. Each test starts with a
// new console and an empty golfer file.
class IndexGolfersTest : public ::testing::Test {
 protected:
  console::ScriptedConsole sc;
  kit::Kit kit{sc.console()};
  GolferFile golfers;
};

TEST_F(IndexGolfersTest, AnEmptyOrMissingFile) {
  IndexGolfers(sc.files(), golfers, kit::IndexReport(kit));
  EXPECT_EQ(golfers.Count, 0);
  EXPECT_EQ(sc.Text(18, 22, 37), "There are no records in the data file");
  EXPECT_FALSE(golfers.Find("SMITH"));
  EXPECT_FALSE(golfers.FindByPrefix("S"));
  EXPECT_EQ(golfers.CurrentEntry, 0);

  IndexGolfers(sc.files(), golfers,
               kit::IndexReport(kit, {"", "There are no records in the LeagData.Ran file"}));
  // find counts from 0, so 17 is column 18. The text is 45 long, and (80 − 45) / 2 leaves 17
  // blanks before it.
  EXPECT_EQ(sc.Row(18).find("There are no records in the LeagData.Ran file"), 17u);
}

TEST_F(IndexGolfersTest, IndexesEveryWholeRecordAndReportsOnRow18) {
  std::string file;
  const char* keys[] = {"TAYLOR", "SMITHSON", "ADAMS", "SMITH", "BROWN", "JONES",
                        "MILLER", "DAVIS", "WILSON", "MOORE", "CLARK", "LEWIS"};
  for (const char* key : keys) file += GolferBytes(key);
  // The four bytes at the end are less than a record and must not be counted. The name is in
  // capitals here and mixed in other tests, and the file is found either way.
  sc.WriteFile("LEAGDATA.RAN", file + "torn");
  IndexGolfers(sc.files(), golfers, kit::IndexReport(kit));
  EXPECT_EQ(golfers.Count, 12);
  // After the run the current entry stands one past the last record.
  EXPECT_EQ(golfers.CurrentEntry, 13);
  EXPECT_EQ(sc.Text(18, 20, 40), " 12 records have been sorted and Indexed");
  EXPECT_EQ(TrimRight(golfers.record.KeyName), "LEWIS");  // the last record read
  EXPECT_EQ(sc.console().screen().cursor().startLine, 11);

  ASSERT_TRUE(golfers.Find("SMITH"));
  EXPECT_EQ(TrimRight(golfers.record.LastName), "SMITH");
  EXPECT_EQ(golfers.index.RecordAt(golfers.FoundEntry), 4);
  ASSERT_TRUE(golfers.FindByPrefix("SMI"));
  EXPECT_EQ(TrimRight(golfers.record.KeyName), "SMITH");
  GolferRecord before = golfers.record;
  EXPECT_FALSE(golfers.Find("NOBODY"));
  EXPECT_EQ(golfers.record, before);  // the buffer is left as it was
}

TEST_F(IndexGolfersTest, GrowsPast500AndAppends) {
  std::string file;
  // Adding 1000 gives every number four digits, so the order of the keys as text is that of the
  // numbers. The file runs downwards, so the sort has to turn it round.
  for (int i = 600; i >= 1; --i) file += GolferBytes("G" + std::to_string(1000 + i));
  sc.WriteFile("LeagData.Ran", file);
  IndexGolfers(sc.files(), golfers, kit::IndexReport(kit));
  EXPECT_EQ(golfers.Count, 600);
  EXPECT_EQ(TrimRight(golfers.index[1].Key), "G1001");
  EXPECT_EQ(TrimRight(golfers.index[600].Key), "G1600");

  golfers.record = GolferRecord::Decode(GolferBytes("A NEW ONE"));
  // Append takes the record from the buffer and gives it the next number, 601. The index must then
  // be sorted again to bring the new key to the front.
  golfers.Append();
  golfers.SortKeyIndex();
  EXPECT_EQ(golfers.Count, 601);
  EXPECT_EQ(golfers.index.RecordAt(1), 601);
  EXPECT_EQ(golfers.file.RecordCount(), 601);
}

// Many reads' worth of records: each one indexed under its own number, the
// torn tail left out, the last whole record in the buffer.
TEST_F(IndexGolfersTest, ALargeFileIsIndexedRecordByRecord) {
  std::string file;
  const int n = 2500;
  // 10007 is prime and n is smaller, so the products leave 2500 different remainders in a
  // scattered order. That is why the keys below can be required to rise strictly.
  for (int i = 1; i <= n; ++i) file += GolferBytes("K" + std::to_string((i * 7919) % 10007));
  sc.WriteFile("LeagData.Ran", file + std::string(100, 'x'));
  IndexGolfers(sc.files(), golfers, kit::IndexReport(kit));
  ASSERT_EQ(golfers.Count, n);
  ASSERT_EQ(golfers.index.Count(), n);
  for (int i = 1; i <= n; ++i) {
    const int number = golfers.index.RecordAt(i);
    // Record numbers start at 1, so record n begins at byte (n − 1) × the record length, and the
    // key is its first field.
    ASSERT_EQ(golfers.index[i].Key,
              file.substr(std::size_t(number - 1) * kGolferRecordLength, kKeyNameWidth));
    if (i > 1) {
      ASSERT_LT(golfers.index[i - 1].Key, golfers.index[i].Key);
    }
  }
  EXPECT_EQ(golfers.record.Encode(),
            file.substr(std::size_t(n - 1) * kGolferRecordLength, kGolferRecordLength));
}

TEST_F(IndexGolfersTest, AFilePastTheRecordNumberLimitIsRefused) {
  {
    // The open creates the file, and the inner braces close it again before it is resized.
    console::RandomFile file = sc.files().OpenRandom("LeagData.Ran", kGolferRecordLength);
  }
  // Resizing gives a file one record over the limit without writing its contents. The cast to a
  // wide type comes first, so the product is not worked out in int.
  std::filesystem::resize_file(sc.files().Resolve("LeagData.Ran"),
                               std::uintmax_t(kGolferRecordLength) * (kMostRecords + 1));
  EXPECT_THROW(IndexGolfers(sc.files(), golfers, kit::IndexReport(kit)), console::Failure);
}
