// A record written in place survives a power cut at any moment: torn at
// every byte of its write, or cut at any call of the write, the next opening
// finds the record whole, old or new, and every other record as it was.
#include <gtest/gtest.h>

#include "console/failure.h"
#include "console/record_journal.h"
#include "console/scripted.h"
#include "tests/faults/faulty_file_system.h"

using namespace console;

namespace {

constexpr int kLength = 369;

// Adding 100 keeps the number at three digits, so the record is kLength bytes for n from 0 to 899:
// record 12 ends in "112".
std::string Record(char fill, int n) { return std::string(kLength - 3, fill) + std::to_string(100 + n); }

// WriteWith writes through the faulty disk and Reopened reads through the real one, so what is
// judged is the bytes that were left behind. Each round begins with Reset.
class RecordJournalTest : public ::testing::Test {
 protected:
  // Twelve records: record 12 starts at byte 4059 and crosses the 4096-byte page.
  void SetUp() override {
    for (int n = 1; n <= 12; ++n) before += Record('a', n);
    newRecord = Record('b', 12);
  }
  void Reset() {
    disk.Heal();
    sc.WriteFile("LeagData.Ran", before);
    // A journal left by the round before would be taken up at the next opening and change the file
    // just restored.
    std::filesystem::remove(JournalPath(sc.files().Resolve("LeagData.Ran")));
  }
  // What the next start finds, through the system's own file calls.
  std::string Reopened() {
    Files files(sc.folder());
    RandomFile file = files.OpenRandom("LeagData.Ran", kLength);
    std::string all;
    for (long n = 1; n <= file.RecordCount(); ++n) all += file.ReadRecord(n);
    EXPECT_FALSE(files.Exists("LeagData.Ran.journal"));
    // Only whole records are in all, so bytes past the last whole one make the two differ.
    EXPECT_EQ(sc.ReadFile("LeagData.Ran"), all) << "the file holds a torn tail";
    return all;
  }
  // Ends quietly on a power cut or a failed write, as both are expected. The file objects are gone
  // on return, before Reopened opens the file anew.
  void WriteWith(long record, const std::string& bytes) {
    Files files(sc.folder(), disk);
    RandomFile file = files.OpenRandom("LeagData.Ran", kLength);
    try {
      file.WriteRecord(record, bytes);
    } catch (const faults::PowerCut&) {
    } catch (const Failure&) {
    }
  }
  ScriptedConsole sc;
  faults::FaultyFileSystem disk;
  std::string before, newRecord;
};

TEST_F(RecordJournalTest, TornAtEveryByteTheRecordComesBackOld) {
  const std::string after = before.substr(0, 11 * kLength) + newRecord;
  for (int torn = 0; torn < kLength; ++torn) {
    SCOPED_TRACE(torn);
    Reset();
    disk.CutPowerAfter(torn, "LeagData.Ran");
    WriteWith(12, newRecord);
    // Without this a fault that never struck would go unnoticed.
    ASSERT_TRUE(disk.PowerOff());
    EXPECT_EQ(Reopened(), before);
  }
  // Untouched, the write goes through.
  Reset();
  WriteWith(12, newRecord);
  EXPECT_EQ(Reopened(), after);
}

TEST_F(RecordJournalTest, ATornJournalGuardedNoWrite) {
  // 405 bytes in all, so cuts after 0 to 404 bytes each leave the journal short. The record must
  // then be the old one, which holds only if the write in place waits for a whole journal.
  const int journalBytes = 8 + 24 + kLength + 4;
  for (int torn = 0; torn < journalBytes; ++torn) {
    SCOPED_TRACE(torn);
    Reset();
    disk.CutPowerAfter(torn, ".journal");
    WriteWith(12, newRecord);
    EXPECT_EQ(Reopened(), before);
  }
}

TEST_F(RecordJournalTest, CutAtAnyCallTheRecordIsOldOrNew) {
  const std::string written = before.substr(0, 4 * kLength) + Record('b', 5) + before.substr(5 * kLength);
  const std::string appended = before + Record('b', 13);
  struct Case {
    const char* what;
    long record;
    std::string after;
  };
  const Case cases[] = {{"in place", 5, written}, {"appended", 13, appended}};
  for (const Case& c : cases) {
    int step = 1;
    // Moves the cut one call later each round until a write ends with the power still on. That
    // last round must leave the new record, and the limit of 50 keeps the loop from running for
    // ever.
    for (;; ++step) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(step));
      ASSERT_LT(step, 50);
      Reset();
      disk.CutPowerAtStep(step);
      // Cuts the one record out of the expected file: record 5 starts at byte 4 * 369 = 1476,
      // record 13 at 4428, the old end of the file.
      WriteWith(c.record, c.after.substr(std::size_t(c.record - 1) * kLength, kLength));
      if (!disk.PowerOff()) break;
      const std::string found = Reopened();
      EXPECT_TRUE(found == before || found == c.after);
    }
    EXPECT_EQ(Reopened(), c.after);
    std::printf("%s: the power cut at each of %d calls\n", c.what, step - 1);
  }
}

// An append has no old bytes to put back, so the opening has to bring the file back to its twelve
// records, and it keeps no copy of the torn part.
TEST_F(RecordJournalTest, ANewRecordTornAtEveryByteLeavesNoTail) {
  for (int torn = 0; torn < kLength; ++torn) {
    SCOPED_TRACE(torn);
    Reset();
    disk.CutPowerAfter(torn, "LeagData.Ran");
    WriteWith(13, Record('c', 13));
    EXPECT_EQ(Reopened(), before);
    EXPECT_FALSE(sc.files().Exists("LeagData.Ran.torn"));
  }
}

// The caller gets no word of the failure from WriteWith, so the test rests on the reopened file
// alone, whatever room the disk had.
TEST_F(RecordJournalTest, AFullDiskInTheMiddleOfAWritePutsTheOldBytesBack) {
  for (long room : {0L, 10L, 200L, 400L}) {
    SCOPED_TRACE(room);
    Reset();
    disk.DiskFullAfter(room);
    WriteWith(12, newRecord);
    disk.Heal();
    EXPECT_EQ(Reopened(), before);
  }
}

}  // namespace
