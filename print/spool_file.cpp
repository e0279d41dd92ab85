#include "print/spool_file.h"

#include "console/failure.h"
#include "console/files.h"

namespace print {

std::string ReadSpoolFile(const std::filesystem::path& path) {
  try {
    // A file named to print may be a pipe a command writes to.
    return console::ReadWholeFile(path, console::Links::Follow, console::Pipes::WaitForWriter);
  } catch (const console::Failure& failure) {
    throw console::Failure("cannot read " + path.string() + ": " + failure.what());
  }
}

}  // namespace print
