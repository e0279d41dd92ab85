#pragma once
// Small text forms the screens and printouts share.
#include <string>
#include <string_view>

#include "console/cp437.h"

namespace console {

// Every letter of code page 437 that has a capital there made one; nothing
// else changes.
inline std::string UpperText(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = char(Cp437Upper(static_cast<unsigned char>(c)));
  return upper;
}

inline std::string TrimLeft(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The text without its trailing blanks, seen where it is.
inline std::string_view TrimRightView(std::string_view text) {
  auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

inline std::string TrimRight(std::string_view text) { return std::string(TrimRightView(text)); }

inline std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

}  // namespace console
