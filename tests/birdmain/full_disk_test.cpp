// A full disk while a golfer is added or the golfer file is packed: the
// orderly "Disk full" ending, and every file of the folder as it was; through
// the test file layer, and on a real full disk where one can be mounted.
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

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
  // More and more room, past the backup taken first, until the packing fits.
  for (long room = 400;; room += 200) {
    SCOPED_TRACE(room);
    ASSERT_LT(room, 100000);
    const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
    sc.Type("3");
    Line("SNEAD");
    sc.Type("D");
    Line("y");
    disk.Heal();
    disk.DiskFullAfter(room);
    RunBirdmain();
    disk.Heal();
    if (!ScreenHas("Disk full")) break;
    EXPECT_EQ(faults::Snapshot(sc.folder()), before);
  }
  EXPECT_EQ(ReadGolfers().size(), 1u);
}

}  // namespace
}  // namespace birdmain::testing

namespace birdmain::testing {
namespace {

namespace fs = std::filesystem;

// The same on a real disk that is full: a small tmpfs, where the test may
// mount one.
TEST(RealFullDisk, ANewGolferAndAPackingLeaveEveryFileAsItWas) {
  char pattern[] = "/tmp/caddora-tmpfs-XXXXXX";
  const fs::path folder = ::mkdtemp(pattern);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
    fs::remove(folder);
    GTEST_SKIP() << "no tmpfs to mount here";
  }
  {
    console::Files files(folder);
    league::WriteHomeCourse(files, SunnyHills());
    league::WriteCurrentAwayCourse(files, Brookside());
    std::string golfers = Golfer("SNEAD", "Snead", "Sam").Encode() + Golfer("PALMER", "Palmer", "Arnold").Encode();
    std::FILE* f = std::fopen((folder / league::kGolferFileName).c_str(), "wb");
    std::fwrite(golfers.data(), 1, golfers.size(), f);
    std::fclose(f);
    // The day's first backup, then the rest of the disk filled.
    fs::create_directory(folder / "Backups");
    f = std::fopen((folder / "Backups" / "filler").c_str(), "wb");
    const std::string block(512, 'f');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
    f = std::fopen((folder / "Backups" / "filler2").c_str(), "wb");
    while (std::fputc('f', f) != EOF && std::fflush(f) == 0) {
    }
    std::fclose(f);
  }
  auto run = [&](const std::vector<std::string>& typed) {
    console::ScriptedFrontend frontend;
    console::MemoryPrinter printer;
    console::Files files(folder);
    console::Console con(frontend, files, printer);
    for (const std::string& line : typed) {
      for (char c : line) frontend.keys.push_back({std::string(1, c)});
    }
    const faults::FolderSnapshot before = faults::Snapshot(folder);
    try {
      console::RunProgram(con, birdmain::Run);
    } catch (const console::ScriptEnded&) {
    }
    std::string screen;
    for (int row = 1; row <= console::kRows; ++row) screen += con.screen().RowText(row) + "\n";
    EXPECT_NE(screen.find("Disk full"), std::string::npos) << screen;
    EXPECT_EQ(faults::Snapshot(folder), before);
  };
  run({"2", "HOGAN\r", "07-04-92\r", "Hogan\r", "Ben\r", "1 Lane\r", "Town\r", "555\r", "n\r", "\r", "12.4\r", "y"});
  run({"3", "SNEAD\r", "D", "y\r"});
  ::umount(folder.c_str());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace birdmain::testing
