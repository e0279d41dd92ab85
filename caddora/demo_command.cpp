// caddora demo: a demo league made afresh in a folder of its own.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "caddora/command.h"
#include "caddora/demo_league.h"
#include "console/ending.h"
#include "console/failure.h"
#include "console/files.h"
#include "console/folder_lock.h"
#include "league/handicap_method.h"
#include "league/league_folder.h"
#include "shell/suite_programs.h"

namespace caddora {

namespace fs = std::filesystem;

namespace {

// Birdmain in the demo league, from beside this command as the programs
// start one another; returns only when it could not be started.
int StartBirdmain(Context& context, const fs::path& folder) {
  const fs::path birdmain = shell::SuiteProgram(console::programs::Birdmain);
  context.out.flush();
  if (::chdir(folder.c_str()) == 0) shell::StartSuiteProgram(birdmain);
  return Fail(context, "could not start " + birdmain.string() + ": " + std::strerror(errno));
}

// The new and old leagues of runs cut short, "<mark><pid>.new" and
// "<mark><pid>.old" beside the folder.
void ClearEarlierRuns(const fs::path& parent, const std::string& mark, console::FileSystem& system) {
  std::vector<fs::path> earlier;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(parent, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(mark) || !(name.ends_with(".new") || name.ends_with(".old"))) continue;
    const std::string pid = name.substr(mark.size(), name.size() - mark.size() - 4);
    if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos) earlier.push_back(entry.path());
  }
  for (const fs::path& path : earlier) console::RemoveTree(path, system);
}

}  // namespace

int RunDemo(Context& context) {
  const league::HandicapMethod* method = nullptr;
  std::optional<fs::path> named;
  bool start = false;
  for (std::size_t i = 0; i < context.args.size(); ++i) {
    const std::string& arg = context.args[i];
    if (arg == "--start") {
      start = true;
    } else if (arg == "--handicap-method") {
      if (++i == context.args.size())
        return UsageError(context, "--handicap-method needs classic or whs");
      method = league::HandicapMethodNamed(context.args[i]);
      if (!method)
        return UsageError(context, "no handicap method '" + context.args[i] +
                                       "'; the methods are classic and whs");
    } else if (!named && !arg.starts_with("-")) {
      named = arg;
    } else {
      return UsageError(context, "demo takes one folder, --handicap-method and --start");
    }
  }
  fs::path folder = fs::absolute(named.value_or(league::DefaultDemoFolder())).lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();

  // Only an empty folder, or a demo league made before, is made afresh.
  std::error_code error;
  const bool exists = fs::exists(folder, error);
  if (exists) {
    if (!fs::is_directory(folder))
      return Fail(context, folder.string() + " is a file, not a folder");
    if (!fs::is_empty(folder) && !fs::exists(folder / kDemoNoteName))
      return Fail(context,
                  folder.string() + " holds files that are not a demo league; it is left as it is");
  }
  // A demo made again keeps the handicap method its league was given.
  if (!method) method = exists ? &league::LeagueHandicapMethod(folder) : &league::ClassicHandicapMethod();

  {
    // Not under a program that has the demo open: it would go on in a folder
    // taken away from it.
    std::optional<console::FolderLock> lock;
    if (exists) {
      lock.emplace(console::FolderLock::Take(folder, "caddora demo"));
      if (lock->Refuses()) return Fail(context, lock->RefusalText(folder));
    }
    // Made beside it and put in its place at once, so the folder always holds
    // one whole demo league.
    console::FileSystem& system = context.system;
    const fs::path parent = folder.parent_path();
    console::MakeFolders(parent, system);
    const std::string mark = "." + folder.filename().string() + ".";
    const fs::path fresh = parent / (mark + std::to_string(::getpid()) + ".new");
    const fs::path old = parent / (mark + std::to_string(::getpid()) + ".old");
    ClearEarlierRuns(parent, mark, system);
    if (exists && fs::equivalent(folder, fs::current_path(), error)) {
      // The shell stands in it: a folder swapped in would leave it in the old
      // one, taken away, so the demo is made again where it is.
      std::vector<fs::path> entries;
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != console::kLockFileName) entries.push_back(entry.path());
      for (const fs::path& entry : entries) console::RemoveTree(entry, system);
      WriteDemoLeague(folder, *method, system);
      console::SyncFolder(folder, system);
    } else {
      console::RemoveTree(fresh, system);
      if (system.MakeFolder(fresh.c_str(), 0777) != 0) console::FailToWrite(errno);
      try {
        WriteDemoLeague(fresh, *method, system);
        console::SyncFolder(fresh, system);
        if (exists && system.Rename(folder.c_str(), old.c_str()) != 0) console::FailToWrite(errno);
        if (system.Rename(fresh.c_str(), folder.c_str()) != 0) {
          const int failure = errno;
          // The old league back in its place: the folder is never without one.
          if (exists) system.Rename(old.c_str(), folder.c_str());
          console::FailToWrite(failure);
        }
      } catch (...) {
        try {
          console::RemoveTree(fresh, system);
        } catch (const console::Failure&) {
          // Cleared by the next run.
        }
        throw;
      }
      console::SyncFolder(parent, system);
      console::RemoveTree(old, system);
    }
  }
  context.out << "Made the demo league in " << folder.string() << "\n";
  return start ? StartBirdmain(context, folder) : 0;
}

}  // namespace caddora
