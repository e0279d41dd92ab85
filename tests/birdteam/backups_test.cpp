// Backups Birdteam takes: the day's first, and before removing teams and
// before a new league configuration, each holding the files as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "league/backups.h"
#include "team_folder.h"

using namespace birdteam_test;

namespace {

std::string InBackup(const league::BackupInfo& backup, const char* file) {
  std::ifstream in(backup.folder / file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(BirdteamBackups, BeforeRemovingTeamsAndBeforeANewConfiguration) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("01", "Eagles"), Team("02", "Hawks", "14", "*")});
  sc.WriteFile("Configur.Dat", "\"Old League\",4,2,1,10,\"4/1/92\",\"Mondays\"\r\n");
  const std::string teams = sc.ReadFile("TeamData.Ran");
  const std::string config = sc.ReadFile("Configur.Dat");
  sc.Type("6\r ");
  sc.Type("11").Type("y\rKTB Men's League\r\r 8\r4\r3\r16\r\r\rY").Type("4").Press(console::keys::Esc);
  EXPECT_TRUE(sc.Run(birdteam::Run));
  const std::vector<league::BackupInfo> backups = league::ListBackups(sc.folder());
  // Birdteam as the day's first program takes the day's backup too.
  ASSERT_EQ(backups.size(), 3u);
  EXPECT_EQ(backups[0].name, "1992-07-04 103000 daily");
  EXPECT_EQ(backups[1].name, "1992-07-04 103000 league configuration");
  EXPECT_EQ(backups[2].name, "1992-07-04 103000 team removal");
  EXPECT_EQ(backups[2].teams, 2);
  EXPECT_EQ(InBackup(backups[2], "TeamData.Ran"), teams);
  EXPECT_EQ(InBackup(backups[1], "Configur.Dat"), config);
  EXPECT_EQ(ReadTeams(sc).size(), 1u);
}

}  // namespace
