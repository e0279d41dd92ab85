#pragma once
// One copy of the suite at a time on a league folder. The lock is the
// kernel's advisory lock on the file Caddora.lock in the folder, so a
// program that dies frees it at once; the file also says who holds it. The
// lock stays with the program through each hand-over: its descriptor is
// kept open across the start of the next program, which finds it by the
// environment variable CADDORA_LOCK_FD. The file is made with the folder's
// permissions, so whoever may write the folder may lock it; a link or
// anything but a file in its place is refused, never followed.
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
    Refused,       // the lock file cannot be used (a link, a folder, not ours to write)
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
  // Whether the program must not go on: the folder is in use, or its lock
  // cannot be taken for a reason other than a file system without locks.
  bool Refuses() const { return state_ == State::InUse || state_ == State::Refused; }
  // What a refused program says: why, and what to do.
  std::string RefusalText(const std::filesystem::path& folder) const;
  // Keeps the lock for the program about to be started in this process.
  void HandOver();

 private:
  FolderLock(FileSystem& system) : system_(&system) {}
  FileSystem* system_;
  State state_ = State::Unsupported;
  int fd_ = -1;
  bool saidBefore_ = false;
  LockHolder holder_;
  std::string refusal_;  // why, when Refused
};

// The text of a holder as the lock file stores it, and back.
std::string LockHolderText(const LockHolder& holder);
LockHolder ParseLockHolder(std::string_view text);

}  // namespace console
