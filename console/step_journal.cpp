#include "console/step_journal.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "console/checksum.h"
#include "console/failure.h"

namespace console {

namespace fs = std::filesystem;

namespace {

// The record, one line each, tab between the items:
//   Caddora step 1
//   what    <what the step does>
//   replace <file> <its new version>   (or: remove <file>,
//                                        or: append <file> <its length before>
//                                                   <its inode number>)
//   sum     <checksum of the lines above>
//   complete <the same checksum>        (once every new version is on disk)
constexpr std::string_view kHeader = "Caddora step 1\n";
constexpr std::string_view kSum = "sum\t";
constexpr std::string_view kComplete = "complete\t";
constexpr std::string_view kStagedEnd = ".step";
constexpr std::size_t kUniqueDigits = 16;

std::string Hex(std::uint64_t value, std::size_t digits) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text(digits, '0');
  for (std::size_t i = digits; i-- > 0; value >>= 4) text[i] = kDigits[value & 15];
  return text;
}

// A name no one can guess: a file planted there in advance is not possible.
std::string UniqueDigits() {
  static std::uint64_t counter = 0;
  std::uint64_t value = 0;
  if (::getrandom(&value, sizeof value, 0) != ssize_t(sizeof value))
    value = (std::uint64_t(::getpid()) << 40) ^ std::uint64_t(std::time(nullptr)) ^ (++counter << 20);
  return Hex(value, kUniqueDigits);
}

// A text on one line of the record.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  return line;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// Only a name the step itself gives a new version is ever removed by
// undoing it: the file's name, a dot, sixteen digits, ".step".
bool IsStagedNameOf(std::string_view staged, std::string_view name) {
  if (staged.size() != name.size() + 1 + kUniqueDigits + kStagedEnd.size()) return false;
  if (staged.substr(0, name.size()) != name || staged[name.size()] != '.' || !staged.ends_with(kStagedEnd))
    return false;
  return staged.substr(name.size() + 1, kUniqueDigits).find_first_not_of("0123456789abcdef") ==
         std::string_view::npos;
}

struct Record {
  std::string what;
  struct Entry {
    std::string name, staged;  // staged empty: the file goes, or grows
    off_t grownFrom = -1;      // the length of a file that grows
    ino_t inode = 0;           // and its inode (0: not known): another file saved in its place is not cut
  };
  std::vector<Entry> entries;
  bool whole = false;     // the checksum matches
  bool complete = false;  // every new version reached the disk
};

std::string RecordText(std::string_view what, const std::vector<Record::Entry>& entries) {
  std::string text(kHeader);
  text += "what\t" + OneLine(what) + "\n";
  for (const Record::Entry& entry : entries) {
    if (entry.grownFrom >= 0)
      text += "append\t" + entry.name + "\t" + std::to_string(entry.grownFrom) + "\t" + std::to_string(entry.inode) + "\n";
    else if (entry.staged.empty()) text += "remove\t" + entry.name + "\n";
    else text += "replace\t" + entry.name + "\t" + entry.staged + "\n";
  }
  return text;
}

std::string SumText(std::string_view body) { return Hex(Checksum(body), 8); }

Record ParseRecord(std::string_view text) {
  Record record;
  if (!text.starts_with(kHeader)) return record;
  std::size_t at = kHeader.size();
  std::vector<std::string_view> lines;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) break;  // a torn last line
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  std::size_t bodyEnd = kHeader.size();
  std::string sum;
  for (std::string_view line : lines) {
    if (!sum.empty()) {
      record.complete = line == std::string(kComplete) + sum;
      break;
    }
    if (line.starts_with(kSum)) {
      record.whole = line.substr(kSum.size()) == SumText(text.substr(0, bodyEnd));
      if (!record.whole) break;
      sum = std::string(line.substr(kSum.size()));
      continue;
    }
    bodyEnd += line.size() + 1;
    const std::size_t tab = line.find('\t');
    const std::string_view kind = line.substr(0, tab);
    const std::string_view rest = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    if (kind == "what") {
      record.what = std::string(rest);
    } else if (kind == "remove") {
      record.entries.push_back({std::string(rest), {}});
    } else if (kind == "replace") {
      const std::size_t second = rest.find('\t');
      if (second != std::string_view::npos)
        record.entries.push_back({std::string(rest.substr(0, second)), std::string(rest.substr(second + 1))});
    } else if (kind == "append") {
      const std::size_t second = rest.find('\t');
      const std::string_view numbers = second == std::string_view::npos ? "" : rest.substr(second + 1);
      const std::size_t third = numbers.find('\t');
      const std::string_view length = numbers.substr(0, third);
      const std::string_view inode = third == std::string_view::npos ? "" : numbers.substr(third + 1);
      auto number = [](std::string_view digits) {
        return !digits.empty() && digits.size() < 19 && digits.find_first_not_of("0123456789") == std::string_view::npos;
      };
      // A record of an earlier version gives no inode.
      if (number(length) && (inode.empty() || number(inode)))
        record.entries.push_back({std::string(rest.substr(0, second)), {}, off_t(std::stoll(std::string(length))),
                                  inode.empty() ? 0 : ino_t(std::stoull(std::string(inode)))});
    }
  }
  // A record whose lines are not what a step writes is no step's.
  for (const Record::Entry& entry : record.entries)
    if (!IsPlainName(entry.name) || (!entry.staged.empty() && !IsStagedNameOf(entry.staged, entry.name)))
      record.whole = record.complete = false;
  if (!record.whole) record.complete = false;
  return record;
}

