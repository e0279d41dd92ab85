#include "league/backups.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>

#include "console/failure.h"
#include "console/files.h"
#include "league/away_course.h"
#include "league/golfer_record.h"
#include "league/record_index.h"
#include "league/settings.h"
#include "league/team_record.h"
#include "console/work_in_runs.h"

namespace league {

namespace fs = std::filesystem;

namespace {

int WholeRecords(const fs::path& file, int length) {
  std::error_code error;
  auto size = fs::file_size(file, error);
  return error ? 0 : int(size / std::uintmax_t(length));
}

bool IsLinkOrMissing(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  return error || fs::is_symlink(status) || !fs::exists(status);
}

// Anything of that name, a link included.
bool Taken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// A backup's own folder: a name that starts with the stamp's date.
bool IsBackupName(std::string_view name) {
  return name.size() > 18 && name[0] != '.' && name[4] == '-' && name[7] == '-' && name[10] == ' ';
}

// The hidden folder a backup is written in until it is whole.
std::string PartialName(const std::string& name) { return "." + name + ".partial"; }

// The backup a partial folder's name was to become, if it is one.
std::optional<std::string> PartialOf(std::string_view entry) {
  constexpr std::string_view end = ".partial";
  if (entry.size() <= end.size() + 1 || entry[0] != '.' || !entry.ends_with(end)) return std::nullopt;
  entry.remove_prefix(1);
  entry.remove_suffix(end.size());
  if (!IsBackupName(entry)) return std::nullopt;
  return std::string(entry);
}

// The random files, whose record counts the suite limits.
constexpr std::pair<const char*, int> kRandomFiles[] = {
    {kGolferFileName, kGolferRecordLength}, {kTeamFileName, kTeamRecordLength},
    {kAwayCourseFileName, kAwayCourseRecordLength}};

// Why the suite would refuse the file, if it would.
std::optional<std::string> Refusal(const char* name, const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (fs::is_symlink(status)) return console::LinkRefused(name).what();
  for (const auto& [file, length] : kRandomFiles) {
    if (std::string_view(file) != name) continue;
    const auto size = fs::file_size(path, error);
    if (!error && size / std::uintmax_t(length) > std::uintmax_t(kMostRecords)) return std::string(kTooManyRecords);
  }
  return std::nullopt;
}

// Whether two names are one file on disk.
bool SameFile(const fs::path& a, const fs::path& b) {
  struct stat first {}, second {};
  return ::lstat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 && S_ISREG(first.st_mode) &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The earlier backup's copy of a file, when it holds the file's bytes: no
// backup is ever written in place, so the new one can take it as a second
// name instead of a copy of its own. Never the file itself under another
// name (a league file linked into a backup by hand), which changes in place.
std::optional<fs::path> SharedCopy(const std::optional<fs::path>& earlier, const char* name, const fs::path& source) {
  if (!earlier) return std::nullopt;
  const fs::path copy = *earlier / name;
  struct stat a {}, b {};
  if (::stat(source.c_str(), &a) != 0 || ::lstat(copy.c_str(), &b) != 0 || !S_ISREG(b.st_mode) ||
      a.st_size != b.st_size || SameFile(source, copy))
    return std::nullopt;
  try {
    if (console::SameFileBytes(source, copy)) return copy;
  } catch (const console::Failure&) {
    // Copied instead.
  }
  return std::nullopt;
}

// A file system without second names (or with too many of them already)
// gets a copy instead.
bool CannotLink(int error) {
  return error == EPERM || error == EXDEV || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP ||
         error == ENOSYS;
}

// The league's file taken into the backup under a second name: its bytes
// reach the disk first, as a copy's would. A file with a name elsewhere
// too may be written there, so it is copied.
bool LinkReplaced(const fs::path& source, const fs::path& to, console::FileSystem& system) {
  const int fd = system.Open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
  if (fd < 0) console::FailToWrite(errno, source.filename().string());
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_nlink != 1) {
    system.Close(fd);
    return false;
  }
  const int synced = system.Sync(fd), error = errno;
  system.Close(fd);
  if (synced != 0) console::FailToWrite(error, source.filename().string());
  if (system.Link(source.c_str(), to.c_str()) == 0) return true;
  if (!CannotLink(errno)) console::FailToWrite(errno);
  return false;
}

void Prune(const console::Files& files) {
  std::vector<BackupInfo> backups = ListBackups(files.folder());
  const std::size_t keep = std::size_t(BackupsKept(files.folder()));
  for (std::size_t i = 0; i + keep < backups.size(); ++i) {
    try {
      console::RemoveTree(backups[i].folder, files.system());
    } catch (const console::Failure&) {
      // Tried again after the next backup.
    }
  }
}

std::vector<fs::path> PartialBackups(const console::Files& files) {
  const fs::path backups = files.folder() / kBackupsFolderName;
  std::vector<fs::path> partials;
  if (IsLinkOrMissing(backups)) return partials;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(backups, error))
    if (PartialOf(entry.path().filename().string())) partials.push_back(entry.path());
  return partials;
}

}  // namespace

