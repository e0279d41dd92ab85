#pragma once
// One copy of the suite at a time on a league folder. The lock is the
// kernel's advisory lock on the file Caddora.lock in the folder, so a
// program that dies frees it at once; the file also says who holds it. The
// lock stays with the program through each hand-over: its descriptor is
// kept open across the start of the next program, which finds it by the
// environment variable CADDORA_LOCK_FD.
#include <filesystem>
#include <string>
#include <string_view>

#include "console/file_system.h"

namespace console {

inline constexpr const char* kLockFileName = "Caddora.lock";
inline constexpr const char* kLockVariable = "CADDORA_LOCK_FD";

// Who holds a folder, as the lock file tells it.
struct LockHolder {
  std::string program;
  long pid = 0;
  std::string host;
  std::string since;  // mm-dd-yyyy hh:mm:ss
};

class FolderLock {
 public:
  enum class State {
    Held,          // this program holds the folder
    InUse,         // another copy holds it: see holder()
    Unsupported,   // the folder's file system has no locks
    ReadOnly,      // nothing can be written in the folder, so none is needed
  };

  // Takes the folder for the program, or keeps the lock handed over to it.
  static FolderLock Take(const std::filesystem::path& folder, std::string_view program,
                         FileSystem& system = SystemFileSystem());
  FolderLock(FolderLock&&) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  const LockHolder& holder() const { return holder_; }
  // True when an earlier program of this run already said so.
  bool UnsupportedSaidBefore() const { return saidBefore_; }
  // The one line a second copy says before it ends.
  std::string InUseText(const std::filesystem::path& folder) const;
  // Keeps the lock for the program about to be started in this process.
  void HandOver();

 private:
  FolderLock(FileSystem& system) : system_(&system) {}
  FileSystem* system_;
  State state_ = State::Unsupported;
  int fd_ = -1;
  bool saidBefore_ = false;
  LockHolder holder_;
};

// The text of a holder as the lock file stores it, and back.
std::string LockHolderText(const LockHolder& holder);
LockHolder ParseLockHolder(std::string_view text);

}  // namespace console
