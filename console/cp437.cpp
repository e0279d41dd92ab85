/*
 * Translates between code page 437 bytes and Unicode through two fixed tables, with codes 32 to
 * 126 passing straight through as ASCII. The text converters work a character at a time on top of
 * the single-character lookups, and return plain ASCII texts unchanged without any lookup.
 * Capitals are found by going to Unicode, shifting there and coming back.
 */
#include "console/cp437.h"

namespace console {

namespace {

// Codes 0-31 and 127-255; 32-126 are ASCII.
constexpr char32_t kLow[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by code - 127: code 129 reads entry 2, U+00FC (ü). The values stay below U+10000, so
// AppendUtf8 needs at most three bytes for them.
constexpr char32_t kHigh[129] = {
    0x2302,  // 127
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
  if (code < 32) return kLow[code];
  if (code < 127) return code;
  return kHigh[code - 127];
}

// The search starts at 128, so control characters, the pictures of codes 0 to 31 and U+2302 of
// code 127 give -1.
int UnicodeToCp437(char32_t ch) {
  if (ch >= 32 && ch < 127) return int(ch);
  for (int code = 128; code < 256; ++code)
    if (kHigh[code - 127] == ch) return code;
  return -1;
}

namespace {

// The capital of a small letter of Latin-1 or Greek; 0 for none.
char32_t UnicodeCapital(char32_t ch) {
  if (ch >= U'a' && ch <= U'z') return ch - 0x20;
  // ÿ (0xFF) stays out as well: 0x20 below it is ß, not its capital.
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return ch - 0x20;  // à to þ, not ÷
  if (ch >= 0x3B1 && ch <= 0x3C9 && ch != 0x3C2) return ch - 0x20;  // α to ω, not final ς
  return 0;
}

struct UpperTable {
  std::uint8_t to[256];
  UpperTable() {
    for (int code = 0; code < 256; ++code) to[code] = std::uint8_t(code);
    // The control codes' pictures are no letters.
    for (int code = 32; code < 256; ++code) {
      // ü is code 129, U+00FC; its capital U+00DC is found at code 154. ê has the capital U+00CA,
      // which the code page lacks, so it keeps its own code.
      const char32_t capital = UnicodeCapital(Cp437ToUnicode(std::uint8_t(code)));
      const int there = capital ? UnicodeToCp437(capital) : -1;
      if (there >= 0) to[code] = std::uint8_t(there);
    }
  }
};

}  // namespace

std::uint8_t Cp437Upper(std::uint8_t code) {
  // Built on the first call and shared by later ones; the language makes that first build happen
  // once even with several threads.
  static const UpperTable table;
  return table.to[code];
}

void AppendUtf8(char32_t ch, std::string& out) {
  if (ch < 0x80) {
    out += char(ch);
  } else if (ch < 0x800) {
    out += char(0xC0 | (ch >> 6));
    out += char(0x80 | (ch & 0x3F));
  } else {
    out += char(0xE0 | (ch >> 12));
    out += char(0x80 | ((ch >> 6) & 0x3F));
    out += char(0x80 | (ch & 0x3F));
  }
}

namespace {

// Printable ASCII, the same in both: most texts are nothing else.
bool IsPlainAscii(std::string_view text) {
  // Bytes from 128 up fail either way: below 32 where char is signed, above 126 where it is not.
  for (char c : text)
    if (c < 32 || c > 126) return false;
  return true;
}

}  // namespace

std::string Cp437TextToUtf8(std::string_view text) {
  if (IsPlainAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(Cp437ToUnicode(std::uint8_t(c)), out);
  return out;
}

char32_t NextUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return std::uint8_t(text[k]); };
  const std::uint8_t lead = byte(i++);
  if (lead < 0x80) return lead;
  // The count of bytes after the lead; -1 for a stray continuation byte (0x80 to 0xBF) or a lead
  // from 0xF8 up.
  const int more = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  // i is already past the lead, so a sequence cut off by the end of the text costs one byte and
  // the loop calling this still moves on.
  if (more < 0 || i + std::size_t(more) > text.size()) return 0xFFFD;
  // Keeps the lead's own bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three bytes to
  // follow.
  char32_t ch = lead & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    // i stays on the byte that does not fit, which may start the next character.
    if ((byte(i) & 0xC0) != 0x80) return 0xFFFD;
    ch = (ch << 6) | (byte(i++) & 0x3F);
  }
  return ch > 0x10FFFF ? 0xFFFD : ch;
}

std::optional<std::string> Utf8ToCp437Text(std::string_view text, char32_t* unheld) {
  if (IsPlainAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t ch = NextUtf8(text, i);
    const int code = ch == 0xFFFD ? -1 : UnicodeToCp437(ch);
    if (code < 0) {
      // Set only on failure; the part converted so far is dropped.
      if (unheld) *unheld = ch;
      return std::nullopt;
    }
    out += char(code);
  }
  return out;
}

}  // namespace console
