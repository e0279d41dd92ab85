/*
 * Finds the font file, loads its metrics and character map once, and rebuilds the file with fewer
 * outlines for embedding. Get shares one read-only PdfFont, which keeps the file's bytes, so
 * Subset works on those alone and FreeType is released after loading. Glyph ids survive the cut,
 * so ids obtained from Glyph stay right in the subset.
 */
#include "print/pdf_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "console/files.h"
#include "print/pdf.h"

namespace print {

namespace {

constexpr const char* kFamily = "DejaVu Sans Mono";

std::optional<std::string> FontFile() {
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, want, &result);
  FcPatternDestroy(want);
  if (!found) return std::nullopt;
  std::optional<std::string> file;
  FcChar8* family = nullptr;
  FcChar8* path = nullptr;
  // Fontconfig offers its nearest font when the family is absent, so the name is compared and a
  // substitute refused.
  if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string_view(reinterpret_cast<const char*>(family)) == kFamily &&
      FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch)
    file = reinterpret_cast<const char*>(path);
  // The strings belong to the pattern, so the path has been copied before this.
  FcPatternDestroy(found);
  return file;
}

// Font files are big-endian. The cast to an unsigned byte stops a char such as 0xff from being
// sign-extended over the higher bits. The caller checks that the bytes exist.
std::uint32_t Get32(std::string_view b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint8_t(b[at + 3]);
}
std::uint16_t Get16(std::string_view b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) << 8 | std::uint8_t(b[at + 1]));
}
void Put32(std::string& b, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b += char(v >> shift & 0xff);
}
void Put16(std::string& b, std::uint16_t v) {
  b += char(v >> 8);
  b += char(v & 0xff);
}

// The sum of the table's big-endian 32-bit words, modulo 2^32, with zeros filling up the last
// word: 5 bytes are summed as 8.
std::uint32_t CheckSum(std::string_view table) {
  std::uint32_t sum = 0;
  std::string padded(table);
  padded.resize((padded.size() + 3) & ~std::size_t(3), '\0');
  for (std::size_t at = 0; at < padded.size(); at += 4) sum += Get32(padded, at);
  return sum;
}

struct BadFont : RenderError {
  BadFont() : RenderError(std::string("the font ") + kFamily + " cannot be read") {}
};

}  // namespace

