#include "console/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <thread>

#include "console/failure.h"
#include "console/numbers.h"
#include "console/record_journal.h"
#include "console/work_in_runs.h"

namespace console {

namespace fs = std::filesystem;

namespace {

void SyncFd(FileSystem& system, int fd) {
  if (system.Sync(fd) != 0 && errno != EINVAL) FailWithErrno(errno);
}

// What any program gives a new file: the user's umask decides.
constexpr mode_t kNewFileMode = 0666;

// A file put in another's place takes its mode, and its group where the
// process may set it, so a league folder shared by a group stays shared.
void KeepModeAndGroup(const fs::path& replaced, const fs::path& replacement) {
  struct stat old {};
  if (::stat(replaced.c_str(), &old) != 0) return;  // nothing is replaced
  // The group first: a change of group may clear the set-id bits.
  if (::chown(replacement.c_str(), uid_t(-1), old.st_gid) != 0) {
    // Not a member of that group: the file keeps the process's own.
  }
  ::chmod(replacement.c_str(), old.st_mode & 07777);
}

std::string ItemText(const Item& item) {
  if (item.kind == Item::Kind::Text) {
    // A quote would end the item early and shift every item after it: a
    // field typed with one (a course name, say) keeps an apostrophe instead.
    std::string text = item.text;
    std::replace(text.begin(), text.end(), '"', '\'');
    return "\"" + text + "\"";
  }
  std::string text = NumberToText(item.number);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

}  // namespace

bool SameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

void WriteAll(FileSystem& system, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = system.Write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      FailToWrite(errno);
    }
    bytes.remove_prefix(std::size_t(n));
  }
}

void SyncFolder(const fs::path& folder, FileSystem& system) {
  int fd = system.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
  if (fd < 0) return;
  system.Sync(fd);
  system.Close(fd);
}

// ---- sequential reading

bool SeqReader::AtEnd() const { return pos_ >= data_.size() || data_[pos_] == '\x1a'; }

std::string SeqReader::ReadRaw(bool& quoted) {
  while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
  if (AtEnd()) throw Failure(failures::InputPastEnd);
  std::string item;
  quoted = data_[pos_] == '"';
  auto atLineEnd = [&] { return data_[pos_] == '\r' || data_[pos_] == '\n'; };
  if (quoted) {
    ++pos_;
    while (pos_ < data_.size() && data_[pos_] != '"' && !atLineEnd()) item += data_[pos_++];
    if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
    // Anything after the closing quote up to the separator is dropped.
    while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
  } else {
    while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) item += data_[pos_++];
    while (!item.empty() && item.back() == ' ') item.pop_back();
  }
  if (pos_ < data_.size()) {
    if (data_[pos_] == ',') {
      ++pos_;
    } else if (data_[pos_] == '\r') {
      ++pos_;
      if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
      ++pos_;
    }
  }
  return item;
}

std::string SeqReader::ReadText() {
  bool quoted = false;
  return ReadRaw(quoted);
}

double SeqReader::ReadNumber() {
  bool quoted = false;
  return TextToNumber(ReadRaw(quoted));
}

std::string SeqReader::ReadLine() {
  if (AtEnd()) throw Failure(failures::InputPastEnd);
  std::size_t end = data_.find_first_of("\r\n", pos_);
  if (end == std::string::npos) end = data_.size();
  std::string line = data_.substr(pos_, end - pos_);
  pos_ = end;
  if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  return line;
}

// ---- sequential writing

SeqWriter::SeqWriter(FileSystem& system, fs::path target, bool append)
    : system_(&system), target_(std::move(target)), append_(append) {}

SeqWriter::SeqWriter(SeqWriter&& other) noexcept
    : system_(other.system_),
      target_(std::move(other.target_)),
      append_(other.append_),
      pending_(std::move(other.pending_)),
      open_(other.open_) {
  other.open_ = false;
}

SeqWriter::~SeqWriter() = default;

std::string SeqLine(const std::vector<Item>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) line += ',';
    line += ItemText(items[i]);
  }
  return line + "\r\n";
}

void SeqWriter::WriteItems(const std::vector<Item>& items) {
  if (!open_) throw Failure(failures::BadFileMode);
  pending_ += SeqLine(items);
}

