// Deleting golfers: the question, the packed file in KeyName order, the
// archive, and a packing interrupted at any moment losing no golfer.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "birdmain/golfer_packing.h"
#include "console/failure.h"
#include "league/record_bytes.h"
#include "tests/birdmain/birdmain_fixture.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/step_cuts.h"

namespace birdmain::testing {
namespace {

namespace fs = std::filesystem;

// The archive line of a golfer: five quoted fields at full width.
std::string ArchiveLine(const league::GolferRecord& g) {
  auto q = [](const std::string& text, int width) { return "\"" + league::Fit(text, width) + "\""; };
  namespace w = league::golfer_width;
  return q(g.KeyName, w::KeyName) + "," + q(g.StreetAddress, w::StreetAddress) + "," +
         q(g.CityStateZip, w::CityStateZip) + "," + q(g.Phone, w::Phone) + "," +
         q(g.ScoreCount, w::ScoreCount) + "\r\n";
}

std::string FileOf(const std::vector<league::GolferRecord>& golfers) {
  std::string bytes;
  for (const auto& g : golfers) bytes += g.Encode();
  return bytes;
}

class DeleteGolferTest : public BirdmainTest {
 protected:
  void SetUp() override { WriteCourses(); }
  // From the score browse: the golfer, "D" and the answer.
  void Delete(const std::string& key, const std::string& answer = "y") {
    sc.Type("3");
    Line(key);
    sc.Type("D");
    Line(answer);
  }
  bool NoLeftovers() {
    return !sc.files().Exists(kPackedFileName) && !sc.files().Exists(kOldGolferFileName);
  }
};

TEST_F(DeleteGolferTest, DeletingTheOnlyGolfer) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 88, 95, 91}, 70, 113);
  WriteGolfers({palmer});
  sc.Type("3");
  Line("P");
  sc.Type("D");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, "   D E L E T E  S C O R E  R E C O R D S   "));
  EXPECT_EQ(At(10, 3, "Are you sure you want to delete the record of Arnold    Palmer?"),
            "Are you sure you want to delete the record of Arnold    Palmer?");

  Delete("P");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(23, "Press any key to continue..."));
  EXPECT_EQ(At(6, 20, "Checking Record Number: 1 "), "Checking Record Number: 1 ");
  EXPECT_EQ(At(8, 20, "Putting 1 records in DELETED.seq"), "Putting 1 records in DELETED.seq");
  EXPECT_EQ(At(10, 20, "LeagData.Ran now contains 0 records"), "LeagData.Ran now contains 0 records");
  EXPECT_TRUE(RowHas(18, "There are no records in the data file"));
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), "");
  EXPECT_EQ(sc.ReadFile(kDeletedArchiveName), ArchiveLine(palmer));
  EXPECT_EQ(ArchiveLine(palmer).substr(0, 20), "\"PALMER         \",\"1");
  EXPECT_TRUE(NoLeftovers());

  Delete("P");
  sc.Type("x");  // after the packing: the prompt, and with no golfers the menu
  Line("1");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(4, "There are currently 0 records in the file"));
}

TEST_F(DeleteGolferTest, AnythingButYesKeepsTheGolfer) {
  WriteGolfers({Golfer("PALMER", "Palmer", "Arnold")});
  const std::string before = sc.ReadFile(league::kGolferFileName);
  for (const char* answer : {"n", "", "yes"}) {
    Delete("P", answer);
    EXPECT_FALSE(RunBirdmain());
    EXPECT_TRUE(RowHas(4, "Enter the first characters of Key Name")) << answer;  // the prompt
    EXPECT_EQ(sc.ReadFile(league::kGolferFileName), before);
    EXPECT_FALSE(sc.files().Exists(kDeletedArchiveName));
  }
}

TEST_F(DeleteGolferTest, ThePackedFileIsInKeyOrderAndTheArchiveOnlyGrows) {
  const std::vector<league::GolferRecord> golfers = {
      Golfer("SNEAD", "Snead", "Sam"), Golfer("HOGAN", "Hogan", "Ben"), Golfer("PALMER", "Palmer", "Arnold"),
      Golfer("NELSON", "Nelson", "Byron"), Golfer("JONES", "Jones", "Bobby")};
  WriteGolfers(golfers);
  sc.WriteFile(kDeletedArchiveName, "\"EARLIER\",\"x\",\"y\",\"z\",\" 3 \"\r\n");
  Delete("NEL");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(10, 20, "LeagData.Ran now contains 4 records"), "LeagData.Ran now contains 4 records");
  EXPECT_EQ(At(6, 20, "Checking Record Number: 5 "), "Checking Record Number: 5 ");
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), FileOf({golfers[1], golfers[4], golfers[2], golfers[0]}));

  Delete("SNEAD");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), FileOf({golfers[1], golfers[4], golfers[2]}));
  EXPECT_EQ(sc.ReadFile(kDeletedArchiveName),
            "\"EARLIER\",\"x\",\"y\",\"z\",\" 3 \"\r\n" + ArchiveLine(golfers[3]) + ArchiveLine(golfers[0]));
  EXPECT_TRUE(RowHas(18, "3 records have been sorted and Indexed"));
  EXPECT_TRUE(NoLeftovers());
}

