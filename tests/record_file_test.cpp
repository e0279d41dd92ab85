/*
 * Runs the same index, find, append and write-back checks over the golfer, team and away course
 * files, then checks the field tables behind their records. Each small struct names a file type
 * and the call that indexes it, and the typed fixture builds records from that type's own format,
 * so its tests hold no record length or key position. Records go through the scripted console's
 * folder, and the tests look at the index and at the one record the file object keeps in memory.
 * Two numberings run side by side: a record's place in the file and an entry's place in key order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/scripted.h"
#include "league/course_file.h"
#include "league/golfer_file.h"
#include "league/team_file.h"

using namespace league;

namespace {

// Each file with the way its program indexes it.
struct Golfers {
  using File = GolferFile;
  static void Index(const console::Files& files, File& file) { IndexGolfers(files, file); }
};
struct Teams {
  using File = TeamFile;
  static void Index(const console::Files& files, File& file) { IndexTeams(files, file, {}); }
};
struct Courses {
  using File = CourseFile;
  static void Index(const console::Files& files, File& file) { IndexAwayCourses(files, file, {}); }
};

template <class Kind>
class RecordFileTest : public ::testing::Test {
 protected:
  using File = typename Kind::File;
  static constexpr const RecordFileFormat& kFormat = File::kFormat;

  // A record of blanks but for its key and a mark of its own further on, so
  // that two records of one key still differ.
  static std::string Bytes(const std::string& key, char mark = 'x') {
    std::string bytes(std::size_t(kFormat.recordLength), ' ');
    // Takes the place of as many blanks as the key has characters, so the length stays
    // recordLength. The key must fit its field and stay clear of the last byte, which the mark
    // takes.
    bytes.replace(std::size_t(kFormat.keyAt), key.size(), key);
    bytes.back() = mark;
    return bytes;
  }
  void WriteFile(const std::vector<std::string>& records, const std::string& tail = "") {
    std::string bytes;
    for (const auto& record : records) bytes += record;
    sc.WriteFile(kFormat.fileName, bytes + tail);
  }
  void Index() { Kind::Index(sc.files(), file); }
  std::string Buffer() const { return file.record.Encode(); }

  console::ScriptedConsole sc;
  File file;
};

using Kinds = ::testing::Types<Golfers, Teams, Courses>;
TYPED_TEST_SUITE(RecordFileTest, Kinds);

TYPED_TEST(RecordFileTest, IndexesTheWholeRecordsByKey) {
  // The four bytes of tail are too few for a record, so they are neither counted nor indexed.
  this->WriteFile({this->Bytes("C"), this->Bytes("A"), this->Bytes("B")}, "torn");
  this->Index();
  EXPECT_EQ(this->file.Count, 3);
  EXPECT_EQ(this->file.index.Count(), 3);
  EXPECT_EQ(this->file.CurrentEntry, 4);
  EXPECT_EQ(this->Buffer(), this->Bytes("B"));  // the last whole record
  // C, A and B are records 1, 2 and 3, so the order A, B, C comes from records 2, 3 and 1.
  const int inKeyOrder[] = {2, 3, 1};
  for (int position = 1; position <= 3; ++position)
    EXPECT_EQ(this->file.index.RecordAt(position), inKeyOrder[position - 1]);
}

TYPED_TEST(RecordFileTest, FindsByKeyAndPrefixAndReadsOnlyEntriesInTheIndex) {
  // In key order the entries are A, AB, AC, B, held by records 3, 1, 4 and 2.
  this->WriteFile({this->Bytes("AB"), this->Bytes("B"), this->Bytes("A"), this->Bytes("AC")});
  this->Index();
  ASSERT_TRUE(this->file.Find("AB"));
  EXPECT_EQ(this->file.FoundEntry, 2);
  EXPECT_EQ(this->Buffer(), this->Bytes("AB"));
  ASSERT_TRUE(this->file.FindByPrefix("A"));
  EXPECT_EQ(this->file.FoundEntry, 1);  // the first of three
  EXPECT_EQ(this->Buffer(), this->Bytes("A"));

  // A search that misses moves FoundEntry but leaves the last record read in the buffer, so the
  // return value has to be looked at before the record is used.
  EXPECT_FALSE(this->file.Find("Z"));
  EXPECT_FALSE(this->file.FindByPrefix("Z"));
  EXPECT_EQ(this->file.FoundEntry, 4);  // where the search stopped
  EXPECT_EQ(this->Buffer(), this->Bytes("A"));

  // Just below and just above the four entries: a refused read changes neither FoundEntry nor the
  // buffer.
  for (int outside : {0, 5}) {
    EXPECT_FALSE(this->file.ReadEntry(outside));
    EXPECT_EQ(this->file.FoundEntry, 4);
    EXPECT_EQ(this->Buffer(), this->Bytes("A"));
  }
  ASSERT_TRUE(this->file.ReadEntry(4));
  EXPECT_EQ(this->Buffer(), this->Bytes("B"));
}

// What the program appends and writes back is what the next start indexes.
TYPED_TEST(RecordFileTest, AppendsAndWritesBackAsTheNextStartReadsThem) {
  this->file.Open(this->sc.files());
  EXPECT_EQ(this->file.Count, 0);
  for (const char* key : {"B", "A"}) {
    this->file.record = decltype(this->file.record)::Decode(this->Bytes(key));
    this->file.Append();
  }
  EXPECT_EQ(this->file.Count, 2);
  // Append puts the new entry last whatever its key, so A stays at position 2 until SortKeyIndex
  // runs.
  EXPECT_EQ(this->file.index.RecordAt(1), 1);  // not sorted yet
  this->file.SortKeyIndex();
  EXPECT_EQ(this->file.index.RecordAt(1), 2);

  ASSERT_TRUE(this->file.Find("B"));
  this->file.record = decltype(this->file.record)::Decode(this->Bytes("B", 'y'));
  // WriteEntry goes through the index: B is entry 2 but record 1, so its new bytes belong at the
  // start of the file.
  this->file.WriteEntry(this->file.FoundEntry);
  this->file.Close();
  EXPECT_EQ(this->sc.ReadFile(TestFixture::kFormat.fileName), this->Bytes("B", 'y') + this->Bytes("A"));

  typename TypeParam::File again;
  TypeParam::Index(this->sc.files(), again);
  EXPECT_EQ(again.Count, 2);
  ASSERT_TRUE(again.Find("B"));
  EXPECT_EQ(again.record.Encode(), this->Bytes("B", 'y'));
}

// The field tables, which the codecs and a spreadsheet's columns both use:
// every byte of a record in exactly one field, every name used once, the key
// inside the first field.
TEST(RecordFields, EachTableCoversItsRecordOnceUnderDistinctNames) {
  struct Case {
    const std::vector<RecordField>& fields;
    const RecordFileFormat& format;
    const char* firstName;
    std::size_t count;
  };
  const Case cases[] = {
      {GolferRecord::Fields(), kGolferFile, "KeyName", 10 + 4 * kScoreSlots},
      {TeamRecord::Fields(), kTeamFile, "TeamNumber", 15 + kTeamPlayers},
      {AwayCourseRecord::Fields(), kAwayCourseFile, "CourseNumber", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstName);
    // A wrong count stops the test here, before fields[0] could be read from an empty table.
    ASSERT_EQ(c.fields.size(), c.count);
    EXPECT_EQ(c.fields[0].name, c.firstName);
    EXPECT_EQ(c.fields[0].offset, c.format.keyAt);
    EXPECT_LE(c.format.keyWidth, c.fields[0].width);
    // Where the next field has to begin. A gap or an overlap shows as a wrong offset: ScoreDate1
    // at 129 takes 2 bytes, so the field after it begins at 131.
    int next = 0;
    std::set<std::string> names;
    for (const RecordField& field : c.fields) {
      EXPECT_EQ(field.offset, next) << field.name;
      next = field.offset + field.width;
      EXPECT_TRUE(names.insert(field.name).second) << field.name;
    }
    EXPECT_EQ(next, c.format.recordLength);
  }
  const std::vector<RecordField>& golfer = GolferRecord::Fields();
  EXPECT_EQ(golfer[10], (RecordField{"ScoreDate1", 129, 2, FieldKind::Whole}));
  EXPECT_EQ(golfer.back(), (RecordField{"Slope20", 365, 4, FieldKind::Single}));
  EXPECT_EQ(TeamRecord::Fields()[9].name, "Player8");
  EXPECT_EQ(AwayCourseRecord::Fields()[4].name, "RedRating");
}

}  // namespace