namespace {

// Writes the bytes to the file and makes them durable. A failure leaves the
// file as it was before: a new file is removed, an appended one cut back.
void WriteDurably(FileSystem& system, const fs::path& path, int flags, std::string_view bytes) {
  int fd = system.Open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | flags, kNewFileMode);
  if (fd < 0) FailToWrite(errno, path.filename().string());
  off_t before = ::lseek(fd, 0, SEEK_END);
  try {
    WriteAll(system, fd, bytes);
    SyncFd(system, fd);
  } catch (...) {
    if (flags & O_APPEND) {
      if (before >= 0 && system.Truncate(fd, before) == 0) system.Sync(fd);
    } else {
      system.Unlink(path.c_str());
    }
    system.Close(fd);
    throw;
  }
  system.Close(fd);
}

}  // namespace

void SeqWriter::Close() {
  if (!open_) return;
  open_ = false;
  if (append_) {
    WriteDurably(*system_, target_, O_APPEND, pending_);
  } else {
    WriteFileAtomically(target_, pending_, *system_);
    return;
  }
  SyncFolder(target_.parent_path(), *system_);
}

namespace {

constexpr std::string_view kNewCopyEnd = ".new";

// A name beside the target that no other file has: hidden, with this
// process's number and a count, so neither a link planted under a fixed
// name nor a copy of another run is ever written through.
int CreateNewCopy(FileSystem& system, const fs::path& target, fs::path& temp) {
  static unsigned count = 0;
  for (int tries = 0;; ++tries) {
    temp = target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                   std::to_string(++count) + std::string(kNewCopyEnd));
    int fd = system.Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd >= 0 || errno != EEXIST || tries == 100) {
      if (fd < 0) FailToWrite(errno);
      return fd;
    }
  }
}

// Writes everything and makes it durable; a failure removes the file.
void FillNewFile(FileSystem& system, int fd, const fs::path& path, const FileFill& fill) {
  try {
    fill([&](std::string_view bytes) { WriteAll(system, fd, bytes); });
    SyncFd(system, fd);
  } catch (...) {
    system.Unlink(path.c_str());
    system.Close(fd);
    throw;
  }
  system.Close(fd);
}

}  // namespace