TEST_F(DeleteGolferTest, FromThePersonnelBrowseTheFirstGolferShowsNext) {
  WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), Golfer("HOGAN", "Hogan", "Ben"), Golfer("PALMER", "Palmer", "Arnold")});
  sc.Type("4");
  Line("S");
  sc.Type("D");
  Line("Y");
  sc.Type("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(4, 3, "Last Name: HOGAN"), "Last Name: HOGAN");
  EXPECT_EQ(At(4, 61, "Record #: 1 of 2 "), "Record #: 1 of 2 ");
  EXPECT_TRUE(RowHas(2, " B R O W S E  P E R S O N N E L  D A T A "));
  sc.Type("4");
  Line("P");
  sc.Type("D");
  Line("N");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(4, 3, "Last Name: PALMER"), "Last Name: PALMER");  // declined: the same golfer
}

TEST_F(DeleteGolferTest, LeftoversOfAnInterruptedRunDoNotBlockThePacking) {
  const std::vector<league::GolferRecord> golfers = {Golfer("SNEAD", "Snead", "Sam"), Golfer("HOGAN", "Hogan", "Ben")};
  WriteGolfers(golfers);
  sc.WriteFile(kPackedFileName, std::string(500, 'x'));  // a partial copy, torn record and all
  sc.WriteFile(kOldGolferFileName, FileOf(golfers));
  Delete("SNEAD");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), FileOf({golfers[1]}));
  EXPECT_TRUE(NoLeftovers());
}

// A record marked deleted by an earlier, interrupted run goes with this one.
TEST_F(DeleteGolferTest, AMarkedRecordIsArchivedToo) {
  league::GolferRecord marked = Golfer("HOGAN", "Hogan", "Ben", "*");
  WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), marked, Golfer("PALMER", "Palmer", "Arnold")});
  Delete("SNEAD");
  EXPECT_FALSE(RunBirdmain());
  auto left = ReadGolfers();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].KeyName, "PALMER         ");
  EXPECT_EQ(sc.ReadFile(kDeletedArchiveName), ArchiveLine(marked) + ArchiveLine(Golfer("SNEAD", "Snead", "Sam")));
}

// Every golfer of the file is either in the old file whole or in the packed
// file whole (without the one deleted); no record keeps a mark.
void ExpectWhole(const std::string& bytes, const std::string& before, const std::string& packed) {
  EXPECT_TRUE(bytes == before || bytes == packed)
      << "LeagData.Ran holds " << bytes.size() / league::kGolferRecordLength << " records";
}

TEST_F(DeleteGolferTest, AFailureAtAnyStepLeavesAWholeFileAndTheNextPackingWorks) {
  const std::vector<league::GolferRecord> golfers = {
      Golfer("SNEAD", "Snead", "Sam"), Golfer("HOGAN", "Hogan", "Ben"), Golfer("PALMER", "Palmer", "Arnold")};
  const std::string before = FileOf(golfers);
  const std::string packed = FileOf({golfers[1], golfers[2]});
  const std::string repacked = FileOf({golfers[2]});
  // Each call of the run that changes the disk fails in turn, as on a full
  // disk, until a run meets none.
  faults::FaultyFileSystem disk;
  sc.UseFileSystem(disk);
  int step = 1;
  for (;; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 100);
    disk.Heal();
    WriteGolfers(golfers);
    if (sc.files().Exists(kDeletedArchiveName)) sc.files().Delete(kDeletedArchiveName);
    disk.FailAtStep(step);
    Delete("SNEAD");
    auto ending = RunBirdmain();
    if (!disk.FaultHappened()) break;
    EXPECT_EQ(ending, std::nullopt);  // "Disk full", waiting for the key
    // Only a failed sync of the folder itself goes unsaid.
    EXPECT_TRUE(ScreenHas("Disk full") || ScreenHas("Press any key to continue..."));
    disk.Heal();
    // No partial copy is left to fill the disk.
    EXPECT_FALSE(sc.files().Exists(kPackedFileName));
    const std::string after = sc.ReadFile(league::kGolferFileName);
    ExpectWhole(after, before, packed);

    // The next start sees every golfer and the next packing completes.
    const bool packedAlready = after == packed;
    Delete(packedAlready ? "HOGAN" : "SNEAD");
    if (!packedAlready) {
      sc.Type("x");
      Line("HOGAN");
      sc.Type("D");
      Line("Y");
    }
    EXPECT_FALSE(RunBirdmain());
    EXPECT_EQ(sc.ReadFile(league::kGolferFileName), repacked);
    EXPECT_TRUE(NoLeftovers());
  }
  std::printf("packing: each of %d file calls failed in turn\n", step - 1);
  EXPECT_GT(step, 5);
}

