// A full disk while a course is added: the orderly "Disk full" ending, and
// every file as it was. A read-only folder: a write refused back to the menu.
#include <gtest/gtest.h>

#include "birdaway/birdaway.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "course_files.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"

namespace {

namespace keys = console::keys;

// One console and folder serve every pass, so a course left behind by one pass would change what
// the next one starts from.
TEST(BirdawayFullDisk, ANewCourseLeavesNoTornTail) {
  console::ScriptedConsole sc;
  birdaway_test::WriteCourses(sc, {birdaway_test::Course("01", "Pine Hills")});
  faults::FaultyFileSystem disk;
  sc.UseFileSystem(disk);
  // None of these leaves room for the whole save, so each pass must end in the notice, whether the
  // first write fails or a later one.
  for (long room : {0L, 1L, 16L, 50L}) {
    SCOPED_TRACE(room);
    sc.Type("1").Press(keys::Enter).Type("02").Press(keys::PgDn).Type("70").Press(keys::Enter).Type("y");
    // The keys above are only queued and nothing has run yet, so this is the folder before the
    // save.
    const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
    disk.Heal();
    disk.DiskFullAfter(room);
    // No value means the program is still waiting for a key, here at the notice.
    EXPECT_EQ(sc.Run(birdaway::Run), std::nullopt);
    EXPECT_NE(sc.ScreenText().find("Disk full"), std::string::npos) << sc.ScreenText();
    disk.Heal();
    EXPECT_EQ(faults::Snapshot(sc.folder()), before);
  }
}

}  // namespace

namespace {

TEST(BirdawayReadOnly, ANewCourseIsRefusedBackToTheMenu) {
  console::ScriptedConsole sc;
  birdaway_test::WriteCourses(sc, {birdaway_test::Course("01", "Pine Hills")});
  const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
  faults::FaultyFileSystem disk;
  disk.ReadOnly(true);
  sc.UseFileSystem(disk);
  sc.Type("1").Press(keys::Enter).Type("02").Press(keys::PgDn).Type("70").Press(keys::Enter).Type("y");
  EXPECT_EQ(sc.Run(birdaway::Run), std::nullopt);
  EXPECT_NE(sc.ScreenText().find("The league folder is read-only"), std::string::npos) << sc.ScreenText();
  // The same keys with one more: x dismisses the notice, and the run then stops at the menu.
  sc.Type("1").Press(keys::Enter).Type("02").Press(keys::PgDn).Type("70").Press(keys::Enter).Type("yx");
  EXPECT_EQ(sc.Run(birdaway::Run), std::nullopt);
  EXPECT_NE(sc.ScreenText().find("A W A Y  C O U R S E  S T A T S  M E N U"), std::string::npos) << sc.ScreenText();
  // One comparison at the end covers both refused attempts.
  EXPECT_EQ(faults::Snapshot(sc.folder()), before);
}

}  // namespace
