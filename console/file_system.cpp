#include "console/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace console {

namespace {

class SystemCalls final : public FileSystem {
 public:
  int Open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  int Close(int fd) override { return ::close(fd); }
  ssize_t Write(int fd, const void* bytes, size_t size) override { return ::write(fd, bytes, size); }
  ssize_t WriteAt(int fd, const void* bytes, size_t size, off_t at) override {
    return ::pwrite(fd, bytes, size, at);
  }
  int Sync(int fd) override { return ::fdatasync(fd); }
  int Truncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
  int Rename(const char* from, const char* to) override { return ::rename(from, to); }
  int Unlink(const char* path) override { return ::unlink(path); }
  int MakeFolder(const char* path, mode_t mode) override { return ::mkdir(path, mode); }
  int RemoveFolder(const char* path) override { return ::rmdir(path); }
  int Link(const char* from, const char* to) override { return ::link(from, to); }
  int Lock(int fd) override {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    // A lock of the open file itself: closing another descriptor of the
    // same file does not drop it, and it stays with the descriptor through
    // the start of the next program.
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return 0;
    if (errno != EINVAL) return -1;
#endif
    return ::fcntl(fd, F_SETLK, &whole);
  }
  ssize_t CopyRange(int from, off_t at, int to, size_t size) override {
    // Shared extents where the file system has them, a copy in the kernel
    // otherwise; a buffer at a time where the kernel cannot do either.
    const ssize_t copied = ::copy_file_range(from, &at, to, nullptr, size, 0);
    if (copied >= 0 || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP))
      return copied;
    char buffer[64 * 1024];
    const ssize_t got = ::pread(from, buffer, size < sizeof buffer ? size : sizeof buffer, at);
    return got <= 0 ? got : ::write(to, buffer, size_t(got));
  }
};

}  // namespace

ssize_t FileSystem::CopyRange(int from, off_t at, int to, size_t size) {
  std::string bytes(size, '\0');
  const ssize_t got = ::pread(from, bytes.data(), size, at);
  return got <= 0 ? got : Write(to, bytes.data(), size_t(got));
}

void FileSystem::StartWriteback(int fd) { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

FileSystem& SystemFileSystem() {
  static SystemCalls calls;
  return calls;
}

}  // namespace console
