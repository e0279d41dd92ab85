#pragma once
// The printouts' font, DejaVu Sans Mono: found through fontconfig, its glyph
// ids and metrics read once through FreeType, and its file cut down to the
// glyphs one PDF draws.
#include <cstdint>
#include <string>
#include <vector>

namespace print {

class PdfFont {
 public:
  // Loaded at the first call and kept for the program's life. Throws
  // RenderError when the font is not installed.
  static const PdfFont& Get();

  std::uint16_t Glyph(char32_t ch) const { return ch < glyphs_.size() ? glyphs_[ch] : 0; }
  int GlyphCount() const { return int(advances_.size()); }
  // In font units, unitsPerEm to the em.
  int Advance(std::uint16_t glyph) const { return advances_[glyph]; }
  int unitsPerEm = 0, ascent = 0, descent = 0;  // descent below the baseline, positive
  int bbox[4] = {};
  std::string postScriptName;

  // The font file with only these glyphs' outlines (and those they are
  // built of), each glyph keeping its id.
  std::string Subset(const std::vector<char>& used) const;

 private:
  std::vector<std::uint16_t> glyphs_;  // by character of the Basic Multilingual Plane
  std::vector<int> advances_;
  std::string file_;
};

}  // namespace print
