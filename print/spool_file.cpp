#include "print/spool_file.h"

#include "console/failure.h"
#include "console/files.h"

namespace print {

std::string ReadSpoolFile(const std::filesystem::path& path) {
  try {
    return console::ReadWholeFile(path);
  } catch (const console::Failure& failure) {
    throw console::Failure("cannot read " + path.string() + ": " + failure.what());
  }
}

}  // namespace print
