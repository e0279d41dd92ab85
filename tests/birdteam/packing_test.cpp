/*
 * Packs the team file from the main menu and checks that teams marked "*" move from TeamData.Ran
 * to the log Inactivt.seq while the others stay, in number order. Most tests run the program in
 * this process on a scripted console and then read the folder back. The kill test forks a child
 * for each run, because SIGKILL ends a whole process, and then looks at the files the child left.
 * A packing that reaches its end must leave neither TeamFILT.DAT nor TeamBOOK.BAK behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "tests/faults/step_cuts.h"
#include "team_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdteam_test;

namespace {

// A log line from before the run. Packing must add after it, so these bytes are expected unchanged
// at the front of the log.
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
  // Written in the order 03, 02, 01, so the expected 01, 03 shows that packing sorts as well as
  // removes.
  WriteTeams(sc, {Team("03", "Condors"), marked, Team("01", "Eagles")});
  sc.WriteFile("Inactivt.seq", kEarlierLog);
  Pack(sc);
  EXPECT_EQ(Numbers(sc), (std::vector<std::string>{"01 ", "03 "}));
  // The log takes the name before the number and drops the padding of the fields: "02" and not "02
  // ", and "" for a blank figure.
  EXPECT_EQ(sc.ReadFile("Inactivt.seq"),
            std::string(kEarlierLog) +
                "\"Hawks\",\"02\",\"H Player 1\",\"H Player 2\",\"H Player 3\",\"H Player 4\",\"H Player 5\","
                "\"H Player 6\",\"H Player 7\",\"H Player 8\",\"3\",\"\",\"\",\"\",\"14\",\"*\"\r\n");
  EXPECT_TRUE(ShowsAt(sc, 8, 20, "Putting 1 records in Inactivt.seq"));
  EXPECT_TRUE(ShowsAt(sc, 10, 20, "TeamData.Ran now contains 2 records"));
  EXPECT_TRUE(ShowsAt(sc, 18, 12, " 2 records in TeamData.Ran have been sorted and indexed"));

  // The indexes are rebuilt: the menu counts two teams and browses them.
  sc.Type("6\r 301\r");
  // The keys pack a second time, leave the result screen with the space, then open the browse with
  // 3 and answer it with 01.
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 4, 7, "    Record Number: 1 of 2 "));
}

// The team file and the log change together: never a team logged as
// removed and still in the file, nor a torn log line.
TEST(BirdteamPacking, CutAtAnyCallTheNextStartFinishesOrUndoesTheWholeRemoval) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("03", "Condors"), Team("02", "Hawks", "14", "*"), Team("01", "Eagles")});
  sc.WriteFile("Inactivt.seq", kEarlierLog);
  faults::FaultyFileSystem disk;
  faults::CutProgramAtEveryCall(
      sc, disk,
      [&] {
        // Pack is not used here, since its expectations hold for a run that gets to the result
        // screen, which a cut run may not do.
        sc.Type("6\r");
        sc.Run(birdteam::Run);
      },
      "team packing");
}

TEST(BirdteamPacking, WithNoTeamMarkedEveryTeamIsKept) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("02", "Hawks"), Team("01", "Eagles")});
  sc.WriteFile("Inactivt.seq", kEarlierLog);
  Pack(sc);
  // Even with nothing to remove the file is rewritten: 02, 01 becomes 01, 02.
  EXPECT_EQ(Numbers(sc), (std::vector<std::string>{"01 ", "02 "}));
  EXPECT_EQ(sc.ReadFile("Inactivt.seq"), kEarlierLog);
  EXPECT_TRUE(ShowsAt(sc, 8, 20, "Putting 0 records in Inactivt.seq"));
  EXPECT_TRUE(ShowsAt(sc, 10, 20, "TeamData.Ran now contains 2 records"));
}

TEST(BirdteamPacking, WithNoTeamsTheSwapStillLeavesAnEmptyFile) {
  console::ScriptedConsole sc;
  // No team file is written first, so the empty one found afterwards comes from the run itself.
  Pack(sc);
  EXPECT_TRUE(sc.files().Exists("TeamData.Ran"));
  EXPECT_EQ(sc.ReadFile("TeamData.Ran"), "");
  EXPECT_TRUE(ShowsAt(sc, 10, 20, "TeamData.Ran now contains 0 records"));
  EXPECT_TRUE(ShowsCentered(sc, 18, "There are no records in the TeamData.Ran file"));
}

TEST(BirdteamPacking, FilesLeftByAnInterruptedRunNeitherBlockNorLeak) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("01", "Eagles"), Team("02", "Hawks", "", "*")});
  // Teams 77 and 88 would turn up in the packed file if the run added to this leftover and did not
  // start it afresh.
  sc.WriteFile("TeamFILT.DAT", TeamBytes({Team("77", "Stale"), Team("88", "Stale")}));
  sc.WriteFile("TeamBOOK.BAK", TeamBytes({Team("99", "Old")}));
  Pack(sc);
  EXPECT_EQ(Numbers(sc), (std::vector<std::string>{"01 "}));
}

TEST(BirdteamPacking, EscOnTheFirstScreenChangesNothing) {
  console::ScriptedConsole sc;
  // The team is marked, so a packing that went ahead in spite of Esc would change the file and
  // create the log.
  WriteTeams(sc, {Team("01", "Eagles", "", "*")});
  const std::string before = sc.ReadFile("TeamData.Ran");
  // x is neither Enter nor Esc and starts nothing; the first Esc leaves the packing screen, the
  // second the main menu.
  sc.Type("6x").Press(keys::Esc).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit());
  EXPECT_EQ(sc.ReadFile("TeamData.Ran"), before);
  EXPECT_FALSE(sc.files().Exists("Inactivt.seq"));
  EXPECT_FALSE(sc.files().Exists("TeamFILT.DAT"));
}

namespace {

// A packing run of Birdteam on a folder, in a child process of its own.
pid_t PackInChild(const std::filesystem::path& folder) {
  // The parent returns at once with the child's pid. The child never returns from this function:
  // it leaves through _exit, which skips the exit handlers and buffers inherited from the test
  // program.
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  console::ScriptedFrontend frontend;
  console::MemoryPrinter printer;
  console::Files files(folder);
  console::Console con(frontend, files, printer);
  for (const std::string& key : {std::string("6"), keys::Enter, std::string(" "), keys::Esc})
    frontend.keys.push_back({key});
  // An exception let out here would unwind into the test framework inside the child and carry on
  // there as a second test run.
  try {
    console::RunProgram(con, birdteam::Run);
  } catch (...) {
  }
  ::_exit(0);
}

// A missing file reads as an empty string, which matches neither expected content in the kill
// test, so a vanished team file fails there too.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace

TEST(BirdteamPacking, KilledAtAnyMomentTheTeamFileIsWholeAndTheNextPackingFinishes) {
  namespace fs = std::filesystem;
  std::vector<league::TeamRecord> all, kept;
  // Counts down so that the file starts in reverse order and packing has to sort it. 1000 + n
  // without its first digit pads the number: 7 gives "1007", then "007". Each third team is
  // marked, which leaves 666 of 999, and inserting at the front puts those in rising order.
  for (int n = 999; n >= 1; --n) {
    std::string number = std::to_string(1000 + n).substr(1);
    league::TeamRecord team = Team(number, "Team " + number, "", n % 3 == 0 ? "*" : " ");
    all.push_back(team);
    if (n % 3 != 0) kept.insert(kept.begin(), team);
  }
  const std::string before = TeamBytes(all), packed = TeamBytes(kept);
  console::ScriptedConsole sc;
  const fs::path folder = sc.folder() / "killed";
  auto freshFolder = [&] {
    fs::remove_all(folder);
    fs::create_directory(folder);
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before a child starts.
    std::ofstream(folder / "TeamData.Ran", std::ios::binary) << before;
  };
  auto packToEnd = [&] {
    int status = 0;
    ::waitpid(PackInChild(folder), &status, 0);
  };

  freshFolder();
  auto start = std::chrono::steady_clock::now();
  packToEnd();
  // The length of one undisturbed packing, from fork to exit, by which the kills below are spread.
  const auto whole = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(FileBytes(folder / "TeamData.Ran"), packed);

  int sawOld = 0, sawPacked = 0;
  constexpr int kKills = 30, kMostKills = 90;
  // At least 30 kills, then more, up to 90, until one has come late enough to find the packed
  // file.
  for (int i = 0; i < kMostKills && (i < kKills || sawPacked == 0); ++i) {
    freshFolder();
    pid_t pid = PackInChild(folder);
    // The wait grows by a thirtieth of a whole run: none for i = 0, half a run for i = 15, one and
    // a half for i = 45. A child that has already finished keeps its pid until waitpid below, so
    // the kill cannot hit another process.
    std::this_thread::sleep_for(whole * i / kKills);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const std::string after = FileBytes(folder / "TeamData.Ran");
    ASSERT_TRUE(after == before || after == packed) << "a torn team file of " << after.size() << " bytes";
    (after == before ? sawOld : sawPacked) += 1;
    // Whatever the kill left behind, the next packing runs to the same end.
    packToEnd();
    ASSERT_EQ(FileBytes(folder / "TeamData.Ran"), packed);
    EXPECT_FALSE(fs::exists(folder / "TeamFILT.DAT"));
    EXPECT_FALSE(fs::exists(folder / "TeamBOOK.BAK"));
  }
  std::printf("killed %d times: %d old files, %d packed\n", sawOld + sawPacked, sawOld, sawPacked);
  // Without a kill that landed after the swap, the loop would have tested the old file alone.
  EXPECT_GT(sawPacked, 0);
}
