// Backups Birdmain takes: at the first start of each day, and before a
// packing or a new home course, each holding the files as they were.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/backups.h"
#include "tests/birdmain/birdmain_fixture.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"
#include "tests/support/scratch_folder.h"

namespace birdmain::testing {
namespace {

// Every test starts from both course files and two golfers, so there is something to back up. The
// console's clock can be set, and the names of backups follow from it.
class BirdmainBackupsTest : public BirdmainTest {
 protected:
  void SetUp() override {
    WriteCourses();
    WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), Golfer("PALMER", "Palmer", "Arnold")});
  }
  // The tests compare these names by position and count on the oldest coming first.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& backup : league::ListBackups(sc.folder())) names.push_back(backup.name);
    return names;
  }
  // A file that can't be opened gives an empty string, so a match with contents that aren't empty
  // also proves that the backup has the file. Binary mode keeps the bytes exact.
  std::string InBackup(const std::string& backup, const std::string& file) const {
    std::ifstream in(sc.folder() / league::kBackupsFolderName / backup / file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

// A name is made of the date, the time as six digits and the reason: 10:30:00 on 4 July 1992 gives
// "1992-07-04 103000 daily".
TEST_F(BirdmainBackupsTest, TheFirstStartOfEachDay) {
  const std::string golfers = sc.ReadFile(league::kGolferFileName);
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());
  EXPECT_EQ(Names(), (std::vector<std::string>{"1992-07-04 103000 daily"}));
  EXPECT_EQ(InBackup("1992-07-04 103000 daily", "LeagData.Ran"), golfers);
  EXPECT_EQ(InBackup("1992-07-04 103000 daily", "HoCseDat.Seq"), sc.ReadFile(league::kHomeCourseFileName));
  // Later the same day: none; the next day: one.
  sc.frontend().now.hour = 17;
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());
  // The day decides, not the hours gone by: 8:00 on the 5th is less than a full day after the
  // first backup, yet a new one is due.
  sc.frontend().now.day = 5;
  sc.frontend().now.hour = 8;
  sc.frontend().now.minute = 0;
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());
  EXPECT_EQ(Names(), (std::vector<std::string>{"1992-07-04 103000 daily", "1992-07-05 080000 daily"}));
}

TEST_F(BirdmainBackupsTest, AFolderWithoutDataFilesGetsNone) {
  // SetUp has already laid down data files, so the folder is emptied by making it anew.
  std::filesystem::remove_all(sc.folder());
  std::filesystem::create_directory(sc.folder());
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());
  EXPECT_FALSE(std::filesystem::exists(sc.folder() / league::kBackupsFolderName));
}

TEST_F(BirdmainBackupsTest, BeforeAPackingAndANewHomeCourse) {
  // This run uses up the daily backup, so the next one adds only the two under test.
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());  // the day's first
  const std::string golfers = sc.ReadFile(league::kGolferFileName);
  const std::string home = sc.ReadFile(league::kHomeCourseFileName);
  sc.frontend().now.hour = 11;
  sc.frontend().now.minute = 0;
  // Deletes SNEAD from the score browse, which packs the golfer file, then returns to the menu for
  // the home course screen.
  sc.Type("3");
  Line("SNEAD");
  sc.Type("D");
  Line("y");
  sc.Type("x").Press(keys::Esc);
  sc.Type("1").Type("1");
  // The answers go in the order asked: the name, then three ratings, three slopes and three pars.
  for (const char* answer : {"Brookside", "73.0", "71.0", "70.5", "130", "113", "118", "72", "71", "73"})
    Line(answer);
  Line("y");
  EXPECT_FALSE(RunBirdmain());
  const std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1], "1992-07-04 110000 golfer packing");
  EXPECT_EQ(InBackup(names[1], "LeagData.Ran"), golfers);
  // Only the ending is compared, so the test doesn't depend on the time in this name.
  EXPECT_TRUE(names[2].ends_with(" home course")) << names[2];
  EXPECT_EQ(InBackup(names[2], "HoCseDat.Seq"), home);
  // The file now differs from the copy, which shows that the backup was taken before the new
  // course was written.
  EXPECT_NE(sc.ReadFile(league::kHomeCourseFileName), home);
}

// A plain file stands where the folder of backups belongs. The packing can't have its backup, so
// the program ends with the reason and the golfer file keeps its bytes, SNEAD included.
TEST_F(BirdmainBackupsTest, AFileNamedBackupsIsNamedAndNothingChanges) {
  sc.WriteFile(league::kBackupsFolderName, "notes");
  const std::string golfers = sc.ReadFile(league::kGolferFileName);
  sc.Type("3");
  Line("SNEAD");
  sc.Type("D");
  Line("y");
  sc.Type(" ");  // the ending's own key
  EXPECT_EQ(RunBirdmain(), console::Ending::Failed("\"Backups\" in the league folder is a file, not a folder")) << sc.ScreenText();
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), golfers);
  EXPECT_EQ(sc.ReadFile(league::kBackupsFolderName), "notes");
}

