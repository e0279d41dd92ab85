#pragma once
// Code page 437 and Unicode, for drawing on and reading from a terminal.
#include <cstdint>

namespace console {

char32_t Cp437ToUnicode(std::uint8_t code);
// The code page 437 character of a typed Unicode character, or -1.
int UnicodeToCp437(char32_t ch);

}  // namespace console
