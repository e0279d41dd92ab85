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

  // A new golfer is refused before its form is typed; a key, and the menu is back.
  sc.Type("2");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(ScreenHas("The league folder is read-only")) << sc.ScreenText();
  EXPECT_FALSE(ScreenHas("KeyName:")) << sc.ScreenText();
  sc.Type("2").Type("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(ScreenHas("8 - <X>it Program.")) << sc.ScreenText();

  // A new score is refused before its questions; a key, and the browse goes on.
  auto newScore = [&] {
    sc.Type("3");
    Line("SN");
    sc.Type("A");
  };
  newScore();
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(ScreenHas("The league folder is read-only")) << sc.ScreenText();
  EXPECT_FALSE(ScreenHas("Tees used for following scores")) << sc.ScreenText();
  newScore();
  sc.Type("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(ScreenHas("<A> = Add Scores")) << sc.ScreenText();
  EXPECT_TRUE(ScreenHas("LAST NAME: SNEAD")) << sc.ScreenText();

  // Esc ends the program as ever.
  sc.Type("2").Type("x").Press(keys::Esc);
  EXPECT_EQ(RunBirdmain(), console::Ending::Exit());
  EXPECT_EQ(faults::Snapshot(sc.folder()), before);
}

}  // namespace
}  // namespace birdmain::testing