bool IsRegularFile(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void SyncFd(FileSystem& system, int fd) {
  if (system.Sync(fd) != 0 && errno != EINVAL) FailToWrite(errno);
}

// The new versions take their places and the removed files go; a change
// already made (its new version gone from beside it) is passed over. One
// sync of the folder makes them all durable before the record goes.
void PutInPlace(const Files& files, const std::vector<Record::Entry>& entries) {
  bool changed = false;
  for (const Record::Entry& entry : entries) {
    if (entry.grownFrom >= 0) continue;  // its new bytes are in it already
    if (!entry.staged.empty()) {
      if (!IsRegularFile(files.folder() / entry.staged)) continue;
      files.Rename(entry.staged, entry.name, Files::Durable::WithFolderSync);
      changed = true;
    } else if (files.Exists(entry.name)) {
      const fs::path path = files.Resolve(entry.name);
      if (files.system().Unlink(path.c_str()) != 0 && errno != ENOENT) FailToWrite(errno);
      changed = true;
    }
  }
  if (changed) SyncFolder(files.folder(), files.system());
}

void RemoveRecord(const Files& files) {
  const fs::path record = files.folder() / kStepJournalName;
  if (files.system().Unlink(record.c_str()) != 0 && errno != ENOENT) FailToWrite(errno);
  SyncFolder(files.folder(), files.system());
}

// A grown file back to its length before; one no longer than that has
// nothing of the step's, nor has a link, pipe or device put in its place
// (never written through, nor waited on for a reader), nor another file
// saved in its place meanwhile.
bool CutBack(const Files& files, const Record::Entry& entry) {
  FileSystem& system = files.system();
  const fs::path path = files.folder() / entry.name;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  const auto other = [&] { return entry.inode != 0 && st.st_ino != entry.inode; };
  if (!S_ISREG(st.st_mode) || other()) return true;
  const int fd = system.Open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return errno == ENOENT || errno == ELOOP || errno == ENXIO;
  bool cut = ::fstat(fd, &st) == 0;
  if (cut && S_ISREG(st.st_mode) && !other() && st.st_size > entry.grownFrom)
    cut = system.Truncate(fd, entry.grownFrom) == 0 && (system.Sync(fd) == 0 || errno == EINVAL);
  system.Close(fd);
  return cut;
}

// Every new version removed and every grown file cut back: false when one
// could not be, and the record stays for the next start to undo the step
// again.
bool UndoChanges(const Files& files, const std::vector<Record::Entry>& entries) {
  for (const Record::Entry& entry : entries) {
    if (entry.grownFrom >= 0) {
      if (!CutBack(files, entry)) return false;
      continue;
    }
    if (entry.staged.empty()) continue;
    const fs::path staged = files.folder() / entry.staged;
    if (files.system().Unlink(staged.c_str()) != 0 && errno != ENOENT) return false;
  }
  return true;
}

}  // namespace

FileStep::FileStep(const Files& files, std::string what) : files_(files), what_(std::move(what)) {}

