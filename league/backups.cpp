#include "league/backups.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "console/failure.h"
#include "console/files.h"
#include "league/away_course.h"
#include "league/golfer_record.h"
#include "league/settings.h"
#include "league/team_record.h"

namespace league {

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
  std::optional<std::string> bytes = console::ReadFileBytes(path);
  if (!bytes) console::FailWithErrno(errno ? errno : ENOENT);
  return std::move(*bytes);
}

void WriteNewFile(console::FileSystem& system, const fs::path& path, std::string_view bytes) {
  int fd = system.Open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) console::FailWithErrno(errno);
  while (!bytes.empty()) {
    ssize_t put = system.Write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      system.Close(fd);
      console::FailWithErrno(error);
    }
    bytes.remove_prefix(std::size_t(put));
  }
  if (system.Sync(fd) != 0) {
    int error = errno;
    system.Close(fd);
    console::FailWithErrno(error);
  }
  system.Close(fd);
}

int WholeRecords(const fs::path& file, int length) {
  std::error_code error;
  auto size = fs::file_size(file, error);
  return error ? 0 : int(size / std::uintmax_t(length));
}

// A backup's own folder: a name that starts with the stamp's date.
bool IsBackupName(const std::string& name) {
  return name.size() > 18 && name[0] != '.' && name[4] == '-' && name[7] == '-' && name[10] == ' ';
}

void Prune(const fs::path& league) {
  std::vector<BackupInfo> backups = ListBackups(league);
  const std::size_t keep = std::size_t(BackupsKept(league));
  for (std::size_t i = 0; i + keep < backups.size(); ++i) {
    std::error_code error;
    fs::remove_all(backups[i].folder, error);
  }
}

}  // namespace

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

std::optional<fs::path> TakeBackup(const console::Files& files, std::string_view stamp, std::string_view reason) {
  // A record write cut short is put back first, as a program's opening does:
  // the copy holds whole records, and no journal outlives a restore.
  for (const auto& [file, length] : {std::pair{kGolferFileName, kGolferRecordLength},
                                     {kTeamFileName, kTeamRecordLength}, {kAwayCourseFileName, kAwayCourseRecordLength}})
    if (files.Exists(file)) files.OpenRandom(file, length);
  std::vector<std::pair<std::string, fs::path>> sources;
  for (const char* name : kBackedUpFiles) {
    fs::path path = files.Resolve(name);
    std::error_code error;
    if (fs::is_regular_file(path, error)) sources.emplace_back(name, path);
  }
  // Nothing to keep yet in a new league's empty files.
  const bool allEmpty = std::all_of(sources.begin(), sources.end(), [](const auto& source) {
    std::error_code error;
    return fs::file_size(source.second, error) == 0;
  });
  if (allEmpty) return std::nullopt;

  console::FileSystem& system = files.system();
  const fs::path backups = files.folder() / kBackupsFolderName;
  std::string name = std::string(stamp) + " " + std::string(reason);
  std::error_code error;
  for (int n = 2; fs::exists(backups / name, error); ++n)
    name = std::string(stamp) + " " + std::string(reason) + " " + std::to_string(n);
  // The system would only say "Path not found".
  if (fs::exists(backups, error) && !fs::is_directory(backups, error))
    throw console::Failure("\"" + std::string(kBackupsFolderName) + "\" in the league folder is a file, not a folder");
  const fs::path partial = backups / ("." + name + ".partial");
  try {
    fs::create_directories(partial);
  } catch (const fs::filesystem_error& failure) {
    console::FailWithErrno(failure.code().value());
  }
  try {
    for (const auto& [file, path] : sources) WriteNewFile(system, partial / file, ReadBytes(path));
    console::SyncFolder(partial, system);
    if (system.Rename(partial.c_str(), (backups / name).c_str()) != 0) console::FailWithErrno(errno);
    console::SyncFolder(backups, system);
  } catch (...) {
    fs::remove_all(partial, error);
    throw;
  }
  // Partial folders of backups cut short earlier go too.
  for (const auto& entry : fs::directory_iterator(backups, error)) {
    const std::string entryName = entry.path().filename().string();
    if (entryName.size() > 8 && entryName[0] == '.' && entryName.ends_with(".partial"))
      fs::remove_all(entry.path(), error);
  }
  Prune(files.folder());
  return backups / name;
}

void TakeDailyBackup(const console::Files& files, std::string_view stamp) {
  const std::string_view today = stamp.substr(0, 10);
  for (const BackupInfo& backup : ListBackups(files.folder()))
    if (backup.name.compare(0, today.size(), today) == 0) return;
  try {
    TakeBackup(files, stamp, backup_reason::Daily);
  } catch (const console::Failure&) {
  }
}

std::vector<BackupInfo> ListBackups(const fs::path& league) {
  std::vector<BackupInfo> backups;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(league / kBackupsFolderName, error)) {
    std::string name = entry.path().filename().string();
    if (!entry.is_directory(error) || !IsBackupName(name)) continue;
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