std::optional<std::string> NewCopyTarget(std::string_view name) {
  if (name.size() < 2 || name[0] != '.' || !name.ends_with(kNewCopyEnd)) return std::nullopt;
  name.remove_prefix(1);
  name.remove_suffix(kNewCopyEnd.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string_view mark = name.substr(dot + 1);
  const std::size_t dash = mark.find('-');
  auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (dash == std::string_view::npos || !digits(mark.substr(0, dash)) || !digits(mark.substr(dash + 1)))
    return std::nullopt;
  return std::string(name.substr(0, dot));
}

bool IsLink(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void WriteNewFile(const fs::path& path, std::string_view bytes, FileSystem& system) {
  int fd = system.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
  if (fd < 0) {
    const int error = errno;
    FailToWrite(error == EEXIST && IsLink(path) ? ELOOP : error, path.filename().string());
  }
  FillNewFile(system, fd, path, [&](const ByteSink& write) { write(bytes); });
}

void CopyNewFile(const fs::path& from, const fs::path& path, FileSystem& system) {
  MakeNewFiles({{.to = path, .from = from}}, system);
}

void MakeNewFiles(const std::vector<NewFile>& files, FileSystem& system, const std::function<void()>& alongside) {
  // The files made so far, open until each is synced.
  std::vector<std::pair<int, fs::path>> made;
  try {
    for (const auto& [path, bytes, from, fill] : files) {
      if (from.empty()) {
        const int out = system.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (out < 0) {
          const int error = errno;
          FailToWrite(error == EEXIST && IsLink(path) ? ELOOP : error, path.filename().string());
        }
        made.emplace_back(out, path);
        // A large file starts for the disk a few pieces at a time while the
        // rest is made, or handed to the system.
        constexpr std::size_t kOnItsWay = std::size_t(1) << 20;
        std::size_t unstarted = 0;
        auto write = [&](std::string_view piece) {
          WriteAll(system, out, piece);
          unstarted += piece.size();
          if (unstarted < kOnItsWay) return;
          system.StartWriteback(out);
          unstarted = 0;
        };
        if (fill) {
          fill(write);
        } else {
          for (std::size_t at = 0; at < bytes.size(); at += kOnItsWay)
            write(std::string_view(bytes).substr(at, kOnItsWay));
        }
        continue;
      }
      const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
      if (in < 0) {
        if (errno == ENOENT) throw Failure(failures::FileNotFound);
        if (errno == ELOOP) throw LinkRefused(from.filename().string());
        FailWithErrno(errno);
      }
      struct CloseIn {
        int fd;
        ~CloseIn() { ::close(fd); }
      } closeIn{in};
      struct stat st {};
      if (::fstat(in, &st) != 0) FailWithErrno(errno);
      if (S_ISDIR(st.st_mode)) FailWithErrno(EISDIR);
      if (!S_ISREG(st.st_mode)) throw NotAPlainFile(from.filename().string());
      const int out = system.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
      if (out < 0) {
        const int error = errno;
        FailToWrite(error == EEXIST && IsLink(path) ? ELOOP : error, path.filename().string());
      }
      made.emplace_back(out, path);
      for (off_t at = 0; at < st.st_size;) {
        const ssize_t copied = system.CopyRange(in, at, out, std::size_t(st.st_size - at));
        if (copied < 0 && errno == EINTR) continue;
        if (copied < 0) FailToWrite(errno);
        if (copied == 0) break;  // the file grew shorter meanwhile
        at += copied;
      }
      // On its way to the disk while the next is copied.
      system.StartWriteback(out);
    }
    // Every file on its way to the disk before the first sync waits: the
    // disk writes them together, and the first sync's journal commit takes
    // the others' new blocks along.
    for (const auto& [out, path] : made) system.StartWriteback(out);
    if (alongside) alongside();
    for (const auto& [out, path] : made) SyncFd(system, out);
  } catch (...) {
    for (const auto& [out, path] : made) {
      system.Unlink(path.c_str());
      system.Close(out);
    }
    throw;
  }
  for (const auto& [out, path] : made) system.Close(out);
}

void MakeOwnFolder(const fs::path& path, const std::string& shown, FileSystem& system) {
  for (int tries = 0;; ++tries) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
      if (S_ISLNK(st.st_mode)) throw LinkRefused(shown, true);
      if (!S_ISDIR(st.st_mode)) throw NotAFolder(shown);
      return;
    }
    if (errno != ENOENT) FailWithErrno(errno);
    if (system.MakeFolder(path.c_str(), 0777) == 0) return;
    // Made by someone else meanwhile: looked at again.
    if (errno != EEXIST || tries > 0) FailToWrite(errno);
  }
}

void MakeFolders(const fs::path& path, FileSystem& system) {
  std::error_code error;
  if (path.empty() || fs::is_directory(path, error)) return;
  if (path.has_parent_path() && path.parent_path() != path) MakeFolders(path.parent_path(), system);
  if (system.MakeFolder(path.c_str(), 0777) != 0 && errno != EEXIST) FailToWrite(errno);
}

void RemoveTree(const fs::path& path, FileSystem& system) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return;
    FailWithErrno(errno);
  }
  if (S_ISDIR(st.st_mode)) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path, error)) entries.push_back(entry.path());
    for (const fs::path& entry : entries) RemoveTree(entry, system);
    if (system.RemoveFolder(path.c_str()) != 0 && errno != ENOENT) FailToWrite(errno);
  } else if (system.Unlink(path.c_str()) != 0 && errno != ENOENT) {
    FailToWrite(errno);
  }
}

void WriteFileAtomically(const fs::path& target, std::string_view bytes, FileSystem& system) {
  WriteFileAtomically(target, [&](const ByteSink& write) { write(bytes); }, system);
}

void WriteFileAtomically(const fs::path& target, const FileFill& fill, FileSystem& system) {
  // Written beside the old file, made durable, then put in its place.
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) throw LinkRefused(target.filename().string());
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) throw NotAPlainFile(target.filename().string());
  }
  fs::path temp;
  FillNewFile(system, CreateNewCopy(system, target, temp), temp, fill);
  KeepModeAndGroup(target, temp);
  if (system.Rename(temp.c_str(), target.c_str()) != 0) {
    int error = errno;
    system.Unlink(temp.c_str());
    FailToWrite(error);
  }
  SyncFolder(target.parent_path(), system);
}

