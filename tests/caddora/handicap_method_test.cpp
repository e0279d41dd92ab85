// Changing a league's handicap method: a copy of the golfer file first,
// then every stored index worked out again, and only the indexes change.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/files.h"
#include "console/folder_lock.h"
#include "console/record_journal.h"
#include "league/backups.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"
#include "tests/caddora/run_caddora.h"
#include "tests/support/golfers.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using league::GolferRecord;

// Reads in binary so that record bytes compare exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Makes a record whose rounds share one date and a rating of 70.0, so a score's differential is
// easy to work out: 88 gives 18.
GolferRecord Golfer(const std::string& key, const std::vector<int>& scores) {
  GolferRecord g = support::RecordOf(
      {.key = key, .last = key, .scores = scores, .rounds = {.firstDate = 3032, .dateStep = 0, .rating = 70.0f}});
  // The classic index has to be stored in the record, because the tests compare the file with
  // these bytes after a change to WHS and back.
  g.HandicapIndex = league::ClassicHandicapMethod().ComputeIndex(g).HandicapIndex;
  return g;
}

// Each test writes a golfer file into a scratch league folder, runs the handicap-method command on
// it and then reads the files back. What counts is as much what stays untouched as what changes:
// the golfer file, the Backups folder and Caddora.ini.
class HandicapMethodCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.path();
    fs::create_directories(folder_);
  }
  // Puts the league folder and the command name ahead of the given words. With no words the
  // command only reports the method in use.
  CaddoraResult Run(std::vector<std::string> words) {
    words.insert(words.begin(), {"--league", folder_.string(), "handicap-method"});
    return RunCaddora(words);
  }
  support::ScratchFolder scratch_{"handicap-method"};
  fs::path folder_;
};