bool HasPartialBackups(const console::Files& files) { return !PartialBackups(files).empty(); }

void ClearPartialBackups(const console::Files& files) {
  for (const fs::path& partial : PartialBackups(files)) console::RemoveTree(partial, files.system());
}

std::string BackupStamp(std::string_view today, std::string_view clock) {
  // mm-dd-yyyy and hh:mm:ss
  std::string stamp;
  stamp += today.substr(6, 4);
  stamp += '-';
  stamp += today.substr(0, 2);
  stamp += '-';
  stamp += today.substr(3, 2);
  stamp += ' ';
  for (char c : clock)
    if (c != ':') stamp += c;
  return stamp;
}

std::optional<fs::path> TakeBackup(const console::Files& files, std::string_view stamp, std::string_view reason,
                                   std::vector<std::string>* leftOut, const std::function<void()>& meanwhile,
                                   const std::vector<std::string>& replacedWhole) {
  std::vector<std::pair<std::string, fs::path>> sources;
  for (const char* name : kBackedUpFiles) {
    const fs::path path = files.Resolve(name);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) continue;
    if (std::optional<std::string> refusal = Refusal(name, path)) {
      if (leftOut) leftOut->push_back(std::string(name) + " left out: " + *refusal);
      continue;
    }
    if (!fs::is_regular_file(fs::symlink_status(path, error))) continue;
    // A record write cut short is put back first, as a program's opening
    // does: the copy holds whole records, and no journal outlives a restore.
    for (const auto& [file, length] : kRandomFiles)
      if (std::string_view(file) == name) files.OpenRandom(file, length);
    sources.emplace_back(name, path);
  }
  // Nothing to keep yet in a new league's empty files.
  const bool allEmpty = std::all_of(sources.begin(), sources.end(), [](const auto& source) {
    std::error_code error;
    return fs::file_size(source.second, error) == 0;
  });
  if (allEmpty) return std::nullopt;

  console::FileSystem& system = files.system();
  const fs::path backups = files.folder() / kBackupsFolderName;
  console::MakeOwnFolder(backups, kBackupsFolderName, system);
  std::optional<fs::path> earlier;
  if (const std::vector<BackupInfo> taken = ListBackups(files.folder()); !taken.empty()) earlier = taken.back().folder;
  std::string name = std::string(stamp) + " " + std::string(reason);
  for (int n = 2; Taken(backups / name) || Taken(backups / PartialName(name)); ++n)
    name = std::string(stamp) + " " + std::string(reason) + " " + std::to_string(n);
  const fs::path partial = backups / PartialName(name);
  if (system.MakeFolder(partial.c_str(), 0777) != 0) console::FailToWrite(errno);
  try {
    // Compared side by side: reading alone, no file changes.
    std::vector<std::optional<fs::path>> shared(sources.size());
    console::WorkInRuns(sources.size(), console::RunsFor(sources.size(), 2), [&](std::size_t, std::size_t from, std::size_t to) {
      for (std::size_t i = from; i < to; ++i)
        shared[i] = SharedCopy(earlier, sources[i].first.c_str(), sources[i].second);
    });
    std::vector<console::NewFile> copies;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const auto& [file, path] = sources[i];
      const fs::path to = partial / file;
      if (shared[i]) {
        if (system.Link(shared[i]->c_str(), to.c_str()) == 0) continue;
        if (!CannotLink(errno)) console::FailToWrite(errno);
      }
      const bool replaced = std::any_of(replacedWhole.begin(), replacedWhole.end(),
                                        [&](const std::string& name) { return console::SameFileName(name, sources[i].first); });
      if (replaced && LinkReplaced(path, to, system)) continue;
      copies.push_back({.to = to, .from = path});
    }
    // A shared copy is on disk already: the folder's sync below makes its
    // new name durable.
    console::MakeNewFiles(copies, system, meanwhile);
    console::SyncFolder(partial, system);
    if (system.Rename(partial.c_str(), (backups / name).c_str()) != 0) console::FailToWrite(errno);
    console::SyncFolder(backups, system);
  } catch (...) {
    try {
      console::RemoveTree(partial, system);
    } catch (const console::Failure&) {
      // Cleared at the next start.
    }
    throw;
  }
  // Partial folders of backups cut short earlier go too.
  try {
    ClearPartialBackups(files);
  } catch (const console::Failure&) {
  }
  Prune(files);
  return backups / name;
}

