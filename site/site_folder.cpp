#include "site/site_folder.h"

#include <cerrno>
#include <set>
#include <sstream>

#include "console/failure.h"
#include "console/files.h"

namespace site {

namespace {

namespace fs = std::filesystem;

// A name from the list is one of the site's own only if it stays inside the folder.
bool IsOwnName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name == kWrittenListName) return false;
  for (const fs::path& part : fs::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

FolderReport WriteSiteFolder(const fs::path& folder, const std::vector<SiteFile>& files, console::FileSystem& system) {
  FolderReport report;
  fs::create_directories(folder / "golfers");
  fs::create_directories(folder / "downloads");
  std::set<std::string> written;
  std::string list;
  for (const SiteFile& file : files) {
    const fs::path path = folder / file.name;
    if (console::ReadFileBytes(path) != file.bytes) {
      console::WriteFileAtomically(path, file.bytes, system);
      ++report.changed;
    }
    written.insert(file.name);
    list += file.name + "\n";
    if (EndsWith(file.name, ".html")) ++report.pages;
    else if (file.name.rfind("downloads/", 0) == 0) ++report.downloads;
  }
  // The list of the last build names the files that may be removed.
  if (const std::optional<std::string> before = console::ReadFileBytes(folder / kWrittenListName)) {
    std::istringstream names(*before);
    for (std::string name; std::getline(names, name);) {
      if (!IsOwnName(name) || written.count(name)) continue;
      if (system.Unlink((folder / name).c_str()) == 0) ++report.removed;
      else if (errno != ENOENT) console::FailToWrite(errno);
    }
  }
  if (console::ReadFileBytes(folder / kWrittenListName) != list)
    console::WriteFileAtomically(folder / kWrittenListName, list, system);
  console::SyncFolder(folder, system);
  return report;
}

}  // namespace site