TEST_F(HandicapMethodCommand, ChangesTheMethodAndEveryIndexAfterACopy) {
  // Five scores: classic 18 × 0.96 = 17.28, WHS the lowest, 18.0. Two scores
  // and none: 0 under both. A torn last record stays as it is.
  const std::string classic = Golfer("ADAMS", {90, 92, 88, 95, 91}).Encode() +
                              Golfer("BAKER", {99, 101}).Encode() + Golfer("COLE", {}).Encode() +
                              std::string(37, 'x');
  // Three records of 369 bytes take up 1107 bytes, and the 37 after them are too few for a fourth.
  // That is why the command counts 3 golfers, of whom only ADAMS gets a different index.
  std::ofstream(folder_ / "LeagData.Ran", std::ios::binary) << classic;
  EXPECT_EQ(Run({}).out, "classic (Classic USGA)\n");

  CaddoraResult toWhs = Run({"whs"});
  EXPECT_EQ(toWhs.status, 0) << toWhs.err;
  EXPECT_NE(toWhs.out.find("1 of 3 golfers' handicap indexes changed\n"), std::string::npos) << toWhs.out;
  const std::string whs = Read(folder_ / "LeagData.Ran");
  // The sizes must match before the loop below, which uses one index for both strings.
  ASSERT_EQ(whs.size(), classic.size());
  EXPECT_FLOAT_EQ(GolferRecord::Decode(whs.substr(0, 369)).HandicapIndex, 18.0f);
  for (std::size_t i = 0; i < whs.size(); ++i) {
    // ADAMS's record starts the file and his index is the four bytes from 124 to 127, the only
    // ones allowed to differ. The later records' indexes are compared too, since theirs are 0
    // under both methods.
    if (i < 124 || i >= 128) {
      ASSERT_EQ(whs[i], classic[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(Run({}).out, "whs (World Handicap System)\n");
  EXPECT_NE(Read(folder_ / "Caddora.ini").find("method = whs"), std::string::npos);

  // The copy holds the file as it was before the change.
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder_ / "Backups")) copies.push_back(entry.path());
  // Stops the test here if there is no copy, as copies[0] is read next.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Read(copies[0] / "LeagData.Ran"), classic);
  EXPECT_NE(toWhs.out.find("League files backed up in Backups/"), std::string::npos) << toWhs.out;

  // And back: the very bytes the classic method stored.
  CaddoraResult back = Run({"classic"});
  EXPECT_NE(back.out.find("1 of 3 golfers' handicap indexes changed\n"), std::string::npos) << back.out;
  EXPECT_EQ(Read(folder_ / "LeagData.Ran"), classic);
}

TEST_F(HandicapMethodCommand, RefusesWhatIsNotAMethodAndTouchesNothing) {
  std::ofstream(folder_ / "LeagData.Ran", std::ios::binary) << Golfer("ADAMS", {90, 92, 88}).Encode();
  // One unknown name, then two good names where one is wanted: both are mistakes in the words, so
  // both give status 2 and a single line of error.
  for (const auto& words : {std::vector<std::string>{"usga"}, {"whs", "classic"}}) {
    CaddoraResult result = Run(words);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  EXPECT_FALSE(fs::exists(folder_ / "Backups"));
  EXPECT_FALSE(fs::exists(folder_ / "Caddora.ini"));

  // Calls RunCaddora directly because Run always names the scratch folder. The words are right but
  // the folder is not there, so the status is 1, and the command must not create it.
  CaddoraResult nowhere = RunCaddora({"--league", (folder_ / "none").string(), "handicap-method", "whs"});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.err, "caddora: no league folder " + (folder_ / "none").string() + "\n");
  EXPECT_FALSE(fs::exists(folder_ / "none"));
}

TEST_F(HandicapMethodCommand, RefusedWhileAProgramHasTheLeagueOpen) {
  const std::string classic = Golfer("ADAMS", {90, 92, 88, 95, 91}).Encode();
  std::ofstream(folder_ / "LeagData.Ran", std::ios::binary) << classic;
  {
    console::FolderLock birdmain = console::FolderLock::Take(folder_, "Birdmain");
    ASSERT_EQ(birdmain.state(), console::FolderLock::State::Held);
    CaddoraResult result = Run({"whs"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("is in use by Birdmain"), std::string::npos) << result.err;
    // The refusal has to come before the first step of the change: no index rewritten, no copy
    // made and no setting stored.
    EXPECT_EQ(Read(folder_ / "LeagData.Ran"), classic);
    EXPECT_FALSE(fs::exists(folder_ / "Backups"));
    EXPECT_FALSE(fs::exists(folder_ / "Caddora.ini"));
  }
  EXPECT_EQ(Run({"whs"}).status, 0);  // once it has ended
}

// A pipe in the place of the history or the settings is read as empty, never
// waited on for a writer, and left as it is: the change is refused whole.
TEST_F(HandicapMethodCommand, APipeInAFilesPlaceIsNeitherWaitedOnNorReplaced) {
  const std::string classic = Golfer("ADAMS", {90, 92, 88, 95, 91}).Encode();
  for (const char* name : {"History.Csv", "Caddora.ini"}) {
    // Starts each round with an empty folder, so that the pipe from the round before is gone and
    // only one file at a time is out of place.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::ofstream(folder_ / "LeagData.Ran", std::ios::binary) << classic;
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // here ever does, so a command that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo((folder_ / name).c_str(), 0666), 0);
    CaddoraResult result = Run({"whs"});
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_NE(result.err.find(std::string(name) + "\" is not a plain file"), std::string::npos) << name << result.err;
    EXPECT_TRUE(fs::is_fifo(folder_ / name)) << name;
    EXPECT_EQ(Read(folder_ / "LeagData.Ran"), classic) << name;
    EXPECT_FALSE(league::BackupsShareTheLeague(console::Files(folder_))) << name;
  }
}

// With no golfer file there is nothing to copy or work out, so the command must create neither a
// Backups folder nor an empty LeagData.Ran.
TEST_F(HandicapMethodCommand, ALeagueWithoutGolfersOnlyTakesTheSetting) {
  CaddoraResult result = Run({"whs"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "handicap method: whs (World Handicap System)\n0 of 0 golfers' handicap indexes changed\n");
  EXPECT_FALSE(fs::exists(folder_ / "Backups"));
  EXPECT_FALSE(fs::exists(folder_ / "LeagData.Ran"));
}

TEST_F(HandicapMethodCommand, AWriteCutShortIsPutBackBeforeTheIndexesAreWorkedOut) {
  // A power cut tore ADAMS's record while it was rewritten: its old bytes
  // wait in the journal for the next opening.
  const fs::path file = folder_ / "LeagData.Ran";
  const std::string old = Golfer("ADAMS", {90, 92, 88, 95, 91}).Encode();
  // Keeps the first 200 bytes of the record and overwrites the other 169 with z. The file keeps
  // its full length, so its size alone does not show the damage.
  std::ofstream(file, std::ios::binary) << old.substr(0, 200) + std::string(old.size() - 200, 'z');
  console::KeepJournal(console::SystemFileSystem(), console::JournalPath(file), 0, off_t(old.size()), old);

  ASSERT_EQ(Run({"whs"}).status, 0);
  console::Files files(folder_);
  // Record numbers start at 1, so this is ADAMS.
  const GolferRecord adams = GolferRecord::Decode(files.OpenRandom("LeagData.Ran", 369).ReadRecord(1));
  EXPECT_EQ(adams.Slots[0].Score, 90);
  // The WHS index for five scores is the lowest differential, 88 less 70, so 18.0 shows that the
  // index was worked out from the restored scores. Putting the old bytes back after the change
  // would have brought back the classic 17.28.
  EXPECT_FLOAT_EQ(adams.HandicapIndex, 18.0f);
}

}  // namespace
