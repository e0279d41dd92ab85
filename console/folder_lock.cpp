#include "console/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>

namespace console {

namespace fs = std::filesystem;

namespace {

std::string NowText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m-%d-%Y %H:%M:%S", &local);
  return text;
}

std::string HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "this computer";
  return name;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  for (off_t at = 0;;) {
    ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got <= 0) break;
    text.append(buffer, std::size_t(got));
    at += got;
  }
  return text;
}

bool Unsupported(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// The descriptor a program before this one handed over, if it is this
// folder's lock file; -2 when that program found locks unsupported.
int HandedOver(const fs::path& lockPath) {
  const char* value = std::getenv(kLockVariable);
  if (!value) return -1;
  std::string text = value;
  ::unsetenv(kLockVariable);
  if (text == "none") return -2;
  char* end = nullptr;
  long fd = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || fd < 0) return -1;
  struct stat mine {}, file {};
  if (::fstat(int(fd), &mine) != 0 || ::stat(lockPath.c_str(), &file) != 0) return -1;
  if (mine.st_dev != file.st_dev || mine.st_ino != file.st_ino) return -1;
  return int(fd);
}

// The lock file, made when missing with the folder's permissions (its write
// bits give who may write it) and group; never through a link. -1 with errno
// set (ELOOP for a link, EISDIR for a folder, ENODEV for anything else that
// is not a file of its own) when it cannot be used.
int OpenLockFile(FileSystem& system, const fs::path& folder, const fs::path& path) {
  int fd = system.Open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    struct stat home {};
    if (::stat(folder.c_str(), &home) == 0) {
      if (::fchown(fd, uid_t(-1), home.st_gid) != 0) {
        // Not a member of the folder's group: the file keeps the process's.
      }
      ::fchmod(fd, home.st_mode & 0666);
    }
    return fd;
  }
  if (errno != EEXIST) return -1;
  fd = system.Open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0);
  if (fd < 0) {
    struct stat st {};
    if (errno == EACCES && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) errno = EISDIR;
    return -1;
  }
  struct stat st {};
  // A second name of another file (a hard link) is no lock file either.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
    system.Close(fd);
    errno = ENODEV;
    return -1;
  }
  return fd;
}

// The folder as the user would type it: whole, without a trailing slash.
std::string Shown(const fs::path& folder) {
  fs::path shown = fs::absolute(folder).lexically_normal();
  if (shown.filename().empty()) shown = shown.parent_path();
  return shown.string();
}

std::string RefusalFor(int error) {
  const std::string name = kLockFileName;
  const std::string remove = " Remove it; Caddora makes its own.";
  switch (error) {
    case ELOOP: return name + " there is a link." + remove;
    case EISDIR: return name + " there is a folder." + remove;
    case ENODEV: return name + " there is not a file." + remove;
    case EACCES:
    case EPERM:
      return name + " there may not be written by you. Ask its owner to let everyone who uses the folder "
                    "write it, or to remove it.";
    default: return name + " there cannot be opened (" + std::strerror(error) + ").";
  }
}

}  // namespace

std::string LockHolderText(const LockHolder& holder) {
  std::ostringstream text;
  text << holder.program << '\n' << holder.pid << '\n' << holder.host << '\n' << holder.since << '\n';
  return text.str();
}

LockHolder ParseLockHolder(std::string_view text) {
  LockHolder holder;
  std::istringstream lines{std::string(text)};
  std::string pid;
  std::getline(lines, holder.program);
  std::getline(lines, pid);
  std::getline(lines, holder.host);
  std::getline(lines, holder.since);
  holder.pid = std::strtol(pid.c_str(), nullptr, 10);
  return holder;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : system_(other.system_),
      state_(other.state_),
      fd_(other.fd_),
      saidBefore_(other.saidBefore_),
      holder_(std::move(other.holder_)) {
  other.fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) system_->Close(fd_);
}

FolderLock FolderLock::Take(const fs::path& folder, std::string_view program, FileSystem& system) {
  FolderLock lock(system);
  const fs::path path = folder / kLockFileName;
  int fd = HandedOver(path);
  if (fd == -2) {
    lock.saidBefore_ = true;
    fd = -1;
  }
  const bool handedOver = fd >= 0;
  if (!handedOver) {
    fd = OpenLockFile(system, folder, path);
    if (fd < 0) {
      const int error = errno;
      // Nothing can be written there by this user: none needs the lock.
      if (error == EROFS || ((error == EACCES || error == EPERM) && ::access(folder.c_str(), W_OK) != 0)) {
        lock.state_ = State::ReadOnly;
      } else if (error == ENOENT || error == ENOTDIR) {
        // No folder yet: no one else can be in it.
        lock.state_ = State::Unsupported;
      } else {
        lock.state_ = State::Refused;
        lock.refusal_ = RefusalFor(error);
      }
      return lock;
    }
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  lock.fd_ = fd;
  // Taking it again on the handed-over descriptor keeps the lock it holds.
  if (system.Lock(fd) != 0) {
    if (Unsupported(errno)) {
      lock.state_ = State::Unsupported;
    } else {
      lock.state_ = State::InUse;
      lock.holder_ = ParseLockHolder(ReadAll(fd));
    }
    system.Close(fd);
    lock.fd_ = -1;
    return lock;
  }
  lock.state_ = State::Held;
  LockHolder holder{std::string(program), long(::getpid()), HostName(), NowText()};
  // The suite has held the folder since its first program took it.
  if (handedOver) {
    std::string since = ParseLockHolder(ReadAll(fd)).since;
    if (!since.empty()) holder.since = since;
  }
  lock.holder_ = holder;
  const std::string text = LockHolderText(holder);
  if (system.Truncate(fd, 0) == 0) system.WriteAt(fd, text.data(), text.size(), 0);
  return lock;
}

std::string FolderLock::InUseText(const fs::path& folder) const {
  std::string text = "The league folder " + Shown(folder) + " is in use by ";
  text += holder_.program.empty() ? std::string("another copy of Caddora") : holder_.program;
  if (holder_.pid > 0) text += " (process " + std::to_string(holder_.pid) + " on " + holder_.host + ")";
  if (!holder_.since.empty()) text += " since " + holder_.since;
  return text + ".";
}

std::string FolderLock::RefusalText(const fs::path& folder) const {
  if (state_ == State::InUse) return InUseText(folder);
  return "The league folder " + Shown(folder) + " cannot be locked against a second copy: " + refusal_;
}

void FolderLock::HandOver() {
  if (fd_ >= 0 && state_ == State::Held) {
    ::fcntl(fd_, F_SETFD, 0);
    ::setenv(kLockVariable, std::to_string(fd_).c_str(), 1);
    fd_ = -1;  // stays open for the next program
  } else if (state_ == State::Unsupported) {
    ::setenv(kLockVariable, "none", 1);
  }
}

}  // namespace console
