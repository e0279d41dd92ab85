#include "site/site_folder.h"

#include <fcntl.h>
#include <unistd.h>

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

// What a new version is called until it takes its place: at the top of the
// site, so that one a build cut short left behind is found and removed.
constexpr std::string_view kNewVersion = ".caddora-new-";

// The changed files written as new versions, made durable all at once, then
// each put in its place: every file is whole, old or new, at every instant,
// for one sync of the disk instead of two a file.
class Replacement {
 public:
  Replacement(const fs::path& folder, console::FileSystem& system) : folder_(folder), system_(system) {}
  ~Replacement() {
    for (const fs::path& temp : temps_) system_.Unlink(temp.c_str());
  }
  void Add(const fs::path& target, std::string_view bytes) {
    const fs::path temp = folder_ / (std::string(kNewVersion) + std::to_string(temps_.size()));
    const int fd = system_.Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) console::FailToWrite(errno);
    temps_.push_back(temp);
    targets_.push_back(target);
    try {
      console::WriteAll(system_, fd, bytes);
    } catch (...) {
      system_.Close(fd);
      throw;
    }
    if (system_.Close(fd) != 0) console::FailToWrite(errno);
  }
  void PutInPlace() {
    if (temps_.empty()) return;
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && ::syncfs(folder) == 0;
    const int error = errno;
    if (folder >= 0) ::close(folder);
    if (!synced) console::FailToWrite(error);
    std::set<fs::path> folders;
    for (std::size_t i = 0; i < temps_.size(); ++i) {
      if (system_.Rename(temps_[i].c_str(), targets_[i].c_str()) != 0) console::FailToWrite(errno);
      temps_[i].clear();
      folders.insert(targets_[i].parent_path());
    }
    temps_.clear();
    for (const fs::path& changed : folders) console::SyncFolder(changed, system_);
  }

 private:
  fs::path folder_;
  console::FileSystem& system_;
  std::vector<fs::path> temps_, targets_;
};

}  // namespace

FolderReport WriteSiteFolder(const fs::path& folder,
                             const std::function<void(const std::function<void(SiteFile&&)>& sink)>& layOut,
                             console::FileSystem& system) {
  FolderReport report;
  // The folder may be a link to a shared drive; the site's own folders in
  // it are never links.
  console::MakeFolders(folder, system);
  for (const char* own : {"golfers", "downloads"}) console::MakeOwnFolder(folder / own, (folder / own).string(), system);
  std::set<std::string> written;
  std::string list;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(kNewVersion) && system.Unlink(entry.path().c_str()) != 0)
      console::FailToWrite(errno);
  Replacement replacement(folder, system);
  layOut([&](SiteFile&& file) {
    const fs::path path = folder / file.name;
    if (console::ReadFileBytes(path) != file.bytes) {
      replacement.Add(path, file.bytes);
      ++report.changed;
    }
    written.insert(file.name);
    list += file.name + "\n";
    if (EndsWith(file.name, ".html")) ++report.pages;
    else if (file.name.rfind("downloads/", 0) == 0) ++report.downloads;
  });
  // Every file this build puts in place is on the list before it is there,
  // so a build cut short leaves none the next would take for a stranger's.
  const std::optional<std::string> before = console::ReadFileBytes(folder / kWrittenListName);
  if (report.changed && before != list) console::WriteFileAtomically(folder / kWrittenListName, before.value_or("") + list, system);
  replacement.PutInPlace();
  // The list of the last build names the files that may be removed.
  if (before) {
    std::istringstream names(*before);
    for (std::string name; std::getline(names, name);) {
      if (!IsOwnName(name) || written.count(name)) continue;
      if (system.Unlink((folder / name).c_str()) == 0) ++report.removed;
      else if (errno != ENOENT) console::FailToWrite(errno);
    }
  }
  if (console::ReadFileBytes(folder / kWrittenListName) != list)
    console::WriteFileAtomically(folder / kWrittenListName, list, system);
  if (report.removed) console::SyncFolder(folder, system);
  return report;
}

}  // namespace site
