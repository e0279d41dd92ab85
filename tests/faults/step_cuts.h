#pragma once
// A step over several files with the power cut at each of its calls in
// turn: after every cut, the next start leaves the folder's files all as
// they were before the step or all as it leaves them, and says which.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"

namespace faults {

// The folder's files without the lock, which says only who held it last.
inline FolderSnapshot LeagueFiles(const std::filesystem::path& folder) {
  FolderSnapshot files = Snapshot(folder);
  files.erase("Caddora.lock");
  return files;
}

// The folder's files as the snapshot holds them, and no backups.
inline void PutBack(const std::filesystem::path& folder, const FolderSnapshot& files) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    std::filesystem::remove_all(entry.path());
  for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

struct StepCut {
  std::function<void()> reset;  // the folder as it is before the step
  std::function<void()> run;    // the step, on the faulty disk (a PowerCut may end it)
  // The next start on a sound disk: what it said.
  std::function<std::string()> nextStart;
};

// Gives how many calls were cut.
inline int CutAtEveryCall(FaultyFileSystem& disk, const std::filesystem::path& folder, const StepCut& cut,
                          const char* what) {
  disk.Heal();
  cut.reset();
  const FolderSnapshot before = LeagueFiles(folder);
  cut.run();
  const FolderSnapshot after = LeagueFiles(folder);
  EXPECT_NE(before, after) << "the step changed nothing";
  int step = 1, finished = 0, undone = 0;
  for (;; ++step) {
    SCOPED_TRACE("power cut at call " + std::to_string(step));
    cut.reset();
    disk.Heal();
    disk.CutPowerAtStep(step);
    try {
      cut.run();
    } catch (const PowerCut&) {
    }
    if (!disk.FaultHappened()) break;
    disk.Heal();
    const std::string said = cut.nextStart();
    const FolderSnapshot now = LeagueFiles(folder);
    const bool isBefore = now == before, isAfter = now == after;
    EXPECT_TRUE(isBefore || isAfter) << "a mix of old and new files, or something left behind";
    if (said.find("has now been finished") != std::string::npos) {
      EXPECT_TRUE(isAfter) << said;
      ++finished;
    } else if (said.find("has been undone") != std::string::npos) {
      EXPECT_TRUE(isBefore) << said;
      ++undone;
    }
  }
  std::printf("%s: the power cut at each of %d calls; the next start finished %d and undid %d\n", what,
              step - 1, finished, undone);
  EXPECT_GT(finished, 0);
  EXPECT_GT(undone, 0);
  return step - 1;
}

}  // namespace faults
