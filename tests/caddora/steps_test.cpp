// The commands that change several files, cut short at every call and on a
// full disk: the next command finds every file old or every file new.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/backups.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"
#include "tests/caddora/run_caddora.h"
#include "tests/faults/step_cuts.h"
#include "tests/support/golfers.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The stamp that the restore set-up gives TakeBackup, followed by the reason. The restore command
// and the message expected from the next start both use this name, so it must change together with
// that stamp.
constexpr const char* kBackup = "2026-12-20 080000 by hand";

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Encoded records set end to end, one for each key in the order given. The scores are the same for
// every golfer, so files made from different key lists differ only by key and last name.
std::string Golfers(const std::vector<std::string>& keys) {
  std::string bytes;
  for (const std::string& key : keys) {
    league::GolferRecord g = support::RecordOf(
        {.key = key, .last = key, .scores = {90, 92, 88, 95, 91}, .rounds = {.firstDate = 3032, .dateStep = 0, .rating = 70.0f}});
    // Worked out from the record's own scores before encoding, so the league starts with indexes
    // that agree with the classic method.
    g.HandicapIndex = league::ClassicHandicapMethod().ComputeIndex(g).HandicapIndex;
    bytes += g.Encode();
  }
  return bytes;
}

// Each command with the league folder it starts from; a restore changes a
// file, puts one back and removes one.
struct MultiFileCommand {
  const char* what;
  std::vector<std::string> words;
  std::string input;
  std::function<void(const fs::path&)> setUp;
};

// The order matters: TheNextCommandSaysWhatItFinished takes the restore command as entry 0.
const std::vector<MultiFileCommand>& Commands() {
  static const std::vector<MultiFileCommand> commands = {
      {"restore", {"restore", kBackup}, "y\n",
       [](const fs::path& folder) {
         Write(folder / "LeagData.Ran", Golfers({"ADAMS", "BAKER"}));
         Write(folder / "Configur.Dat", "\"Old league\",8\r\n");
         Write(folder / "HoCseDat.Seq", "70.1,113,72\r\n");
         // The backup has to be taken between the two rounds of writes. It holds two golfers, the
         // old settings and HoCseDat.Seq; the lines after it make the folder differ in all four
         // files that the restore must deal with.
         league::TakeBackup(console::Files(folder), "2026-12-20 080000", league::backup_reason::ByHand);
         Write(folder / "LeagData.Ran", Golfers({"ADAMS", "BAKER", "COLE"}));
         Write(folder / "Configur.Dat", "\"New league\",8\r\n");
         fs::remove(folder / "HoCseDat.Seq");
         Write(folder / "DELETED.seq", "\"GONE\"\r\n");
       }},
      {"handicap-method", {"handicap-method", "whs"}, "",
       [](const fs::path& folder) {
         Write(folder / "LeagData.Ran", Golfers({"ADAMS", "BAKER", "COLE"}));
         Write(folder / "Caddora.ini", "# the league's own\n[backups]\nkeep = 5\n");
       }},
      // Back again: the history there grows by the change's lines.
      {"handicap-method back", {"handicap-method", "classic"}, "",
       [](const fs::path& folder) {
         Write(folder / "LeagData.Ran", Golfers({"ADAMS", "BAKER", "COLE"}));
         // Runs without the test's faulty disk, so a planned cut or full disk cannot strike during
         // set-up.
         RunCaddora({"--league", folder.string(), "handicap-method", "whs"});
       }},
  };
  return commands;
}

