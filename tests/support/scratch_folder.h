#pragma once
// A folder of one test's own under the temporary folder, removed after it.
// mkdtemp makes its name unique, so two test runs at once never share one.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace support {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("caddora-" + std::string(purpose) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace support