// ---- random files

RandomFile::RandomFile(FileSystem& system, const fs::path& path, int recordLength, Sync sync, Access access)
    : system_(&system), path_(path), length_(recordLength), sync_(sync) {
  if (access == Access::Reader) {
    readOnly_ = true;
    // Never waiting on a pipe put in the file's place.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0 && errno == ELOOP) FailToWrite(errno, path.filename().string());
    if (fd_ < 0 && errno == ENOENT) fd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) FailWithErrno(errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISCHR(st.st_mode))) {
      ::close(fd_);
      fd_ = -1;
      throw NotAPlainFile(path.filename().string());
    }
    return;
  }
  fd_ = system.Open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
  if (fd_ < 0 && errno == ELOOP) FailToWrite(errno, path.filename().string());
  if (fd_ < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
    // A read-only folder is still read; a file it lacks reads as empty.
    readOnly_ = true;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) fd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  }
  if (fd_ < 0) FailWithErrno(errno);
  // A write cut short last time is undone before anything reads the file.
  if (!readOnly_) RollBack(system, fd_, JournalPath(path_));
}

RandomFile::RandomFile(RandomFile&& other) noexcept { *this = std::move(other); }

RandomFile& RandomFile::operator=(RandomFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) system_->Close(fd_);
    system_ = other.system_;
    path_ = std::move(other.path_);
    fd_ = other.fd_;
    length_ = other.length_;
    sync_ = other.sync_;
    dirty_ = other.dirty_;
    readOnly_ = other.readOnly_;
    other.fd_ = -1;
  }
  return *this;
}

RandomFile::~RandomFile() {
  if (fd_ >= 0) {
    if (dirty_) system_->Sync(fd_);
    system_->Close(fd_);
  }
}

long RandomFile::RecordCount() const {
  if (fd_ < 0) throw Failure(failures::BadFileName);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) FailWithErrno(errno);
  return long(st.st_size / length_);
}

std::string RandomFile::ReadRecord(long n) const {
  std::string bytes;
  ReadRecords(n, 1, bytes);
  return bytes;
}

long RandomFile::ReadRecords(long first, long count, std::string& bytes) const {
  if (fd_ < 0 || first < 1 || count < 0) throw Failure(failures::BadFileName);
  bytes.resize(std::size_t(count) * std::size_t(length_));
  off_t at = off_t(first - 1) * length_;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done, at + off_t(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      FailWithErrno(errno);
    }
    if (got == 0) break;
    done += std::size_t(got);
  }
  // A torn last record is never read: it reads as a record past the end.
  long whole = long(done / std::size_t(length_));
  bytes.resize(std::size_t(whole) * std::size_t(length_));
  bytes.resize(std::size_t(count) * std::size_t(length_), '\0');
  return whole;
}

void RandomFile::KeepTornTail(long n) {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) FailWithErrno(errno);
  off_t whole = off_t(st.st_size / length_) * length_;
  if (st.st_size == whole || off_t(n) * length_ <= whole) return;
  // Bytes of a torn record would be overwritten: keep them in a side file.
  std::string tail(std::size_t(st.st_size - whole), '\0');
  if (::pread(fd_, tail.data(), tail.size(), whole) != ssize_t(tail.size())) FailWithErrno(errno);
  fs::path keep = path_;
  keep += ".torn";
  WriteDurably(*system_, keep, O_APPEND, tail);
}

void RandomFile::WriteRecord(long n, std::string_view bytes) {
  std::string record(bytes.substr(0, std::size_t(length_)));
  record.resize(std::size_t(length_), '\0');
  WriteRecords(n, record);
}