class MultiFileCommands : public ::testing::Test {
 protected:
  void Reset(const MultiFileCommand& command) {
    // Clears the backups and any step record an earlier trial left, so that each trial starts from
    // the same files.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    command.setUp(folder_);
  }
  CaddoraResult Run(const MultiFileCommand& command, console::FileSystem& system) {
    std::vector<std::string> words = {"--league", folder_.string()};
    words.insert(words.end(), command.words.begin(), command.words.end());
    return RunCaddora(words, command.input, system);
  }
  // Nothing a step writes on its way is left.
  void ExpectNoLeftovers() {
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      EXPECT_FALSE(name.ends_with(".step") || name.ends_with(".new")) << name;
    }
    // The loop above does not go down into subfolders, so Backups is read separately. This
    // iterator throws when the folder is missing, which also fails the test.
    for (const auto& entry : fs::directory_iterator(folder_ / "Backups"))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
  // Must stay declared before folder_, whose initialiser calls scratch_.path().
  support::ScratchFolder scratch_{"multi-file-commands"};
  fs::path folder_ = scratch_.path() / "league";
  faults::FaultyFileSystem disk_;
};

TEST_F(MultiFileCommands, CutAtAnyCallTheNextCommandFinishesOrUndoesTheWholeStep) {
  for (const MultiFileCommand& command : Commands()) {
    SCOPED_TRACE(command.what);
    faults::CutAtEveryCall(disk_, folder_,
                           {.reset = [&] { Reset(command); },
                            .run = [&] { Run(command, disk_); },
                            .nextStart =
                                [&] {
                                  // A plain command on a working disk stands for the next start.
                                  // It must succeed and clear the step record, and its error text
                                  // goes back to the caller.
                                  CaddoraResult next = RunCaddora({"--league", folder_.string(), "backups"});
                                  EXPECT_EQ(next.status, 0) << next.err;
                                  EXPECT_FALSE(fs::exists(folder_ / "Caddora.step"));
                                  return next.err;
                                }},
                           command.what);
  }
}

TEST_F(MultiFileCommands, TheNextCommandSaysWhatItFinished) {
  const MultiFileCommand& restore = Commands()[0];
  Reset(restore);
  // Cut after the last new version is on disk: the record is complete.
  int calls = 0;
  // Each trial starts afresh and cuts one call later than the last. The break leaves the folder
  // exactly as that cut left it, ready for the next command.
  for (int step = 1;; ++step) {
    Reset(restore);
    disk_.Heal();
    disk_.CutPowerAtStep(step);
    try {
      Run(restore, disk_);
    } catch (const faults::PowerCut&) {
    }
    disk_.Heal();
    std::ifstream record(folder_ / "Caddora.step");
    std::string text((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    // A missing record reads as empty text, so the search goes on.
    if (text.find("\ncomplete\t") != std::string::npos) break;
    // Ends the search at the 200th trial without a complete record, instead of looping forever.
    ASSERT_LT(++calls, 200);
  }
  CaddoraResult next = RunCaddora({"--league", folder_.string(), "backups"});
  EXPECT_EQ(next.err,
            std::string("caddora: Restoring backup ") + kBackup +
                " was cut short last time and has now been finished (LeagData.Ran, HoCseDat.Seq, Configur.Dat, "
                "DELETED.seq).\n");
  // The first command used up the record, so a second one has nothing to report.
  EXPECT_EQ(RunCaddora({"--league", folder_.string(), "backups"}).err, "");
}

TEST_F(MultiFileCommands, AFullDiskLeavesEveryFileAsItWasAndSaysSo) {
  for (const MultiFileCommand& command : Commands()) {
    SCOPED_TRACE(command.what);
    // Room for more and more, until the command fits.
    for (long room = 0;; room += 150) {
      SCOPED_TRACE(room);
      ASSERT_LT(room, 100000);
      Reset(command);
      // Taken after the reset and before the command, as the state that a failed run must leave
      // behind.
      const faults::FolderSnapshot before = faults::LeagueFiles(folder_);
      disk_.Heal();
      disk_.DiskFullAfter(room);
      CaddoraResult result = Run(command, disk_);
      disk_.Heal();
      // A run that fits has rightly changed the files, so it must leave before the comparison with
      // the old ones.
      if (result.status == 0) break;
      EXPECT_EQ(result.status, 1);
      EXPECT_NE(result.err.find("Disk full"), std::string::npos) << result.err;
      EXPECT_EQ(faults::LeagueFiles(folder_), before);
      ExpectNoLeftovers();
    }
  }
}

}  // namespace
