/*
 * Passes file calls on to the system and makes a chosen one fail. Calls that change the disk go
 * through Step, which numbers them and decides whether this one fails; writes then ask Room how
 * many bytes may land. A power cut lasts until Heal: a write reports it by throwing PowerCut, the
 * other changing calls by returning -1 with errno set.
 */
#include "tests/faults/faulty_file_system.h"

#include <fcntl.h>

namespace faults {

// Counts from the next changing call: with steps_ at 4, n = 1 gives 5, the number that call gets.
void FaultyFileSystem::FailAtStep(int n, int error) {
  failAt_ = steps_ + n;
  failError_ = error;
}

void FaultyFileSystem::DiskFullAfter(long bytes) { room_ = bytes; }

void FaultyFileSystem::CutPowerAtStep(int n) { cutAtStep_ = steps_ + n; }

void FaultyFileSystem::CutPowerAfter(long bytes, std::string suffix) {
  cutAfter_ = bytes;
  cutSuffix_ = std::move(suffix);
}

// steps_ runs on and the read-only setting stays. Zero switches a step fault off because Step
// counts up before it compares, so no step has number 0.
void FaultyFileSystem::Heal() {
  failAt_ = cutAtStep_ = 0;
  room_ = -1;
  cutAfter_ = -1;
  lockError_ = 0;
  powerOff_ = faulted_ = false;
}

bool FaultyFileSystem::Step() {
  if (readOnly_) {
    errno = EROFS;
    return false;
  }
  if (powerOff_) {
    errno = EIO;
    return false;
  }
  if (++steps_ == cutAtStep_) {
    powerOff_ = faulted_ = true;
    errno = EIO;
    return false;
  }
  if (steps_ == failAt_) {
    faulted_ = true;
    errno = failError_;
    return false;
  }
  return true;
}

size_t FaultyFileSystem::Room(int fd, size_t size) {
  if (cutAfter_ >= 0) {
    const std::string& path = paths_[fd];
    const bool watched = path.size() >= cutSuffix_.size() &&
                         path.compare(path.size() - cutSuffix_.size(), cutSuffix_.size(), cutSuffix_) == 0;
    // A write that fits exactly leaves cutAfter_ at 0 and goes through; the next non-empty one to
    // a watched file is cut at byte 0.
    if (watched && long(size) > cutAfter_) {
      size = size_t(cutAfter_);
      cutAfter_ = -1;
      powerOff_ = faulted_ = true;
      return size;  // the caller writes this much, then the power goes
    }
    if (watched) cutAfter_ -= long(size);
  }
  // With room for 10 bytes, a write of 15 is cut to 10; the next gets 0, which Written turns into
  // ENOSPC.
  if (room_ >= 0) {
    if (long(size) > room_) size = size_t(room_);
    room_ -= long(size);
  }
  return size;
}

int FaultyFileSystem::Open(const char* path, int flags, mode_t mode) {
  if (powerOff_) {
    errno = EIO;
    return -1;
  }
  if (readOnly_ && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC))) {
    errno = EROFS;
    return -1;
  }
  int fd = system_.Open(path, flags, mode);
  if (fd >= 0) paths_[fd] = path;
  return fd;
}

int FaultyFileSystem::Close(int fd) {
  paths_.erase(fd);
  return system_.Close(fd);
}

template <class Put>
ssize_t FaultyFileSystem::Written(int fd, size_t size, Put put) {
  if (!Step()) {
    if (powerOff_) throw PowerCut{};
    return -1;
  }
  size_t now = Room(fd, size);
  // Zero bytes with the power off is a cut at byte 0 and must end in PowerCut, not ENOSPC.
  if (now == 0 && !powerOff_) {
    faulted_ = true;
    errno = ENOSPC;
    return -1;
  }
  ssize_t done = now ? put(now) : 0;
  if (powerOff_) throw PowerCut{};
  return done;
}

ssize_t FaultyFileSystem::Write(int fd, const void* bytes, size_t size) {
  return Written(fd, size, [&](size_t now) { return system_.Write(fd, bytes, now); });
}

ssize_t FaultyFileSystem::WriteAt(int fd, const void* bytes, size_t size, off_t at) {
  return Written(fd, size, [&](size_t now) { return system_.WriteAt(fd, bytes, now, at); });
}

int FaultyFileSystem::Sync(int fd) { return Step() ? system_.Sync(fd) : -1; }

int FaultyFileSystem::Truncate(int fd, off_t length) { return Step() ? system_.Truncate(fd, length) : -1; }

int FaultyFileSystem::Rename(const char* from, const char* to) {
  return Step() ? system_.Rename(from, to) : -1;
}

int FaultyFileSystem::Unlink(const char* path) { return Step() ? system_.Unlink(path) : -1; }

int FaultyFileSystem::MakeFolder(const char* path, mode_t mode) {
  return Step() ? system_.MakeFolder(path, mode) : -1;
}

int FaultyFileSystem::RemoveFolder(const char* path) { return Step() ? system_.RemoveFolder(path) : -1; }

int FaultyFileSystem::Link(const char* from, const char* to) { return Step() ? system_.Link(from, to) : -1; }

int FaultyFileSystem::Lock(int fd) {
  if (lockError_ != 0) {
    errno = lockError_;
    return -1;
  }
  return system_.Lock(fd);
}

}  // namespace faults
