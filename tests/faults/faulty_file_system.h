#pragma once
// The file layer for tests: the system's calls, with a fault put in at a
// chosen moment: a failing call, a disk that fills up, or a power cut that
// stops a write at a chosen byte and lets nothing more reach the disk.
#include <cerrno>
#include <map>
#include <string>

#include "console/file_system.h"

namespace faults {

// Thrown where the power went: nothing after it happens.
struct PowerCut {};

class FaultyFileSystem : public console::FileSystem {
 public:
  // Every call that changes the disk (a write, sync, truncation, rename,
  // removal, new folder or new link) is one step; the n-th from now fails with the error instead.
  void FailAtStep(int n, int error = ENOSPC);
  // The power goes instead of the n-th step from now; a write there throws
  // PowerCut, any other call fails, and so does every call after it.
  void CutPowerAtStep(int n);
  // Room for that many more bytes: the write that passes it is cut short
  // and the next one fails with "no space".
  void DiskFullAfter(long bytes);
  // The power goes once that many more bytes have been written to files
  // whose name ends in the suffix (any file when it is empty): the write
  // that passes it puts only its first bytes on disk, then throws PowerCut.
  void CutPowerAfter(long bytes, std::string suffix = "");
  // A disk that can be read but not written: every change fails with
  // "read-only file system".
  void ReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // Locking answers with this error (0: the system's answer).
  void LockFails(int error) { lockError_ = error; }
  // Back to the system's calls.
  void Heal();

  int Steps() const { return steps_; }
  bool PowerOff() const { return powerOff_; }
  bool FaultHappened() const { return faulted_; }

  int Open(const char* path, int flags, mode_t mode) override;
  int Close(int fd) override;
  ssize_t Write(int fd, const void* bytes, size_t size) override;
  ssize_t WriteAt(int fd, const void* bytes, size_t size, off_t at) override;
  int Sync(int fd) override;
  int Truncate(int fd, off_t length) override;
  int Rename(const char* from, const char* to) override;
  int Unlink(const char* path) override;
  int MakeFolder(const char* path, mode_t mode) override;
  int RemoveFolder(const char* path) override;
  int Link(const char* from, const char* to) override;
  int Lock(int fd) override;

 private:
  // False (errno set) when this step is to fail.
  bool Step();
  // How many of size bytes to write to fd now (may throw PowerCut).
  size_t Room(int fd, size_t size);
  // A write with its fault: put(n) writes the first n bytes.
  template <class Put>
  ssize_t Written(int fd, size_t size, Put put);
  console::FileSystem& system_ = console::SystemFileSystem();
  std::map<int, std::string> paths_;
  int steps_ = 0;
  int failAt_ = 0;
  int cutAtStep_ = 0;
  int failError_ = 0;
  long room_ = -1;
  long cutAfter_ = -1;
  std::string cutSuffix_;
  int lockError_ = 0;
  bool powerOff_ = false;
  bool readOnly_ = false;
  bool faulted_ = false;
};

}  // namespace faults