// The outcome of the first load is kept, so a missing font gives the same error at each later
// call, even if it has been installed meanwhile.
const PdfFont& PdfFont::Get() {
  static std::once_flag once;
  static std::unique_ptr<PdfFont> font;
  static std::string failure;
  std::call_once(once, [] {
    std::optional<std::string> file = FontFile();
    if (!file) {
      failure = std::string("the font ") + kFamily + " is not installed";
      return;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Leaves failure empty; the throw after call_once then supplies the text.
    if (FT_Init_FreeType(&library) != 0) return;
    auto made = std::make_unique<PdfFont>();
    if (FT_New_Face(library, file->c_str(), 0, &face) == 0 && FT_IS_SFNT(face)) {
      made->unitsPerEm = face->units_per_EM;
      made->ascent = face->ascender;
      // FreeType gives the descender as negative below the baseline, so the sign is turned.
      made->descent = -face->descender;
      made->bbox[0] = int(face->bbox.xMin), made->bbox[1] = int(face->bbox.yMin);
      made->bbox[2] = int(face->bbox.xMax), made->bbox[3] = int(face->bbox.yMax);
      if (const char* name = FT_Get_Postscript_Name(face)) made->postScriptName = name;
      made->glyphs_.assign(0x10000, 0);
      FT_UInt glyph = 0;
      // Glyph 0 ends the walk. Characters from 0x10000 up have no place in glyphs_ and are passed
      // over.
      for (FT_ULong ch = FT_Get_First_Char(face, &glyph); glyph != 0; ch = FT_Get_Next_Char(face, ch, &glyph))
        if (ch < 0x10000) made->glyphs_[ch] = std::uint16_t(glyph);
      made->advances_.resize(std::size_t(face->num_glyphs));
      for (FT_Long g = 0; g < face->num_glyphs; ++g) {
        FT_Fixed advance = 0;
        // Unscaled, so the advance comes in font units like unitsPerEm.
        FT_Get_Advance(face, FT_UInt(g), FT_LOAD_NO_SCALE, &advance);
        made->advances_[std::size_t(g)] = int(advance);
      }
      // The font is published only once its bytes are read. A failed read is caught here so that
      // the face and library are still released.
      try {
        made->file_ = console::ReadWholeFile(*file);
        font = std::move(made);
      } catch (...) {
      }
      FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    if (!font) failure = std::string("the font ") + kFamily + " cannot be read";
  });
  if (!font) throw RenderError(failure.empty() ? std::string("the font ") + kFamily + " cannot be read" : failure);
  return *font;
}

// The vector is indexed by glyph id, and ids past its end count as not wanted. Offsets and lengths
// from the file are checked before use, and a file that does not hold together throws BadFont.
std::string PdfFont::Subset(const std::vector<char>& wanted) const {
  const std::string_view file(file_);
  if (file.size() < 12) throw BadFont();
  std::map<std::string, std::string_view> tables;
  // The directory starts at byte 12 with 16 bytes a table: tag, checksum, offset, length.
  const int count = Get16(file, 4);
  for (int i = 0; i < count; ++i) {
    const std::size_t record = 12 + std::size_t(i) * 16;
    if (record + 16 > file.size()) throw BadFont();
    const std::uint32_t at = Get32(file, record + 8), length = Get32(file, record + 12);
    if (std::size_t(at) + length > file.size()) throw BadFont();
    tables[std::string(file.substr(record, 4))] = file.substr(at, length);
  }
  for (const char* needed : {"head", "hhea", "hmtx", "maxp", "loca", "glyf"})
    if (!tables.count(needed)) throw BadFont();
  const std::string_view head = tables["head"], loca = tables["loca"], glyf = tables["glyf"];
  if (head.size() < 54 || tables["maxp"].size() < 6) throw BadFont();
  const bool longOffsets = Get16(head, 50) != 0;
  const std::size_t glyphs = Get16(tables["maxp"], 4);
  // One entry more than there are glyphs, since a glyph ends where the next begins.
  if (loca.size() < (glyphs + 1) * (longOffsets ? 4 : 2)) throw BadFont();
  // Short offsets are stored halved: 150 means byte 300.
  auto offset = [&](std::size_t g) -> std::size_t {
    return longOffsets ? Get32(loca, g * 4) : std::size_t(Get16(loca, g * 2)) * 2;
  };
  auto outline = [&](std::size_t g) {
    const std::size_t from = offset(g), to = offset(g + 1);
    if (from > to || to > glyf.size()) throw BadFont();
    return glyf.substr(from, to - from);
  };

  // The glyphs asked for, the missing glyph, and the parts of composites.
  std::vector<bool> keep(glyphs, false);
  // Glyphs still to visit. The keep test lets a part shared by several composites, or a cycle, be
  // handled once.
  std::vector<std::size_t> pending;
  for (std::size_t g = 0; g < glyphs; ++g)
    if (g == 0 || (g < wanted.size() && wanted[g])) pending.push_back(g);
  while (!pending.empty()) {
    const std::size_t g = pending.back();
    pending.pop_back();
    if (keep[g]) continue;
    keep[g] = true;
    const std::string_view data = outline(g);
    // A negative contour count marks a composite, whose parts follow the 10-byte header.
    if (data.size() < 10 || std::int16_t(Get16(data, 0)) >= 0) continue;
    for (std::size_t at = 10; at + 4 <= data.size();) {
      const std::uint16_t flags = Get16(data, at), part = Get16(data, at + 2);
      if (part < glyphs && !keep[part]) pending.push_back(part);
      // Steps over the part's arguments and optional scale. With flags 0x29 at byte 10, words take
      // it to 18, the single scale to 20, and 0x20 says another part follows there.
      at += 4 + ((flags & 0x1) ? 4 : 2);
      if (flags & 0x8) at += 2;
      else if (flags & 0x40) at += 4;
      else if (flags & 0x80) at += 8;
      if (!(flags & 0x20)) break;
    }
  }

  std::string newGlyf, newLoca;
  for (std::size_t g = 0; g < glyphs; ++g) {
    // A dropped glyph gets the same offset as the next one, which makes its outline empty but
    // keeps its id.
    Put32(newLoca, std::uint32_t(newGlyf.size()));
    if (!keep[g]) continue;
    newGlyf += outline(g);
    newGlyf.resize((newGlyf.size() + 3) & ~std::size_t(3), '\0');
  }
  Put32(newLoca, std::uint32_t(newGlyf.size()));
  std::string newHead(head);
  newHead[50] = 0, newHead[51] = 1;                            // long offsets
  newHead[8] = newHead[9] = newHead[10] = newHead[11] = 0;     // checkSumAdjustment, set below

  // What a PDF's TrueType font needs; the character maps, names and layout
  // tables are left out: the PDF maps its codes to glyphs itself.
  std::map<std::string, std::string> out;
  // hmtx and maxp can be copied whole because the glyph count is unchanged. cvt, fpgm and prep
  // serve the outlines' hinting, and a font may lack them.
  for (const char* tag : {"cvt ", "fpgm", "hhea", "hmtx", "maxp", "prep"})
    if (tables.count(tag)) out[tag] = std::string(tables[tag]);
  out["glyf"] = std::move(newGlyf);
  out["loca"] = std::move(newLoca);
  out["head"] = std::move(newHead);

  std::string font;
  const std::uint16_t n = std::uint16_t(out.size());
  // The directory's search fields come from the largest power of two not above n: 9 tables give 8,
  // so 128, 3 and 16 are written.
  std::uint16_t power = 1, log = 0;
  while (power * 2 <= n) power *= 2, ++log;
  Put32(font, 0x00010000);
  Put16(font, n);
  Put16(font, std::uint16_t(power * 16));
  Put16(font, log);
  Put16(font, std::uint16_t(n * 16 - power * 16));
  std::size_t at = 12 + std::size_t(n) * 16;
  std::size_t headAt = 0;
  for (const auto& [tag, data] : out) {
    font += tag;
    Put32(font, CheckSum(data));
    Put32(font, std::uint32_t(at));
    Put32(font, std::uint32_t(data.size()));
    if (tag == "head") headAt = at;
    at += (data.size() + 3) & ~std::size_t(3);
  }
  // Must keep the order and padding of the loop above, or the directory's offsets would miss their
  // tables.
  for (const auto& [tag, data] : out) {
    font += data;
    font.resize((font.size() + 3) & ~std::size_t(3), '\0');
  }
  // Computed while the field in head is still zero, so that the finished file sums to 0xB1B0AFBA.
  const std::uint32_t adjustment = 0xB1B0AFBAu - CheckSum(font);
  for (int i = 0; i < 4; ++i) font[headAt + 8 + std::size_t(i)] = char(adjustment >> (24 - 8 * i) & 0xff);
  return font;
}

}  // namespace print
