#include "print/spool_file.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "console/files.h"

namespace print {

std::string ReadSpoolFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes =
      std::filesystem::is_directory(path) ? std::nullopt : console::ReadFileBytes(path);
  if (!bytes)
    throw std::runtime_error("cannot read " + path.string() + ": " +
                             (std::filesystem::is_directory(path) ? "it is a folder"
                                                                  : std::strerror(errno)));
  return std::move(*bytes);
}

}  // namespace print
