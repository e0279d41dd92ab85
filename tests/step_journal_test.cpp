// A step over several files: a failing call or a record that is not the
// step's own never leaves a mix, nor takes a file that is not the step's.
#include "console/step_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "console/checksum.h"
#include "console/failure.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class StepJournal : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    Write(folder_ / "LeagData.Ran", "old golfers");
    Write(folder_ / "DELETED.seq", "old archive");
    Write(folder_ / "Configur.Dat", "old config");
  }
  void Step(const console::Files& files) {
    console::FileStep step(files, "Testing a step");
    step.Replace("leagdata.ran", "new golfers");
    step.Append("DELETED.seq", ", new line");
    step.Replace("HoCseDat.Seq", "a new file");
    step.Remove("Configur.Dat");
    step.Done();
  }
  support::ScratchFolder scratch_{"step-journal"};
  fs::path folder_ = scratch_.path() / "league";
};

TEST_F(StepJournal, AFailedCallLeavesTheOldFilesOrTheNextStartFinishesTheNewOnes) {
  const faults::FolderSnapshot before = faults::Snapshot(folder_);
  Step(console::Files(folder_));
  const faults::FolderSnapshot after = faults::Snapshot(folder_);
  EXPECT_EQ(after.size(), 3u);  // the step's record went with it
  faults::FaultyFileSystem disk;
  int failed = 0, leftForTheNextStart = 0;
  for (int step = 1;; ++step) {
    SCOPED_TRACE(step);
    fs::remove_all(folder_);
    SetUp();
    disk.Heal();
    disk.FailAtStep(step, EIO);
    const console::Files files(folder_, disk);
    try {
      Step(files);
    } catch (const console::Failure&) {
      ++failed;
    }
    if (!disk.FaultHappened()) break;
    disk.Heal();
    // The program itself undid what it could: the old files, or a record
    // that the next start finishes.
    if (console::StepLeftUnfinished(folder_)) {
      ++leftForTheNextStart;
      const std::optional<console::StepOutcome> outcome = console::FinishInterruptedStep(files);
      ASSERT_TRUE(outcome);
      EXPECT_EQ(faults::Snapshot(folder_), outcome->finished ? after : before);
    } else {
      const faults::FolderSnapshot now = faults::Snapshot(folder_);
      EXPECT_TRUE(now == before || now == after);
    }
    // And the same step then goes through where it was undone (where it
    // was finished, its lines are in the archive once already).
    if (faults::Snapshot(folder_) == before) Step(files);
    EXPECT_EQ(faults::Snapshot(folder_), after);
  }
  EXPECT_GT(failed, 5);
  EXPECT_GT(leftForTheNextStart, 0);
}

TEST_F(StepJournal, ARecordThatIsNotAStepsOwnTouchesNoFile) {
  const faults::FolderSnapshot before = faults::Snapshot(folder_);
  const console::Files files(folder_);
  // A complete record with names no step gives a new version, a torn
  // record, a stranger's text.
  const std::string foreign = "Caddora step 1\nwhat\tx\nreplace\tLeagData.Ran\tDELETED.seq\nremove\tConfigur.Dat\n";
  char sum[16];
  std::snprintf(sum, sizeof sum, "%08x", unsigned(console::Checksum(foreign)));
  for (const std::string& record :
       {foreign + "sum\t" + sum + "\ncomplete\t" + sum + "\n",
        std::string("Caddora step 1\nwhat\tx\nreplace\tLeagData.Ran\tLeagData.Ran.0123456789abcdef.st"),
        std::string("anything at all\n")}) {
    SCOPED_TRACE(record);
    Write(folder_ / "Caddora.step", record);
    const std::optional<console::StepOutcome> outcome = console::FinishInterruptedStep(files);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->finished);
    EXPECT_EQ(faults::Snapshot(folder_), before);
  }
  // A link in the record's place is not followed.
  Write(scratch_.path() / "elsewhere", "someone's file");
  fs::create_symlink(scratch_.path() / "elsewhere", folder_ / "Caddora.step");
  EXPECT_THROW(console::FinishInterruptedStep(files), console::Failure);
  EXPECT_THROW(Step(files), console::Failure);
  fs::remove(folder_ / "Caddora.step");
  EXPECT_EQ(faults::Snapshot(folder_), before);
  EXPECT_EQ(faults::Snapshot(scratch_.path())["elsewhere"], "someone's file");
}

