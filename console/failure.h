#pragma once
// A file or printer failure that no screen handles. It ends the program in
// the orderly way (see RunProgram), showing one of the console's texts.
#include <stdexcept>
#include <string>

namespace console {

struct Failure : std::runtime_error {
  explicit Failure(const std::string& text) : std::runtime_error(text) {}
};

namespace failures {
inline const char* const FileNotFound = "File not found";
inline const char* const BadFileName = "Bad file name or number";
inline const char* const BadFileMode = "Bad file mode";
inline const char* const InputPastEnd = "Input past end of file";
inline const char* const PathNotFound = "Path not found";
inline const char* const DiskFull = "Disk full";
inline const char* const DiskNotReady = "Disk not ready";
inline const char* const DeviceTimeout = "Device timeout";
inline const char* const DeviceFault = "Device fault";
inline const char* const OutOfPaper = "Out of paper";
inline const char* const PermissionDenied = "Permission denied";
}  // namespace failures

// A write in a league folder that cannot be written: the screens say so and
// go back to their menu instead of ending.
struct ReadOnlyFolder : Failure {
  ReadOnlyFolder() : Failure("The league folder is read-only") {}
};

// A link where the suite keeps a file or folder of its own: anyone who may
// write the folder could lead a write through it to a file elsewhere, so
// nothing is written there. The name is as the user knows it ("Backups",
// "Caddora.ini").
struct LinkRefused : Failure {
  explicit LinkRefused(const std::string& name, bool folder = false)
      : Failure("\"" + name + "\" is a link, not Caddora's own " + (folder ? "folder" : "file") + ": left as it is") {}
};

// A device, pipe or socket where a file is to be replaced: renaming over it
// would take it away from whatever else uses it.
struct NotAPlainFile : Failure {
  explicit NotAPlainFile(const std::string& name)
      : Failure("\"" + name + "\" is not a plain file: left as it is") {}
};

// Anything but a folder where the suite keeps a folder of its own.
struct NotAFolder : Failure {
  explicit NotAFolder(const std::string& name)
      : Failure("\"" + name + "\" in the league folder is a file, not a folder") {}
};

// The console's text for a system error number.
const char* FailureTextFor(int error);

[[noreturn]] void FailWithErrno(int error);
// The same for a call that writes: a folder without write access is a
// read-only folder.
[[noreturn]] void FailToWrite(int error);
// The same for a file the suite opens or creates: a link in its place
// (ELOOP under O_NOFOLLOW) is refused with the file's name.
[[noreturn]] void FailToWrite(int error, const std::string& name);

}  // namespace console
