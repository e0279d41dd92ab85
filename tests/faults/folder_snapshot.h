#pragma once
// Every file of a league folder and its bytes, to show that a failed
// operation left the folder exactly as it was.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace faults {

using FolderSnapshot = std::map<std::string, std::string>;

inline FolderSnapshot Snapshot(const std::filesystem::path& folder) {
  FolderSnapshot files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

}  // namespace faults