// The power going during the step and again during the next start's
// finishing or undoing it: the start after that still leaves every file as
// it was before the step or as the step leaves it.
TEST_F(StepJournal, APowerCutWhileAStepCutShortIsFinishedOrUndoneIsMendedByTheNextStart) {
  const faults::FolderSnapshot before = faults::Snapshot(folder_);
  Step(console::Files(folder_));
  const faults::FolderSnapshot after = faults::Snapshot(folder_);
  faults::FaultyFileSystem disk;
  const console::Files files(folder_, disk);
  int cutTwice = 0;
  for (int step = 1;; ++step) {
    bool cutInStep = false;
    for (int start = 1;; ++start) {
      SCOPED_TRACE(std::to_string(step) + " then " + std::to_string(start));
      fs::remove_all(folder_);
      SetUp();
      disk.Heal();
      disk.CutPowerAtStep(step);
      try {
        Step(files);
      } catch (const faults::PowerCut&) {
      } catch (const console::Failure&) {
      }
      cutInStep = disk.FaultHappened();
      disk.Heal();
      if (!cutInStep || !console::StepLeftUnfinished(folder_)) break;
      disk.CutPowerAtStep(start);
      try {
        console::FinishInterruptedStep(files);
      } catch (const faults::PowerCut&) {
      } catch (const console::Failure&) {
      }
      const bool cutInStart = disk.FaultHappened();
      disk.Heal();
      if (console::StepLeftUnfinished(folder_)) console::FinishInterruptedStep(files);
      const faults::FolderSnapshot now = faults::Snapshot(folder_);
      EXPECT_TRUE(now == before || now == after);
      if (!cutInStart) break;
      ++cutTwice;
    }
    if (!cutInStep) break;
  }
  EXPECT_GT(cutTwice, 0);
}

// A record of a step that grows a file, as a step cut short leaves it.
// An earlier version's record gives no inode.
std::string GrowRecord(const fs::path& file, std::size_t lengthBefore, bool withInode = true) {
  struct stat st {};
  EXPECT_EQ(::stat(file.c_str(), &st), 0);
  const std::string body = "Caddora step 1\nwhat\tGrowing\nappend\t" + file.filename().string() + "\t" +
                           std::to_string(lengthBefore) + (withInode ? "\t" + std::to_string(st.st_ino) : "") + "\n";
  char sum[16];
  std::snprintf(sum, sizeof sum, "%08x", unsigned(console::Checksum(body)));
  return body + "sum\t" + sum + "\n";
}

// Whatever is in a grown file's place at the undo is not written through,
// nor waited on: a pipe with no reader, a link, a file cut shorter meanwhile.
TEST_F(StepJournal, UndoingAGrowthWritesOnlyThroughTheFileItself) {
  const console::Files files(folder_);
  Write(scratch_.path() / "elsewhere", "someone's file, long enough");
  struct Case {
    const char* what;
    std::function<void()> put;
    std::string left;  // the bytes in DELETED.seq's place after the undo
    bool knownInode = true;
  };
  const fs::path archive = folder_ / "DELETED.seq";
  const std::vector<Case> cases = {
      {"grown", [&] { Write(archive, "old archive, new line"); }, "old archive"},
      {"grown, the record an earlier version's", [&] { Write(archive, "old archive, new line"); }, "old archive",
       false},
      {"shorter", [&] { Write(archive, "old"); }, "old"},
      {"a pipe", [&] { fs::remove(archive), ::mkfifo(archive.c_str(), 0666); }, ""},
      {"a link", [&] { fs::remove(archive), fs::create_symlink(scratch_.path() / "elsewhere", archive); },
       "someone's file, long enough"},
      {"gone", [&] { fs::remove(archive); }, ""},
      // Saved over by another program (a spreadsheet, an editor) before
      // the next start: no longer the file the step grew.
      {"replaced", [&] {
         Write(folder_ / "saved", "old archive, edited and saved elsewhere");
         fs::rename(folder_ / "saved", archive);
       },
       "old archive, edited and saved elsewhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    SetUp();
    const std::string record = GrowRecord(archive, 11, c.knownInode);
    c.put();
    // Twice, as a start cut short while undoing leaves the record behind.
    for (int start = 0; start < 2; ++start) {
      Write(folder_ / "Caddora.step", record);
      const std::optional<console::StepOutcome> outcome = console::FinishInterruptedStep(files);
      ASSERT_TRUE(outcome);
      EXPECT_FALSE(outcome->finished);
    }
    EXPECT_FALSE(console::StepLeftUnfinished(folder_));
    if (fs::is_regular_file(fs::symlink_status(archive)) || fs::is_symlink(fs::symlink_status(archive))) {
      EXPECT_EQ(faults::Snapshot(folder_)["DELETED.seq"], c.left);
    }
  }
  EXPECT_EQ(faults::Snapshot(scratch_.path())["elsewhere"], "someone's file, long enough");
}

// A step never takes away a pipe, device or folder in a file's place, to
// replace, grow or remove: it is refused before anything is written, as a
// file replaced alone refuses it.
TEST_F(StepJournal, APipeOrFolderInAFilesPlaceIsRefusedBeforeAnyChange) {
  const console::Files files(folder_);
  for (const char* name : {"leagdata.ran", "DELETED.seq", "Configur.Dat"}) {
    for (const bool pipe : {true, false}) {
      SCOPED_TRACE(std::string(name) + (pipe ? " pipe" : " folder"));
      fs::remove_all(folder_);
      SetUp();
      const fs::path place = files.Resolve(name);
      fs::remove(place);
      if (pipe) {
        ASSERT_EQ(::mkfifo(place.c_str(), 0666), 0);
      } else {
        fs::create_directory(place);
      }
      const faults::FolderSnapshot before = faults::Snapshot(folder_);
      EXPECT_THROW(Step(files), console::NotAPlainFile);
      EXPECT_FALSE(console::StepLeftUnfinished(folder_));
      EXPECT_EQ(faults::Snapshot(folder_), before);
      EXPECT_EQ(pipe ? fs::is_fifo(place) : fs::is_directory(place), true);
    }
  }
}

}  // namespace
