// A full disk while a team is added or the marked teams are removed: the
// orderly "Disk full" ending, and every file as it was. A read-only folder:
// browsed, and a write refused back to the menu.
#include <gtest/gtest.h>

#include "birdteam/birdteam.h"
#include "team_folder.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"

using namespace birdteam_test;

namespace {

void ExpectFolderUnchangedWithRoomFor(console::ScriptedConsole& sc, faults::FaultyFileSystem& disk, long room) {
  SCOPED_TRACE(room);
  const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
  disk.Heal();
  disk.DiskFullAfter(room);
  EXPECT_EQ(sc.Run(birdteam::Run), std::nullopt);
  EXPECT_NE(sc.ScreenText().find("Disk full"), std::string::npos) << sc.ScreenText();
  disk.Heal();
  EXPECT_EQ(faults::Snapshot(sc.folder()), before);
}

TEST(BirdteamFullDisk, ANewTeamOrARemovalLeavesEveryFileAsItWas) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("01", "Eagles"), Team("02", "Hawks", "14", "*"), Team("03", "Condors")});
  sc.WriteFile("Inactivt.seq", "\"Old\"\r\n");
  faults::FaultyFileSystem disk;
  sc.UseFileSystem(disk);
  for (long room : {0L, 1L, 92L, 285L}) {
    sc.Type("2\r04\rOwls\r\r\r\r\r\r\r\r\ry");
    ExpectFolderUnchangedWithRoomFor(sc, disk, room);
  }
  // Room for nothing, for part of the copy, for the copy but not the log line.
  for (long room : {0L, 300L, 572L, 580L}) {
    sc.Type("6\r");
    ExpectFolderUnchangedWithRoomFor(sc, disk, room);
  }
  // More and more room, past the backup taken first, until the removal fits.
  for (long room = 600;; room += 200) {
    SCOPED_TRACE(room);
    ASSERT_LT(room, 100000);
    const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
    sc.Type("6\r");
    disk.Heal();
    disk.DiskFullAfter(room);
    sc.Run(birdteam::Run);
    disk.Heal();
    if (sc.ScreenText().find("Disk full") == std::string::npos) break;
    EXPECT_EQ(faults::Snapshot(sc.folder()), before);
  }
  EXPECT_EQ(ReadTeams(sc).size(), 2u);
}

}  // namespace

namespace {

TEST(BirdteamReadOnly, TeamsAreBrowsedAndANewTeamIsRefusedBackToTheMenu) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("01", "Eagles"), Team("02", "Hawks")});
  const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
  faults::FaultyFileSystem disk;
  disk.ReadOnly(true);
  sc.UseFileSystem(disk);
  sc.Type("3").Type("01\r");
  EXPECT_EQ(sc.Run(birdteam::Run), std::nullopt);
  EXPECT_NE(sc.ScreenText().find("Eagles"), std::string::npos) << sc.ScreenText();
  sc.Type("2\r04\rOwls\r\r\r\r\r\r\r\r\ry");
  EXPECT_EQ(sc.Run(birdteam::Run), std::nullopt);
  EXPECT_NE(sc.ScreenText().find("The league folder is read-only"), std::string::npos) << sc.ScreenText();
  sc.Type("2\r04\rOwls\r\r\r\r\r\r\r\r\ryx");
  EXPECT_EQ(sc.Run(birdteam::Run), std::nullopt);
  EXPECT_NE(sc.ScreenText().find("T E A M  D A T A  R E C O R D S  M E N U"), std::string::npos) << sc.ScreenText();
  EXPECT_EQ(faults::Snapshot(sc.folder()), before);
}

}  // namespace
