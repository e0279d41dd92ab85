#pragma once
// The calls that change files on disk, behind one interface: the programs
// use the system's, and tests put in one that fails or tears a write at a
// chosen moment. Each call answers as the system call of its name does:
// -1 with errno set on failure.
#include <sys/types.h>

namespace console {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int Open(const char* path, int flags, mode_t mode) = 0;
  virtual int Close(int fd) = 0;
  virtual ssize_t Write(int fd, const void* bytes, size_t size) = 0;
  virtual ssize_t WriteAt(int fd, const void* bytes, size_t size, off_t at) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Truncate(int fd, off_t length) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;
  virtual int MakeFolder(const char* path, mode_t mode) = 0;  // mkdir
  virtual int RemoveFolder(const char* path) = 0;             // rmdir
  // A second name of from's file; to must not exist, and a link in from's
  // place is taken as it is, never followed.
  virtual int Link(const char* from, const char* to) = 0;
  // An exclusive advisory lock on the whole file, without waiting.
  virtual int Lock(int fd) = 0;
  // Up to size bytes of from, read at at, written at to's place as one
  // Write; the system's copies them inside the kernel instead. Answers as
  // Write does; 0 at from's end.
  virtual ssize_t CopyRange(int from, off_t at, int to, size_t size);
  // Starts writing the file's data to disk without waiting for it, so that
  // the syncs of several files after it overlap. Only a hint: the file's
  // bytes are the same with it or without it.
  virtual void StartWriteback(int fd);
};

// The real one.
FileSystem& SystemFileSystem();

}  // namespace console
