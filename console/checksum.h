#pragma once
// The checksum the suite's own small records end with (the journals): a
// torn or foreign record does not match it.
#include <cstdint>
#include <string_view>

namespace console {

inline std::uint32_t Checksum(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : bytes) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace console
