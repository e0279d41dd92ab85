#include "print/pdf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "console/cp437.h"
#include "print/pdf_file.h"
#include "print/pdf_font.h"

namespace print {

namespace {

constexpr double kColumnWidth = 72.0 / 10, kLineHeight = 72.0 / 6;
constexpr double kFormWidth = kColumnWidth * kFormColumns, kFormHeight = kLineHeight * kFormLines;
constexpr double kMargin = 18;  // what most printers cannot reach at the sheet's edge

double FormScale(const PaperSize& sheet) {
  return std::min({1.0, (sheet.width - 2 * kMargin) / kFormWidth,
                   (sheet.height - 2 * kMargin) / kFormHeight});
}

// Positions on a grid of 1/256 point, as the printouts' PDFs always had
// them, so text read back from them lays out as it always did.
double OnGrid(double points) { return std::nearbyint(points * 256) / 256; }

void Append(std::string& out, double value) {
  char digits[32];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6).ptr);
}
void Append(std::string& out, long value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}
void AppendHex(std::string& out, unsigned value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[value >> shift & 0xf];
}

// A text in the PDF's own strings (the title), as UTF-16 with its mark.
std::string TextString(std::string_view utf8) {
  std::string out = "<FEFF";
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t ch = console::NextUtf8(utf8, i);
    if (ch >= 0xD800 && ch < 0xE000) ch = 0xFFFD;  // a half of a pair is no character
    if (ch >= 0x10000) {
      ch -= 0x10000;
      AppendHex(out, 0xd800 + unsigned(ch >> 10), 4);
      AppendHex(out, 0xdc00 + unsigned(ch & 0x3ff), 4);
    } else {
      AppendHex(out, unsigned(ch), 4);
    }
  }
  return out + ">";
}

// Draws the forms, a page each, as they come: each line one run of text in
// the one font, two bytes a character (the glyph's id), so the text copies
// out as the characters through the font's map back to Unicode.
class PdfDrawing {
 public:
  PdfDrawing(Paper paper, std::string_view title, const console::ByteSink& write)
      : font_(PdfFont::Get()), file_(write), title_(title), used_(std::size_t(font_.GlyphCount()), 0),
        unicode_(used_.size(), 0) {
    const PaperSize sheet = SizeOf(paper);
    const double scale = FormScale(sheet);
    // Sized so that a character's advance is exactly one tenth of an inch,
    // on a baseline that centres a full-height glyph (a box side) in its
    // line, so box sides join from line to line.
    const double em = double(font_.unitsPerEm);
    const double size = kColumnWidth / (font_.Advance(font_.Glyph(U'0')) / em);
    const double baseline = (kLineHeight + size * (font_.ascent - font_.descent) / em) / 2;
    left_ = OnGrid((sheet.width - kFormWidth * scale) / 2);
    for (int i = 0; i < kFormLines; ++i)
      baselines_[std::size_t(i)] =
          sheet.height - OnGrid((sheet.height - kFormHeight * scale) / 2 + (i * kLineHeight + baseline) * scale);
    fontSize_ = size * scale;
    mediaBox_ = "/MediaBox [0 0 ";
    Append(mediaBox_, sheet.width);
    mediaBox_ += ' ';
    Append(mediaBox_, sheet.height);
    mediaBox_ += "]";
    catalog_ = file_.NewObject();
    pages_ = file_.NewObject();
    info_ = file_.NewObject();
    resources_ = file_.NewObject();
    font0_ = file_.NewObject();
  }

  void Page(const Form& form) {
    content_.clear();
    content_ += "BT\n/F1 ";
    Append(content_, fontSize_);
    content_ += " Tf\n";
    double at = 0;  // the baseline the text position is on
    for (std::size_t i = 0; i < form.lines.size() && i < baselines_.size(); ++i) {
      const std::u32string& line = form.lines[i];
      if (line.empty()) continue;
      if (at == 0) {
        Append(content_, left_);
        content_ += ' ';
        Append(content_, baselines_[i]);
      } else {
        content_ += "0 ";
        Append(content_, baselines_[i] - at);
      }
      content_ += " Td\n";
      at = baselines_[i];
      // Room for every byte escaped, written in place.
      const std::size_t start = content_.size();
      content_.resize(start + 1 + 4 * line.size() + 4);
      char* out = content_.data() + start;
      *out++ = '(';
      for (char32_t ch : line) {
        const std::uint16_t glyph = font_.Glyph(ch);
        if (!used_[glyph]) {
          used_[glyph] = 1;
          unicode_[glyph] = ch;
        }
        out = Code(out, char(glyph >> 8));
        out = Code(out, char(glyph & 0xff));
      }
      out = std::copy_n(")Tj\n", 4, out);
      content_.resize(std::size_t(out - content_.data()));
    }
    content_ += "ET\n";
    const int contents = file_.NewObject(), page = file_.NewObject();
    file_.Stream(contents, "", content_);
    std::string body = "<< /Type /Page /Parent ";
    Append(body, long(pages_));
    body += " 0 R " + mediaBox_ + " /Resources ";
    Append(body, long(resources_));
    body += " 0 R /Contents ";
    Append(body, long(contents));
    body += " 0 R >>";
    file_.Object(page, body);
    kids_.push_back(page);
  }

  std::size_t Finish() {
    if (kids_.empty()) Page(Form{});
    WriteFont();
    file_.Object(resources_, "<< /Font << /F1 " + Ref(font0_) + " >> >>");
    std::string pages = "<< /Type /Pages /Count ";
    Append(pages, long(kids_.size()));
    pages += " /Kids [";
    for (int kid : kids_) {
      Append(pages, long(kid));
      pages += " 0 R ";
    }
    pages += "] >>";
    file_.Object(pages_, pages);
    file_.Object(catalog_, "<< /Type /Catalog /Pages " + Ref(pages_) + " >>");
    file_.Object(info_, "<< /Title " + TextString(title_) + " /Creator (Caddora) /Producer (Caddora) >>");
    file_.Finish(catalog_, info_);
    return kids_.size();
  }

