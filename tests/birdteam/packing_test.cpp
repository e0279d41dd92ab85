#include <gtest/gtest.h>

#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "team_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdteam_test;

namespace {

const char* const kEarlierLog = "\"Old\",\"09\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"*\"\r\n";

// Main menu 6, Enter; the result screen waits for a key.
void Pack(console::ScriptedConsole& sc) {
  sc.Type("6\r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_FALSE(sc.files().Exists("TeamFILT.DAT"));
  EXPECT_FALSE(sc.files().Exists("TeamBOOK.BAK"));
  EXPECT_TRUE(ShowsCentered(sc, 23, "Press any key to continue..."));
}

std::vector<std::string> Numbers(const console::ScriptedConsole& sc) {
  std::vector<std::string> numbers;
  for (const auto& team : ReadTeams(sc)) numbers.push_back(team.TeamNumber);
  return numbers;
}

}  // namespace

TEST(BirdteamPacking, MarkedTeamsGoToTheLogAndTheRestArePackedInOrder) {
  console::ScriptedConsole sc;
  league::TeamRecord marked = Team("02", "Hawks", "14", "*");
  marked.LastMatchNumber = "3";
  WriteTeams(sc, {Team("03", "Condors"), marked, Team("01", "Eagles")});
  sc.WriteFile("Inactivt.seq", kEarlierLog);
  Pack(sc);
  EXPECT_EQ(Numbers(sc), (std::vector<std::string>{"01 ", "03 "}));
  EXPECT_EQ(sc.ReadFile("Inactivt.seq"),
            std::string(kEarlierLog) +
                "\"Hawks\",\"02\",\"H Player 1\",\"H Player 2\",\"H Player 3\",\"H Player 4\",\"H Player 5\","
                "\"H Player 6\",\"H Player 7\",\"H Player 8\",\"3\",\"\",\"\",\"\",\"14\",\"*\"\r\n");
  EXPECT_TRUE(ShowsAt(sc, 8, 20, "Putting 1 records in Inactivt.seq"));
  EXPECT_TRUE(ShowsAt(sc, 10, 20, "TeamData.Ran now contains 2 records"));
  EXPECT_TRUE(ShowsAt(sc, 18, 12, " 2 records in TeamData.Ran have been sorted and indexed"));

  // The indexes are rebuilt: the menu counts two teams and browses them.
  sc.Type("6\r 301\r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 4, 7, "    Record Number: 1 of 2 "));
}

TEST(BirdteamPacking, WithNoTeamMarkedEveryTeamIsKept) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("02", "Hawks"), Team("01", "Eagles")});
  sc.WriteFile("Inactivt.seq", kEarlierLog);
  Pack(sc);
  EXPECT_EQ(Numbers(sc), (std::vector<std::string>{"01 ", "02 "}));
  EXPECT_EQ(sc.ReadFile("Inactivt.seq"), kEarlierLog);
  EXPECT_TRUE(ShowsAt(sc, 8, 20, "Putting 0 records in Inactivt.seq"));
  EXPECT_TRUE(ShowsAt(sc, 10, 20, "TeamData.Ran now contains 2 records"));
}

TEST(BirdteamPacking, WithNoTeamsTheSwapStillLeavesAnEmptyFile) {
  console::ScriptedConsole sc;
  Pack(sc);
  EXPECT_TRUE(sc.files().Exists("TeamData.Ran"));
  EXPECT_EQ(sc.ReadFile("TeamData.Ran"), "");
  EXPECT_TRUE(ShowsAt(sc, 10, 20, "TeamData.Ran now contains 0 records"));
  EXPECT_TRUE(ShowsCentered(sc, 18, "There are no records in the TeamData.Ran file"));
}

TEST(BirdteamPacking, FilesLeftByAnInterruptedRunNeitherBlockNorLeak) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("01", "Eagles"), Team("02", "Hawks", "", "*")});
  sc.WriteFile("TeamFILT.DAT", TeamBytes({Team("77", "Stale"), Team("88", "Stale")}));
  sc.WriteFile("TeamBOOK.BAK", TeamBytes({Team("99", "Old")}));
  Pack(sc);
  EXPECT_EQ(Numbers(sc), (std::vector<std::string>{"01 "}));
}

TEST(BirdteamPacking, EscOnTheFirstScreenChangesNothing) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("01", "Eagles", "", "*")});
  const std::string before = sc.ReadFile("TeamData.Ran");
  sc.Type("6x").Press(keys::Esc).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit());
  EXPECT_EQ(sc.ReadFile("TeamData.Ran"), before);
  EXPECT_FALSE(sc.files().Exists("Inactivt.seq"));
  EXPECT_FALSE(sc.files().Exists("TeamFILT.DAT"));
}