void RandomFile::WriteRecords(long n, std::string_view record) {
  if (fd_ < 0 || n < 1 || record.size() % std::size_t(length_) != 0) throw Failure(failures::BadFileName);
  if (readOnly_) throw ReadOnlyFolder();
  if (record.empty()) return;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) FailWithErrno(errno);
  if (n > long(st.st_size / length_) + 1) throw Failure(failures::BadFileName);
  KeepTornTail(n - 1 + long(record.size() / std::size_t(length_)));
  const off_t at = off_t(n - 1) * length_;
  const bool extends = at + off_t(record.size()) > st.st_size;
  // What to cut an extension back to: the whole records before it (a torn
  // tail is kept aside by now).
  const off_t before = std::max<off_t>(std::min<off_t>(st.st_size, at), off_t(st.st_size / length_) * length_);
  // Each write of its own keeps what it replaces in the journal first; a
  // batch goes to a new file that replaces the old one whole.
  const bool journaled = sync_ == Sync::EachWrite;
  const fs::path journal = JournalPath(path_);
  if (journaled) {
    std::string old(std::size_t(std::max<off_t>(0, std::min<off_t>(at + off_t(record.size()), st.st_size) - at)), '\0');
    if (!old.empty() && ::pread(fd_, old.data(), old.size(), at) != ssize_t(old.size())) FailWithErrno(errno);
    KeepJournal(*system_, journal, at, st.st_size, old);
  }
  std::size_t done = 0;
  int error = 0;
  while (done < record.size()) {
    ssize_t put = system_->WriteAt(fd_, record.data() + done, record.size() - done, at + off_t(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    done += std::size_t(put);
  }
  if (error == 0 && sync_ == Sync::EachWrite && system_->Sync(fd_) != 0) error = errno;
  if (error != 0) {
    if (journaled) {
      try {
        RollBack(*system_, fd_, journal);
      } catch (const Failure&) {
        // The journal stays and the next opening puts the bytes back.
      }
    } else if (extends && system_->Truncate(fd_, before) == 0) {
      // The part of a new record that fitted must not stay as a torn tail.
      system_->Sync(fd_);
    }
    FailToWrite(error);
  }
  if (journaled) {
    system_->Unlink(journal.c_str());
  } else {
    dirty_ = true;
  }
}

void RandomFile::Flush() {
  if (fd_ >= 0 && system_->Sync(fd_) != 0) FailWithErrno(errno);
  dirty_ = false;
}

void RandomFile::Close() {
  if (fd_ < 0) return;
  if (dirty_) Flush();
  system_->Close(fd_);
  fd_ = -1;
}

namespace {
// A batch of about a megabyte: few writes, little memory.
constexpr std::size_t kBatchBytes = 1 << 20;
}  // namespace

RecordAppender::RecordAppender(RandomFile& file) : file_(file), next_(file.RecordCount() + 1) {}

void RecordAppender::Append(std::string_view record) {
  const std::size_t length = std::size_t(file_.RecordLength());
  std::size_t at = pending_.size();
  pending_.append(record.substr(0, length));
  pending_.resize(at + length, '\0');
  if (pending_.size() >= kBatchBytes) Flush();
}

void RecordAppender::Flush() {
  file_.WriteRecords(next_, pending_);
  next_ += long(pending_.size() / std::size_t(file_.RecordLength()));
  pending_.clear();
}

PartialFile::PartialFile(const Files& files, std::string_view name) : files_(files), name_(name) {}

PartialFile::~PartialFile() {
  if (kept_) return;
  try {
    files_.system().Unlink(files_.Resolve(name_).c_str());
  } catch (...) {
  }
}

// ---- the folder

Files::Files(fs::path folder, FileSystem& system) : folder_(std::move(folder)), system_(&system) {}

fs::path Files::Resolve(std::string_view name) const {
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
    name.remove_prefix(2);
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
    throw Failure(failures::BadFileName);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    std::string existing = entry.path().filename().string();
    if (SameFileName(existing, name)) return entry.path();
  }
  return folder_ / std::string(name);
}

bool Files::Exists(std::string_view name) const {
  std::error_code ec;
  return fs::exists(Resolve(name), ec);
}

void Files::AddReadOnlyFolder(fs::path folder) { readOnly_.push_back(std::move(folder)); }

SeqReader Files::OpenInput(std::string_view name) const {
  fs::path path = Resolve(name);
  std::error_code ec;
  for (const auto& shipped : readOnly_) {
    if (fs::exists(path, ec)) break;
    path = Files(shipped, *system_).Resolve(name);
  }
  if (!fs::exists(path, ec)) path = Resolve(name);
  return SeqReader(ReadWholeFile(path));
}