 private:
  static std::string Ref(int number) { return std::to_string(number) + " 0 R"; }

  // One byte of a string, escaped where a reader would take it otherwise.
  static char* Code(char* out, char byte) {
    if (byte == '(' || byte == ')' || byte == '\\') {
      *out++ = '\\';
    } else if (byte == '\r') {
      *out++ = '\\';
      byte = 'r';
    }
    *out++ = byte;
    return out;
  }

  // In thousandths of the em, as PDF fonts measure.
  double Thousandths(int units) const { return double(units) * 1000 / font_.unitsPerEm; }
  long Width(std::uint16_t glyph) const { return std::lround(Thousandths(font_.Advance(glyph))); }

  void WriteFont() {
    // A name of its own for each set of glyphs, as a font cut down must have.
    std::uint32_t hash = 2166136261u;
    for (std::size_t g = 0; g < used_.size(); ++g)
      if (used_[g]) hash = (hash ^ std::uint32_t(g)) * 16777619u;
    std::string name;
    for (int i = 0; i < 6; ++i, hash /= 26) name += char('A' + hash % 26);
    name += "+" + font_.postScriptName;

    const int descendant = file_.NewObject(), descriptor = file_.NewObject(), toUnicode = file_.NewObject(),
              fontFile = file_.NewObject();
    const std::string program = font_.Subset(used_);
    std::string length = "/Length1 ";
    Append(length, long(program.size()));
    file_.Stream(fontFile, length, program);

    // Widths in whole thousandths, as some readers take only those (and as
    // the printouts' PDFs always had them).
    const long usual = Width(font_.Glyph(U'0'));
    std::string widths = "[";
    for (std::size_t g = 0; g < used_.size(); ++g) {
      if (!used_[g] || Width(std::uint16_t(g)) == usual) continue;
      Append(widths, long(g));
      widths += " [";
      Append(widths, Width(std::uint16_t(g)));
      widths += "] ";
    }
    widths += "]";
    std::string cid = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                      Ref(descriptor) + " /DW ";
    Append(cid, usual);
    cid += " /W " + widths + " /CIDToGIDMap /Identity >>";
    file_.Object(descendant, cid);

    std::string desc = "<< /Type /FontDescriptor /FontName /" + name + " /Flags 5 /FontBBox [";
    for (int edge : font_.bbox) {
      Append(desc, Thousandths(edge));
      desc += ' ';
    }
    desc += "] /ItalicAngle 0 /Ascent ";
    Append(desc, Thousandths(font_.ascent));
    desc += " /Descent ";
    Append(desc, -Thousandths(font_.descent));
    desc += " /CapHeight ";
    Append(desc, Thousandths(font_.ascent));
    desc += " /StemV 80 /FontFile2 " + Ref(fontFile) + " >>";
    file_.Object(descriptor, desc);

    file_.Stream(toUnicode, "", ToUnicode());
    file_.Object(font0_, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                             " /Encoding /Identity-H /DescendantFonts [" + Ref(descendant) + "] /ToUnicode " +
                             Ref(toUnicode) + " >>");
  }

  // Each glyph drawn back to its character, for search and copy.
  std::string ToUnicode() const {
    std::string map =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::uint16_t> glyphs;
    for (std::size_t g = 0; g < used_.size(); ++g)
      if (used_[g] && unicode_[g] != 0 && unicode_[g] < 0x10000) glyphs.push_back(std::uint16_t(g));
    for (std::size_t from = 0; from < glyphs.size(); from += 100) {
      const std::size_t n = std::min<std::size_t>(100, glyphs.size() - from);
      Append(map, long(n));
      map += " beginbfchar\n";
      for (std::size_t i = from; i < from + n; ++i) {
        map += '<';
        AppendHex(map, glyphs[i], 4);
        map += "> <";
        AppendHex(map, unsigned(unicode_[glyphs[i]]), 4);
        map += ">\n";
      }
      map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  }

  const PdfFont& font_;
  PdfFile file_;
  std::string title_;
  std::vector<char> used_;  // by glyph
  std::vector<char32_t> unicode_;
  double left_ = 0, fontSize_ = 0;
  std::array<double, kFormLines> baselines_{};  // from the sheet's foot
  std::string mediaBox_, content_;
  int catalog_ = 0, pages_ = 0, info_ = 0, resources_ = 0, font0_ = 0;
  std::vector<int> kids_;
};

}  // namespace

double ColumnPitch(Paper paper) { return kColumnWidth * FormScale(SizeOf(paper)); }

std::size_t WritePdf(const std::vector<Form>& forms, Paper paper, std::string_view title,
                     const console::ByteSink& write) {
  PdfDrawing drawing(paper, title, write);
  for (const Form& form : forms) drawing.Page(form);
  return drawing.Finish();
}

std::size_t WritePrinterBytesPdf(std::string_view printerBytes, Paper paper, std::string_view title,
                                 const console::ByteSink& write) {
  PdfDrawing drawing(paper, title, write);
  LayOutForms(printerBytes, [&](const Form& form) {
    drawing.Page(form);
    return true;
  });
  return drawing.Finish();
}

std::string RenderPdf(const std::vector<Form>& forms, Paper paper, std::string_view title) {
  std::string bytes;
  WritePdf(forms, paper, title, [&](std::string_view piece) { bytes += piece; });
  return bytes;
}

}  // namespace print
