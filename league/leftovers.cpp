#include "league/leftovers.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/failure.h"
#include "league/backups.h"
#include "league/league_folder.h"

namespace league {

namespace fs = std::filesystem;

namespace {

bool IsDataFile(std::string_view name) {
  for (const char* file : kBackedUpFiles)
    if (console::SameFileName(name, file)) return true;
  return false;
}

// A leftover of the suite's own in the league folder: the new copy of a
// data file (under its unique name, or the fixed ".new" name of earlier
// versions) or a packing's copy.
bool IsLeftover(std::string_view name) {
  if (std::optional<std::string> target = console::NewCopyTarget(name)) return IsDataFile(*target);
  if (name.ends_with(".new") && IsDataFile(name.substr(0, name.size() - 4))) return true;
  return console::SameFileName(name, kGolferPackedName) || console::SameFileName(name, kTeamPackedName);
}

bool IsUnfinishedPdf(std::string_view name) {
  std::optional<std::string> target = console::NewCopyTarget(name);
  return target && target->size() > 4 && console::SameFileName(std::string_view(*target).substr(target->size() - 4), ".pdf");
}

// Regular files only: a link or a folder of that name is not the suite's.
std::vector<fs::path> Found(const fs::path& folder, bool (*leftover)(std::string_view)) {
  std::vector<fs::path> found;
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(folder, error))) return found;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error) && !entry.is_symlink(error) && leftover(entry.path().filename().string()))
      found.push_back(entry.path());
  return found;
}

std::vector<fs::path> LeftFiles(const console::Files& files) {
  std::vector<fs::path> found = Found(files.folder(), IsLeftover);
  for (fs::path& pdf : Found(files.folder() / kPrintoutsFolderName, IsUnfinishedPdf)) found.push_back(std::move(pdf));
  return found;
}

}  // namespace

bool HasLeftovers(const console::Files& files) {
  return !LeftFiles(files).empty() || HasPartialBackups(files) || BackupsShareTheLeague(files);
}

void ClearLeftovers(const console::Files& files) {
  for (const fs::path& path : LeftFiles(files)) files.system().Unlink(path.c_str());
  try {
    ClearPartialBackups(files);
  } catch (const console::Failure&) {
    // A read-only folder keeps them; nothing reads them.
  }
  TryToKeepBackupsApart(files);
}

}  // namespace league
