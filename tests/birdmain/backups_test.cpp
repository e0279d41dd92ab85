// Backups Birdmain takes: at the first start of each day, and before a
// packing or a new home course, each holding the files as they were.
#include <fstream>
#include <sstream>

#include "league/backups.h"
#include "tests/birdmain/birdmain_fixture.h"

namespace birdmain::testing {
namespace {

class BirdmainBackupsTest : public BirdmainTest {
 protected:
  void SetUp() override {
    WriteCourses();
    WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), Golfer("PALMER", "Palmer", "Arnold")});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& backup : league::ListBackups(sc.folder())) names.push_back(backup.name);
    return names;
  }
  std::string InBackup(const std::string& backup, const std::string& file) const {
    std::ifstream in(sc.folder() / league::kBackupsFolderName / backup / file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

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
  sc.frontend().now.day = 5;
  sc.frontend().now.hour = 8;
  sc.frontend().now.minute = 0;
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());
  EXPECT_EQ(Names(), (std::vector<std::string>{"1992-07-04 103000 daily", "1992-07-05 080000 daily"}));
}

TEST_F(BirdmainBackupsTest, AFolderWithoutDataFilesGetsNone) {
  std::filesystem::remove_all(sc.folder());
  std::filesystem::create_directory(sc.folder());
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());
  EXPECT_FALSE(std::filesystem::exists(sc.folder() / league::kBackupsFolderName));
}

TEST_F(BirdmainBackupsTest, BeforeAPackingAndANewHomeCourse) {
  sc.Press(keys::Esc);
  EXPECT_TRUE(RunBirdmain());  // the day's first
  const std::string golfers = sc.ReadFile(league::kGolferFileName);
  const std::string home = sc.ReadFile(league::kHomeCourseFileName);
  sc.frontend().now.hour = 11;
  sc.frontend().now.minute = 0;
  sc.Type("3");
  Line("SNEAD");
  sc.Type("D");
  Line("y");
  sc.Type("x").Press(keys::Esc);
  sc.Type("1").Type("1");
  for (const char* answer : {"Brookside", "73.0", "71.0", "70.5", "130", "113", "118", "72", "71", "73"})
    Line(answer);
  Line("y");
  EXPECT_FALSE(RunBirdmain());
  const std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1], "1992-07-04 110000 golfer packing");
  EXPECT_EQ(InBackup(names[1], "LeagData.Ran"), golfers);
  EXPECT_TRUE(names[2].ends_with(" home course")) << names[2];
  EXPECT_EQ(InBackup(names[2], "HoCseDat.Seq"), home);
  EXPECT_NE(sc.ReadFile(league::kHomeCourseFileName), home);
}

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

}  // namespace
}  // namespace birdmain::testing
