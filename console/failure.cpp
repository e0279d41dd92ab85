/*
 * Turns a system error number into a thrown Failure: each thrower picks out its own special cases
 * and hands the rest to a more general one, down to the table of texts.
 */
#include "console/failure.h"

#include <cerrno>

namespace console {

const char* FailureTextFor(int error) {
  switch (error) {
    case ENOENT: return failures::FileNotFound;
    case ENOTDIR: return failures::PathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return failures::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return failures::PermissionDenied;
    case ENAMETOOLONG:
    case EINVAL:
    case EBADF: return failures::BadFileName;
    case ETIMEDOUT: return failures::DeviceTimeout;
    case ENXIO:
    case ENODEV: return failures::DiskNotReady;
    default: return failures::DeviceFault;
  }
}

void FailWithErrno(int error) {
  // Tested before the table, which would make EROFS a plain "Permission denied" that no handler
  // for ReadOnlyFolder catches.
  if (error == EROFS) throw ReadOnlyFolder();
  throw Failure(FailureTextFor(error));
}

void FailToWrite(int error) {
  if (error == EROFS || error == EACCES || error == EPERM) throw ReadOnlyFolder();
  FailWithErrno(error);
}

void FailToWrite(int error, const std::string& name) {
  // Past this test ELOOP would fall to the table's default, "Device fault".
  if (error == ELOOP) throw LinkRefused(name);
  FailToWrite(error);
}

}  // namespace console