// The golfer file and the archive change together: never the golfer archived
// and still in the file, nor a torn archive line.
TEST_F(DeleteGolferTest, CutAtAnyCallTheNextStartFinishesOrUndoesTheWholePacking) {
  WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), Golfer("HOGAN", "Hogan", "Ben"), Golfer("PALMER", "Palmer", "Arnold")});
  sc.WriteFile(kDeletedArchiveName, "\"EARLIER\",\"x\",\"y\",\"z\",\" 3 \"\r\n");
  faults::FaultyFileSystem disk;
  faults::CutProgramAtEveryCall(
      sc, disk,
      [&] {
        Delete("SNEAD");
        RunBirdmain();
      },
      "golfer packing");
}

// Real packings of a large file, the program killed at many different moments.
TEST_F(DeleteGolferTest, KilledAtAnyMomentNoGolferIsLost) {
  std::vector<league::GolferRecord> golfers;
  for (int i = 0; i < 3000; ++i) {
    league::GolferRecord g = Golfer("G" + std::to_string(100000 + (i * 7919) % 3000), "Last", "First");
    PostScores(g, {80 + i % 20, 90, 85, 88, 92}, 70, 113);
    golfers.push_back(g);
  }
  const std::string before = FileOf(golfers);
  std::vector<league::GolferRecord> sorted = golfers;
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.KeyName < b.KeyName; });
  const std::string deletedKey = "G101500";
  std::erase_if(sorted, [&](auto& g) { return league::TrimRight(g.KeyName) == deletedKey; });
  const std::string packed = FileOf(sorted);

  const fs::path folder = sc.folder() / "killed";
  // One packing in a child process of its own, on the folder.
  auto runChild = [&]() -> pid_t {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    console::ScriptedFrontend frontend;
    console::MemoryPrinter printer;
    console::Files files(folder);
    console::Console con(frontend, files, printer);
    for (const char* key : {"3", "G101500\r", "D", "Y\r", "x", "\r"})
      for (char c : std::string(key)) frontend.keys.push_back({std::string(1, c)});
    frontend.keys.push_back({keys::Esc});
    try {
      console::RunProgram(con, birdmain::Run);
    } catch (...) {
    }
    ::_exit(0);
  };
  auto freshFolder = [&] {
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const char* name : {league::kHomeCourseFileName, league::kCurrentAwayCourseFileName})
      fs::copy_file(sc.files().Resolve(name), folder / name);
    std::FILE* f = std::fopen((folder / league::kGolferFileName).c_str(), "wb");
    std::fwrite(before.data(), 1, before.size(), f);
    std::fclose(f);
  };
  auto read = [&](const char* name) {
    std::string bytes;
    std::FILE* f = std::fopen((folder / name).c_str(), "rb");
    if (!f) return bytes;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
  };

  // How long a whole run takes, to spread the kills over it.
  freshFolder();
  auto start = std::chrono::steady_clock::now();
  pid_t pid = runChild();
  int status = 0;
  ::waitpid(pid, &status, 0);
  const auto whole = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(read(league::kGolferFileName), packed);

  // Kills spread over the run, then later and later until one comes after
  // the packing: every moment on the way leaves one whole file or the other.
  int sawOld = 0, sawPacked = 0;
  constexpr int kKills = 40, kMostKills = 120;
  for (int i = 0; i < kMostKills && (i < kKills || sawPacked == 0); ++i) {
    freshFolder();
    pid = runChild();
    std::this_thread::sleep_for(whole * i / kKills);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    const std::string after = read(league::kGolferFileName);
    ExpectWhole(after, before, packed);
    (after == before ? sawOld : sawPacked) += 1;

    // The next start works and finds every golfer.
    console::ScriptedFrontend frontend;
    console::MemoryPrinter printer;
    console::Files files(folder);
    console::Console con(frontend, files, printer);
    frontend.keys.push_back({keys::Esc});
    EXPECT_EQ(console::RunProgram(con, birdmain::Run), console::Ending::Exit());
  }
  std::printf("killed %d times: %d old files, %d packed\n", sawOld + sawPacked, sawOld, sawPacked);
  EXPECT_GT(sawPacked, 0);
}

}  // namespace
}  // namespace birdmain::testing
