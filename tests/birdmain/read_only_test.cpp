// A read-only league folder: the golfers are still browsed; what needs a
// write says so and goes back to the menu instead of ending the program.
#include "tests/birdmain/birdmain_fixture.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"

namespace birdmain::testing {
namespace {

TEST_F(BirdmainTest, AReadOnlyFolderIsBrowsedAndAWriteIsRefused) {
  WriteCourses();
  WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), Golfer("PALMER", "Palmer", "Arnold")});
  const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
  faults::FaultyFileSystem disk;
  disk.ReadOnly(true);
  sc.UseFileSystem(disk);

  sc.Type("4");
  Line("SN");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(ScreenHas("Snead")) << sc.ScreenText();

  auto newGolfer = [&] {
    sc.Type("2");
    for (const char* field : {"HOGAN", "07-04-92", "Hogan", "Ben", "12 Fairway Dr", "Fort Worth, TX", "555-0199"})
      Line(field);
    Line("n").Line("").Line("12.4");
    sc.Type("y");
  };
  newGolfer();
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(ScreenHas("The league folder is read-only")) << sc.ScreenText();
  // A key, and the menu is back; Esc ends the program as ever.
  newGolfer();
  sc.Type("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(ScreenHas("8 - <X>it Program.")) << sc.ScreenText();
  newGolfer();
  sc.Type("x").Press(keys::Esc);
  EXPECT_EQ(RunBirdmain(), console::Ending::Exit());
  EXPECT_EQ(faults::Snapshot(sc.folder()), before);
}

}  // namespace
}  // namespace birdmain::testing