namespace {

// The file opened to be read whole, and its size (0 when it has none to
// tell); -1 when there is no such file.
int OpenToRead(const fs::path& path, Links links, Pipes pipes, std::size_t& size) {
  const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
  // Opened without waiting: a pipe put in a file's place with no one to
  // write to it would hold the opening for ever. A file another holds a
  // lease on (a server sharing the folder) answers that at once: it is
  // opened again, waiting for the lease to be given up, as ever.
  int fd = ::open(path.c_str(), flags | (pipes == Pipes::ReadAtOnce ? O_NONBLOCK : 0));
  if (fd < 0 && errno == EWOULDBLOCK) fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    if (errno == ENOENT) return -1;
    if (errno == ELOOP && links == Links::Refuse) throw LinkRefused(path.filename().string());
    FailWithErrno(errno);
  }
  struct stat st {};
  int error = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  // Then read as ever: a pipe that has a writer to its end, one that has
  // none at once to an end of nothing.
  if (error == 0 && !S_ISREG(st.st_mode) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    error = errno;
  if (error != 0) {
    ::close(fd);
    FailWithErrno(error);
  }
  size = S_ISREG(st.st_mode) && st.st_size > 0 ? std::size_t(st.st_size) : 0;
  return fd;
}

// What is left of an open file, to its end; the file closed.
std::string ReadToEnd(int fd, std::size_t size) {
  std::string bytes;
  bytes.reserve(size);
  char buffer[64 * 1024];
  int error = 0;
  while (error == 0) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    bytes.append(buffer, std::size_t(got));
  }
  ::close(fd);
  if (error != 0) FailWithErrno(error);
  return bytes;
}

// Up to size bytes at `at` of an open file, however many reads it takes:
// fewer only where the file ends.
std::size_t ReadUpTo(int fd, char* into, std::size_t size, off_t at) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, into + got, size - got, at + off_t(got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      FailWithErrno(errno);
    }
    got += std::size_t(n);
  }
  return got;
}

// Bytes [from, to) of an open file, into the same place of `into`; false
// when the file ends sooner.
bool ReadPiece(int fd, char* into, std::size_t from, std::size_t to) {
  return ReadUpTo(fd, into + from, to - from, off_t(from)) == to - from;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const fs::path& path, Links links, Pipes pipes) {
  std::size_t size = 0;
  const int fd = OpenToRead(path, links, pipes, size);
  if (fd < 0) return std::nullopt;
  return ReadToEnd(fd, size);
}

std::optional<FileBytes> ReadFileInPieces(const fs::path& path, Links links, Pipes pipes) {
  constexpr std::size_t kPiece = 4 << 20;  // a shorter file is read sooner on one thread
  std::size_t size = 0;
  const int fd = OpenToRead(path, links, pipes, size);
  if (fd < 0) return std::nullopt;
  const std::size_t pieces = std::min<std::size_t>({size / kPiece, 4, std::max(1u, std::thread::hardware_concurrency())});
  if (pieces < 2) return FileBytes(ReadToEnd(fd, size));
  void* const mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    const int error = errno;
    ::close(fd);
    FailWithErrno(error);
  }
  FileBytes bytes(static_cast<char*>(mapped), size);
  std::vector<char> whole(pieces, 1);  // not vector<bool>: each thread writes its own
  try {
    WorkInRuns(size, pieces, [&](std::size_t p, std::size_t from, std::size_t to) {
      whole[p] = ReadPiece(fd, static_cast<char*>(mapped), from, to);
    });
  } catch (...) {
    ::close(fd);
    throw;
  }
  // A file that changed length meanwhile is read again from its start (where
  // the preads left the file's offset) to its end.
  char more = 0;
  if (std::find(whole.begin(), whole.end(), 0) != whole.end() || ::pread(fd, &more, 1, off_t(size)) != 0)
    return FileBytes(ReadToEnd(fd, size));
  ::close(fd);
  return bytes;
}

std::optional<FileBytes> MapFileToRead(const fs::path& path, Links links) {
  std::size_t size = 0;
  const int fd = OpenToRead(path, links, Pipes::ReadAtOnce, size);
  if (fd < 0) return std::nullopt;
  // Only a plain file of some length is mapped (OpenToRead gives no length
  // for another); a system that will not map it has it read.
  void* const mapped = size == 0 ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) return FileBytes(ReadToEnd(fd, size));
  ::close(fd);
  return FileBytes(static_cast<char*>(mapped), size);
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    if (mapped_) ::munmap(mapped_, size_);
    whole_ = std::move(other.whole_);
    mapped_ = std::exchange(other.mapped_, nullptr);
    size_ = other.size_;
  }
  return *this;
}