void FileStep::Stage(std::string_view name, Change change) {
  const std::string onDisk = files_.Resolve(name).filename().string();
  // A link in the file's place is not the suite's file to change.
  if (IsLink(files_.folder() / onDisk)) throw LinkRefused(onDisk);
  // Nor is a pipe, device or folder: renaming over it would take it away.
  struct stat st {};
  if (::lstat((files_.folder() / onDisk).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw NotAPlainFile(onDisk);
  change.name = onDisk;
  // A file that is not there yet is made new beside its place all the same.
  if (change.grows && !IsRegularFile(files_.folder() / onDisk)) change.grows = false;
  if (!change.grows) change.staged = onDisk + "." + UniqueDigits() + std::string(kStagedEnd);
  changes_.push_back(std::move(change));
}

void FileStep::Replace(std::string_view name, std::string bytes) { Stage(name, {.bytes = std::move(bytes)}); }

void FileStep::Replace(std::string_view name, FileFill fill) { Stage(name, {.fill = std::move(fill)}); }

void FileStep::Copy(std::string_view name, const fs::path& from) { Stage(name, {.from = from}); }

void FileStep::Append(std::string_view name, std::string bytes) {
  Stage(name, {.bytes = std::move(bytes), .grows = true});
}

void FileStep::Remove(std::string_view name) {
  const std::string onDisk = files_.Resolve(name).filename().string();
  // A link goes (nothing is written through it); a pipe, device or folder
  // is not the suite's file to take away.
  struct stat st {};
  if (::lstat((files_.folder() / onDisk).c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    throw NotAPlainFile(onDisk);
  changes_.push_back({onDisk, {}, {}});
}

void FileStep::Done() {
  if (done_ || changes_.empty()) return;
  FileSystem& system = files_.system();
  const fs::path folder = files_.folder();
  const fs::path recordPath = folder / kStepJournalName;
  // A step of this program's own that failed half-way is finished first.
  if (StepLeftUnfinished(folder)) FinishInterruptedStep(files_);
  // The growing files are opened first: the record gives their lengths.
  std::vector<Record::Entry> entries;
  std::vector<int> growing;
  auto closeGrowing = [&] {
    for (int grown : growing) system.Close(grown);
    growing.clear();
  };
  for (const Change& change : changes_) {
    entries.push_back({change.name, change.staged});
    if (!change.grows) continue;
    const fs::path path = folder / change.name;
    const int grown = system.Open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    struct stat st {};
    if (grown < 0 || ::fstat(grown, &st) != 0 || !S_ISREG(st.st_mode)) {
      const int error = grown < 0 ? errno : EINVAL;
      if (grown >= 0) system.Close(grown);
      closeGrowing();
      if (error == ELOOP) throw LinkRefused(change.name);
      FailToWrite(error, change.name);
    }
    growing.push_back(grown);
    entries.back().grownFrom = st.st_size;
    entries.back().inode = st.st_ino;
  }
  const std::string body = RecordText(what_, entries);
  const std::string sum = SumText(body);
  const std::string complete = std::string(kComplete) + sum + "\n";

  int fd = system.Open(recordPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    closeGrowing();
    FailToWrite(error);
  }
  const std::string intent = body + std::string(kSum) + sum + "\n";
  bool marking = false;
  try {
    WriteAll(system, fd, intent);
    SyncFd(system, fd);
    SyncFolder(folder, system);
    std::vector<NewFile> versions;
    for (const Change& change : changes_)
      if (!change.staged.empty()) versions.push_back({folder / change.staged, change.bytes, change.from, change.fill});
    // The grown files' new bytes go to the disk with the new versions, and
    // are synced after them.
    MakeNewFiles(versions, system, [&] {
      std::size_t next = 0;
      for (const Change& change : changes_) {
        if (!change.grows) continue;
        WriteAll(system, growing[next], change.bytes);
        system.StartWriteback(growing[next++]);
      }
    });
    for (int grown : growing) SyncFd(system, grown);
    closeGrowing();
    SyncFolder(folder, system);
    marking = true;
    WriteAll(system, fd, complete);
    SyncFd(system, fd);
  } catch (...) {
    // Undone: a mark that may have reached the disk is cut off first, so
    // that no start finishes a step whose new versions are going.
    const bool unmarked = !marking || (system.Truncate(fd, off_t(intent.size())) == 0 && system.Sync(fd) == 0);
    system.Close(fd);
    closeGrowing();
    if (unmarked && UndoChanges(files_, entries)) {
      try {
        RemoveRecord(files_);
      } catch (...) {
        // The record stays; the next start undoes the step.
      }
    }
    throw;
  }
  system.Close(fd);
  // From here on the step is finished, now or at the next start.
  PutInPlace(files_, entries);
  RemoveRecord(files_);
  done_ = true;
}

bool StepLeftUnfinished(const fs::path& folder) {
  struct stat st {};
  return ::lstat((folder / kStepJournalName).c_str(), &st) == 0;
}

std::optional<StepOutcome> FinishInterruptedStep(const Files& files) {
  const fs::path path = files.folder() / kStepJournalName;
  // A link in the record's place is refused, not read.
  const std::optional<std::string> text = ReadFileBytes(path, Links::Refuse);
  if (!text) return std::nullopt;

  const Record record = ParseRecord(*text);
  StepOutcome outcome;
  outcome.what = record.what.empty() ? "A change of several files" : record.what;
  if (record.complete) {
    PutInPlace(files, record.entries);
    outcome.finished = true;
    for (const Record::Entry& entry : record.entries) outcome.files.push_back(entry.name);
  } else if (record.whole && !UndoChanges(files, record.entries)) {
    FailToWrite(errno);
  }
  // A record torn while it was written came before any new version.
  RemoveRecord(files);
  return outcome;
}

std::string StepOutcomeText(const StepOutcome& outcome) {
  std::string text = outcome.what + " was cut short last time and has ";
  if (!outcome.finished) return text + "been undone: every file is as it was before.";
  text += "now been finished (";
  for (std::size_t i = 0; i < outcome.files.size(); ++i) text += (i ? ", " : "") + outcome.files[i];
  return text + ").";
}

}  // namespace console
