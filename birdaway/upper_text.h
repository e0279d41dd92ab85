#pragma once
// Texts upper-cased as the screens show and take them: letters a to z only.
#include <string>

namespace birdaway {

inline std::string UpperText(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

}  // namespace birdaway
