#include "console/record_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "console/checksum.h"
#include "console/failure.h"
#include "console/files.h"

namespace console {

namespace fs = std::filesystem;

namespace {

// Layout: magic, at, length, count (8 bytes each, little-endian), the old
// bytes, then a checksum of everything before it.
constexpr std::string_view kMagic = "CADJRNL1";

void PutNumber(std::string& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out += char((value >> (8 * i)) & 0xff);
}

std::uint64_t GetNumber(std::string_view in, std::size_t at, int width) {
  std::uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[at + std::size_t(i)]);
  return value;
}

bool WriteAllAt(FileSystem& system, int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    ssize_t put = system.WriteAt(fd, bytes.data(), bytes.size(), at);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(std::size_t(put));
    at += put;
  }
  return true;
}

}  // namespace

fs::path JournalPath(const fs::path& dataFile) {
  fs::path journal = dataFile;
  journal += ".journal";
  return journal;
}

void KeepJournal(FileSystem& system, const fs::path& journal, off_t at, off_t length, std::string_view oldBytes) {
  std::string text(kMagic);
  PutNumber(text, std::uint64_t(at), 8);
  PutNumber(text, std::uint64_t(length), 8);
  PutNumber(text, oldBytes.size(), 8);
  text += oldBytes;
  PutNumber(text, Checksum(text), 4);
  // Made new each time, never through a link: one left from a write that
  // succeeded but was not removed goes first.
  int fd = system.Open(journal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST && !IsLink(journal) && system.Unlink(journal.c_str()) == 0)
    fd = system.Open(journal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    FailToWrite(error == EEXIST && IsLink(journal) ? ELOOP : error, journal.filename().string());
  }
  if (!WriteAllAt(system, fd, text, 0) || system.Sync(fd) != 0) {
    int error = errno;
    system.Close(fd);
    system.Unlink(journal.c_str());
    FailWithErrno(error);
  }
  system.Close(fd);
  // The journal's name must be on disk too before the write it guards.
  SyncFolder(journal.parent_path(), system);
}

bool RollBack(FileSystem& system, int fd, const fs::path& journal) {
  // A link in the journal's place is refused, not read.
  std::optional<std::string> kept = ReadFileBytes(journal, Links::Refuse);
  if (!kept) return false;
  const std::string& text = *kept;
  const std::size_t head = kMagic.size() + 24;
  bool whole = text.size() >= head + 4 && text.compare(0, kMagic.size(), kMagic) == 0;
  std::size_t count = whole ? std::size_t(GetNumber(text, kMagic.size() + 16, 8)) : 0;
  whole = whole && count <= text.size() && text.size() == head + count + 4 &&
          GetNumber(text, head + count, 4) == Checksum(std::string_view(text).substr(0, head + count));
  if (whole) {
    const off_t at = off_t(GetNumber(text, kMagic.size(), 8));
    const off_t length = off_t(GetNumber(text, kMagic.size() + 8, 8));
    struct stat st {};
    if (!WriteAllAt(system, fd, std::string_view(text).substr(head, count), at)) FailWithErrno(errno);
    if (::fstat(fd, &st) == 0 && st.st_size > length && system.Truncate(fd, length) != 0) FailWithErrno(errno);
    if (system.Sync(fd) != 0) FailWithErrno(errno);
  }
  // A torn journal guarded no write: the data file is as it was.
  if (system.Unlink(journal.c_str()) != 0 && errno != ENOENT) FailWithErrno(errno);
  SyncFolder(journal.parent_path(), system);
  return whole;
}

}  // namespace console