// What the start shows while it pauses, before the menu.
std::string StartNotice(console::ScriptedConsole& sc) {
  std::string notice;
  sc.Check([&] { notice = sc.Row(16); }).Press(keys::Esc);
  return notice;
}

// Each pass starts on the same day. A failed backup doesn't count as that day's, so the next start
// tries again, and the last one succeeds under the usual name.
TEST_F(BirdmainBackupsTest, TheDaysBackupOnAFullDiskIsSaidAndLeavesNothingHalfWritten) {
  const faults::FolderSnapshot before = faults::Snapshot(sc.folder());
  faults::FaultyFileSystem disk;
  sc.UseFileSystem(disk);
  // Full at once, within the first file, within a later one.
  for (long room : {0L, 100L, 800L}) {
    SCOPED_TRACE(room);
    disk.Heal();
    disk.DiskFullAfter(room);
    const std::string notice = StartNotice(sc);
    EXPECT_TRUE(RunBirdmain());
    EXPECT_NE(notice.find("No backup today: Disk full"), std::string::npos) << notice;
    EXPECT_EQ(faults::Snapshot(sc.folder()), before);
    // The Backups folder itself may stay, but no partial backup in it. is_empty throws if the path
    // is missing, so this also shows that the folder was made.
    EXPECT_TRUE(std::filesystem::is_empty(sc.folder() / league::kBackupsFolderName));
  }
  // Room again: taken, and nothing is said.
  disk.Heal();
  EXPECT_EQ(StartNotice(sc).find("backup"), std::string::npos);
  EXPECT_TRUE(RunBirdmain());
  EXPECT_EQ(Names(), (std::vector<std::string>{"1992-07-04 103000 daily"}));
}

TEST_F(BirdmainBackupsTest, ABackupsLinkIsNamedAtTheStartAndNothingGoesThrough) {
  support::ScratchFolder outside("outside");
  // The link leads to a real, empty folder, so anything written through it would turn up there.
  std::filesystem::create_symlink(outside.path(), sc.folder() / league::kBackupsFolderName);
  const std::string notice = StartNotice(sc);
  EXPECT_TRUE(RunBirdmain());
  EXPECT_NE(notice.find("No backup today: \"Backups\" is a link, not Caddora's own folder"), std::string::npos)
      << notice;
  EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
}

TEST_F(BirdmainBackupsTest, TheStartClearsWhatAKilledStepLeftAndNothingElse) {
  namespace fs = std::filesystem;
  const fs::path backups = sc.folder() / league::kBackupsFolderName;
  // The dated name is that of an unfinished backup and must go with its contents; .notes.partial
  // has the same ending but no date, and must stay. Making these also makes Backups.
  fs::create_directories(backups / ".1992-07-03 090000 daily.partial");
  fs::create_directories(backups / ".notes.partial");
  fs::create_directories(sc.folder() / "Printouts");
  // Each row is a file to lay down and whether the start must remove it. A temporary copy counts
  // as the program's own by its full pattern: .LeagData.Ran.4242-1.new goes, while
  // .LeagData.Ran.x-1.new, with a letter in place of the first number, stays.
  struct {
    std::string name;
    bool cleared;
  } files[] = {
      {".LeagData.Ran.4242-1.new", true},  {".Caddora.ini.77-3.new", true},  {"LeagData.Ran.new", true},
      {"GolfDele.DAT", true},              {"TeamFILT.DAT", true},
      {"Backups/.1992-07-03 090000 daily.partial/LeagData.Ran", true},
      {"Printouts/.1992-07-03 0900 Standings.pdf.12-1.new", true},
      // The secretary's own files, however alike.
      {"notes.new", false},                {".notes.txt.12-1.new", false},     {".LeagData.Ran.new", false},
      {".LeagData.Ran.x-1.new", false},    {"Backups/.notes.partial/keep", false},
      {"Printouts/1992-07-03 0900 Standings.pdf", false},
  };
  // The folders must exist by now, as a stream doesn't create them. Without them a file would
  // never be made, and a row marked as cleared would pass without testing anything.
  for (const auto& file : files) std::ofstream(sc.folder() / file.name) << "left";
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());
  for (const auto& file : files) EXPECT_EQ(fs::exists(sc.folder() / file.name), !file.cleared) << file.name;
  EXPECT_FALSE(fs::exists(backups / ".1992-07-03 090000 daily.partial"));
}

}  // namespace
}  // namespace birdmain::testing
