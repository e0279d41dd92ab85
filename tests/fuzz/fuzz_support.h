#pragma once
// What the fuzz targets share: a check that stops the run with a finding,
// and a league folder of their own for the readers that take a file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

#define FUZZ_CHECK(condition)                                                    \
  do {                                                                           \
    if (!(condition)) {                                                          \
      std::fprintf(stderr, "finding: %s at %s:%d\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                              \
    }                                                                            \
  } while (0)

// One folder for the whole run, emptied by each use.
inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/caddora-fuzz-XXXXXX";
    return std::filesystem::path(::mkdtemp(pattern));
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace fuzz
