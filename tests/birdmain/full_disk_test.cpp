// A full disk while a golfer is added or the golfer file is packed: the
// orderly "Disk full" ending, and every file of the folder as it was.
#include "tests/birdmain/birdmain_fixture.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"

namespace birdmain::testing {
namespace {

class FullDiskTest : public BirdmainTest {
 protected:
  void SetUp() override {
    WriteCourses();
    WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), Golfer("PALMER", "Palmer", "Arnold")});
    sc.WriteFile("DELETED.seq", "\"EARLIER\"\r\n");
    sc.UseFileSystem(disk);
  }
  // The run meets a disk with room for so many bytes.
  void ExpectFolderUnchangedWithRoomFor(long room) {
    SCOPED_TRACE(room);
    const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
    disk.Heal();
    disk.DiskFullAfter(room);
    EXPECT_EQ(RunBirdmain(), std::nullopt);
    EXPECT_TRUE(ScreenHas("Disk full"));
    EXPECT_TRUE(ScreenHas("Hit any key to return to system"));
    disk.Heal();
    EXPECT_EQ(faults::Snapshot(sc.folder()), before);
  }
  faults::FaultyFileSystem disk;
};

TEST_F(FullDiskTest, ANewGolferLeavesNoTornTail) {
  for (long room : {0L, 1L, 37L, 368L}) {
    sc.Type("2");
    for (const char* field : {"HOGAN", "07-04-92", "Hogan", "Ben", "12 Fairway Dr", "Fort Worth, TX", "555-0199"})
      Line(field);
    Line("n").Line("").Line("12.4");
    sc.Type("y");
    ExpectFolderUnchangedWithRoomFor(room);
  }
  // With room, the next golfer goes in as the third record.
  sc.Type("2");
  for (const char* field : {"HOGAN", "07-04-92", "Hogan", "Ben", "12 Fairway Dr", "Fort Worth, TX", "555-0199"})
    Line(field);
  Line("n").Line("").Line("12.4");
  sc.Type("y");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers().size(), 3u);
  EXPECT_FALSE(sc.files().Exists("LeagData.Ran.torn"));
}

TEST_F(FullDiskTest, APackingLeavesNoPartialCopy) {
  // Room for nothing, for part of the copy, for the copy but not the
  // archive line.
  for (long room : {0L, 100L, 369L, 380L}) {
    sc.Type("3");
    Line("SNEAD");
    sc.Type("D");
    Line("y");
    ExpectFolderUnchangedWithRoomFor(room);
  }
}

}  // namespace
}  // namespace birdmain::testing
