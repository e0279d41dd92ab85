#pragma once
// A step over several files with the power cut at each of its calls in
// turn: after every cut, the next start leaves the folder's files all as
// they were before the step or all as it leaves them, and says which.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "console/scripted.h"
#include "console/step_notice.h"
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

// A program's next start on the scripted console, as far as its notice of
// a step cut short: the screen when it showed one, else nothing.
inline std::string NextProgramStart(console::ScriptedConsole& sc) {
  sc.frontend().keys.clear();
  sc.Type("x");
  sc.Run([](console::Console& con) {
    console::FinishCutShortStep(con);
    return console::Ending::Exit();
  });
  const bool said = !sc.KeysLeft();
  sc.frontend().keys.clear();
  if (said) {
    EXPECT_NE(sc.ScreenText().find("Press any key to continue"), std::string::npos);
  }
  return said ? sc.ScreenText() : std::string();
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

// The same for a program on the scripted console, from its folder as it
// stands: run types the keys and runs the program.
inline int CutProgramAtEveryCall(console::ScriptedConsole& sc, FaultyFileSystem& disk,
                                 const std::function<void()>& run, const char* what) {
  const FolderSnapshot start = Snapshot(sc.folder());
  sc.UseFileSystem(disk);
  return CutAtEveryCall(disk, sc.folder(),
                        {.reset = [&] { PutBack(sc.folder(), start); },
                         .run =
                             [&] {
                               run();
                               sc.frontend().keys.clear();
                             },
                         .nextStart = [&] { return NextProgramStart(sc); }},
                        what);
}

}  // namespace faults