FileBytes::~FileBytes() {
  if (mapped_) ::munmap(mapped_, size_);
}

bool FileHolds(const fs::path& path, const std::optional<std::string>& bytes) {
  std::size_t size = 0;
  const int fd = OpenToRead(path, Links::Follow, Pipes::ReadAtOnce, size);
  if (fd < 0 || !bytes) {
    if (fd >= 0) ::close(fd);
    return fd < 0 && !bytes;
  }
  constexpr std::size_t kPiece = 256 * 1024;
  std::string piece(kPiece, '\0');
  std::size_t at = 0;
  bool same = true;
  while (same) {
    const ssize_t got = ::read(fd, piece.data(), kPiece);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      FailWithErrno(error);
    }
    if (got == 0) break;
    same = std::string_view(*bytes).substr(at, std::size_t(got)) == std::string_view(piece.data(), std::size_t(got));
    at += std::size_t(got);
  }
  ::close(fd);
  return same && at == bytes->size();
}

bool SameFileBytes(const fs::path& first, const fs::path& second) {
  struct Input {
    int fd = -1;
    struct stat st {};
    Input(const fs::path& path, Links links) {
      // Not waiting on a pipe's writer: it is refused once open.
      fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0));
      if (fd < 0) {
        if (errno == ENOENT) return;
        if (errno == ELOOP && links == Links::Refuse) throw LinkRefused(path.filename().string());
        FailWithErrno(errno);
      }
      const int error = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
      if (error == 0 && S_ISREG(st.st_mode)) return;
      ::close(fd);  // no destructor runs for what a constructor throws
      if (error != 0) FailWithErrno(error);
      throw NotAPlainFile(path.filename().string());
    }
    ~Input() {
      if (fd >= 0) ::close(fd);
    }
    std::size_t Read(char* into, std::size_t size, off_t at) const { return ReadUpTo(fd, into, size, at); }
  };
  const Input a(first, Links::Follow), b(second, Links::Refuse);
  if (a.fd < 0 || b.fd < 0) return a.fd < 0 && b.fd < 0;
  if (a.st.st_size != b.st.st_size) return false;
  constexpr std::size_t kPiece = 256 * 1024;
  std::string pieces(2 * kPiece, '\0');
  for (off_t at = 0;; at += off_t(kPiece)) {
    const std::size_t got = a.Read(pieces.data(), kPiece, at);
    if (b.Read(pieces.data() + kPiece, kPiece, at) != got ||
        std::memcmp(pieces.data(), pieces.data() + kPiece, got) != 0)
      return false;
    if (got < kPiece) return true;
  }
}

std::string ReadWholeFile(const fs::path& path, Links links, Pipes pipes) {
  std::optional<std::string> bytes = ReadFileBytes(path, links, pipes);
  if (!bytes) throw Failure(failures::FileNotFound);
  return std::move(*bytes);
}

SeqWriter Files::OpenOutput(std::string_view name) const { return SeqWriter(*system_, Resolve(name), false); }

SeqWriter Files::OpenAppend(std::string_view name) const { return SeqWriter(*system_, Resolve(name), true); }

RandomFile Files::OpenRandom(std::string_view name, int recordLength, RandomFile::Sync sync) const {
  return RandomFile(*system_, Resolve(name), recordLength, sync,
                    reader_ ? RandomFile::Access::Reader : RandomFile::Access::Holder);
}

Files Files::ForReading() const {
  Files reading = *this;
  reading.reader_ = true;
  return reading;
}

void Files::Delete(std::string_view name) const {
  fs::path path = Resolve(name);
  if (system_->Unlink(path.c_str()) != 0) FailToWrite(errno);
  SyncFolder(folder_, *system_);
}

void Files::Rename(std::string_view from, std::string_view to, Durable durable) const {
  fs::path source = Resolve(from);
  fs::path target = Resolve(to);
  KeepModeAndGroup(target, source);
  if (system_->Rename(source.c_str(), target.c_str()) != 0) FailToWrite(errno);
  if (durable == Durable::Now) SyncFolder(folder_, *system_);
}

}  // namespace console
