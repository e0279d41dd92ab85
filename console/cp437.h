#pragma once
// Code page 437 and Unicode, for drawing on and reading from a terminal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

char32_t Cp437ToUnicode(std::uint8_t code);
// The code page 437 character of a typed Unicode character, or -1.
int UnicodeToCp437(char32_t ch);
// The capital of a code page 437 letter where the code page has one (a to z,
// ü to Ü, σ to Σ …); any other code as it is.
std::uint8_t Cp437Upper(std::uint8_t code);
// One character of the Basic Multilingual Plane added as UTF-8.
void AppendUtf8(char32_t ch, std::string& out);

// The character at text[i] on, i moved past it; U+FFFD for a byte that
// starts no character, the bytes after it read afresh.
char32_t NextUtf8(std::string_view text, std::size_t& i);

// A text of the files (code page 437 bytes) as UTF-8.
std::string Cp437TextToUtf8(std::string_view text);
// A UTF-8 text as code page 437 bytes; nothing when a character has no code
// there or the bytes are not UTF-8, and the first such character (or
// U+FFFD) in unheld.
std::optional<std::string> Utf8ToCp437Text(std::string_view text, char32_t* unheld = nullptr);

}  // namespace console