void TryToKeepBackupsApart(const console::Files& files) {
  try {
    KeepBackupsApart(files);
  } catch (const console::Failure&) {
    // Tried again at the next start.
  }
}

bool BackupsShareTheLeague(const console::Files& files) {
  std::vector<fs::path> league;
  for (const char* name : kBackedUpFiles) league.push_back(files.Resolve(name));
  for (const BackupInfo& backup : ListBackups(files.folder()))
    for (std::size_t i = 0; i < league.size(); ++i)
      if (SameFile(league[i], backup.folder / kBackedUpFiles[i])) return true;
  return false;
}

void KeepBackupsApart(const console::Files& files) {
  if (!BackupsShareTheLeague(files)) return;
  for (const BackupInfo& backup : ListBackups(files.folder())) {
    for (const char* name : kBackedUpFiles) {
      const fs::path kept = backup.folder / name;
      if (!SameFile(files.Resolve(name), kept)) continue;
      try {
        const fs::path copy = backup.folder / ("." + std::string(name) + ".apart");
        files.system().Unlink(copy.c_str());
        console::CopyNewFile(kept, copy, files.system());
        if (files.system().Rename(copy.c_str(), kept.c_str()) != 0) console::FailToWrite(errno);
        console::SyncFolder(backup.folder, files.system());
      } catch (const console::Failure&) {
        // A backup that would change with the league's file is worse than none.
        console::RemoveTree(backup.folder, files.system());
        break;
      }
    }
  }
}

std::optional<fs::path> TakeBackup(const console::Files& files, console::Clock& clock, std::string_view reason) {
  return TakeBackup(files, BackupStamp(clock.TodayText(), clock.ClockText()), reason);
}

std::optional<std::string> TakeDailyBackup(const console::Files& files, console::Clock& clock,
                                           const std::function<void()>& opening) {
  // The opening's own failure, told apart from the backup's on its way out.
  struct OpeningFailed {
    std::exception_ptr failure;
  };
  bool opened = false;
  const auto open = [&] {
    opened = true;
    try {
      opening();
    } catch (...) {
      throw OpeningFailed{std::current_exception()};
    }
  };
  const std::string stamp = BackupStamp(clock.TodayText(), clock.ClockText());
  const std::string today = stamp.substr(0, 10);
  bool taken = false;
  for (const BackupInfo& backup : ListBackups(files.folder()))
    taken = taken || backup.name.compare(0, today.size(), today) == 0;
  std::optional<std::string> said;
  try {
    if (!taken) TakeBackup(files, stamp, backup_reason::Daily, nullptr, open);
  } catch (const OpeningFailed& failed) {
    std::rethrow_exception(failed.failure);
  } catch (const console::ReadOnlyFolder&) {
    // Nothing can change in the folder, so nothing is lost.
  } catch (const console::Failure& failure) {
    said = std::string("No backup today: ") + failure.what();
  }
  if (!opened) opening();
  return said;
}

std::vector<BackupInfo> ListBackups(const fs::path& league) {
  std::vector<BackupInfo> backups;
  const fs::path folder = league / kBackupsFolderName;
  if (IsLinkOrMissing(folder)) return backups;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    if (!IsBackupName(name) || !fs::is_directory(entry.symlink_status(error))) continue;
    const console::Files files(entry.path());
    backups.push_back({name, entry.path(), WholeRecords(files.Resolve(kGolferFileName), kGolferRecordLength),
                       WholeRecords(files.Resolve(kTeamFileName), kTeamRecordLength)});
  }
  std::sort(backups.begin(), backups.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return backups;
}

std::optional<int> BackupsCount(std::string_view text) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int count = std::stoi(std::string(text));
  if (count < 1) return std::nullopt;
  return count;
}

int BackupsKept(const fs::path& league) {
  std::optional<int> count = BackupsCount(Settings(league).Get(settings::BackupsKept));
  return count.value_or(*BackupsCount(settings::BackupsKept.fallback));
}

}  // namespace league
