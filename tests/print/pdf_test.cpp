#include "print/pdf.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

#include <fstream>

#include "console/files.h"
#include "tests/print/pdf_text.h"

namespace print {
namespace {

std::string StandingsSheet() {
  std::string s;
  s += " " + std::string(77, '=') + "\r\n";
  s += "STANDINGS AND SCHEDULES OF BIRDIE LEAGUE  AS OF 12-23-2026\r\n";
  s += std::string(78, '=') + "\r\n";
  s += "Number of Teams:  4 \r\n\r\n";
  s += " \xda" + std::string(20, '\xc4') + "\xbf\r\n";
  s += "TEAM NUMBER   TEAM NAME                TOTAL POINTS   NEXT OPPONENT\r\n";
  const char* names[] = {"Fran\x87ois & Ren\x82", "M\x81ller Brothers", "\xa5ores", "Par \xab Bogey"};
  for (int i = 0; i < 4; ++i)
    s += "| " + std::to_string(i + 1) + "           " + names[i] + "\r\r\n";
  s += "\r\n\r\n";
  return s;
}

std::string ScoreList() {
  std::string s = "\x1bN\x06";
  for (int i = 1; i <= 150; ++i)
    s += "Golfer " + std::to_string(i) + std::string(std::size_t(10 + i % 30), ' ') + "\xb3 " +
         std::to_string(70 + i % 20) + "\r\n";
  return s;
}

// Every byte a spool may hold, a few to a line, each control byte between
// two characters (a page read back cannot show its first lines blank). The
// last, a no-break space, is drawn with the space's own glyph and so reads
// back as a space.
std::string EveryByte() {
  std::string s;
  for (int byte = 0; byte < 255; ++byte) {
    s += char(byte);
    if (byte < ' ') s += char('@' + byte);
    if (byte % 32 == 31) s += "\r\n";
  }
  return s + "\r\n";
}

struct Rendered {
  const char* name;
  std::string spool;
  Paper paper;
  std::size_t pages;
};
void PrintTo(const Rendered& c, std::ostream* os) { *os << c.name; }

class PdfReadBack : public testing::TestWithParam<Rendered> {};

// Every line of the form, blank ones too, down to its last written one.
std::vector<std::string> Expected(const Form& form) {
  std::vector<std::string> lines;
  for (const auto& line : form.lines) lines.push_back(Utf8(line));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

TEST_P(PdfReadBack, TheTextIsTheSpoolsLines) {
  const Rendered& c = GetParam();
  std::vector<Form> forms = LayOutForms(c.spool);
  ASSERT_EQ(forms.size(), c.pages);
  char name[] = "/tmp/caddora-pdf-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(name);
  const std::filesystem::path path = folder / (std::string(c.name) + ".pdf");
  console::WriteFileAtomically(path, RenderPdf(forms, c.paper, c.name));
  PageLines pages = PdfText(path, c.paper);
  std::filesystem::remove_all(folder);
  ASSERT_EQ(pages.size(), c.pages);
  for (std::size_t p = 0; p < pages.size(); ++p) EXPECT_EQ(pages[p], Expected(forms[p])) << "page " << p + 1;
}

INSTANTIATE_TEST_SUITE_P(Sheets, PdfReadBack,
                         testing::Values(Rendered{"StandingsLetter", StandingsSheet(), Paper::Letter, 1},
                                         Rendered{"StandingsA4", StandingsSheet(), Paper::A4, 1},
                                         Rendered{"ScoreListLetter", ScoreList(), Paper::Letter, 3},
                                         Rendered{"ScoreListA4", ScoreList(), Paper::A4, 3},
                                         Rendered{"EveryByte", EveryByte(), Paper::Letter, 2}),
                         support::CaseName());

TEST(Pdf, TheFontIsEmbeddedCutDownAndMapsBackToUnicode) {
  char name[] = "/tmp/caddora-pdf-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(name);
  const std::filesystem::path path = folder / "standings.pdf";
  console::WriteFileAtomically(path, RenderPdf(LayOutForms(StandingsSheet()), Paper::Letter, "Standings"));
  const std::string fonts = CommandOutput("pdffonts '" + path.string() + "' 2>&1");
  const std::string info = CommandOutput("pdfinfo '" + path.string() + "' 2>&1");
  const auto size = std::filesystem::file_size(path);
  std::filesystem::remove_all(folder);
  // name, type, encoding, then embedded, subset, ToUnicode.
  EXPECT_NE(fonts.find("+DejaVuSansMono"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("CID TrueType      Identity-H       yes yes yes"), std::string::npos) << fonts;
  EXPECT_NE(info.find("Title:           Standings"), std::string::npos) << info;
  EXPECT_EQ(info.find("Error"), std::string::npos) << info;
  EXPECT_LT(size, 40u * 1024);  // the glyphs used, not the whole font
}

// A league's printout is handed on in pieces as it is drawn, never whole.
TEST(Pdf, ALongPrintoutComesInPiecesOfABoundedSize) {
  std::string spool;
  for (int i = 0; i < 2000 * 66; ++i) spool += "Golfer " + std::to_string(i) + std::string(40, '.') + "\xb3 72\r\n";
  std::size_t pieces = 0, largest = 0, total = 0;
  std::string head, tail;
  const std::size_t pages = WritePrinterBytesPdf(spool, Paper::Letter, "Long", [&](std::string_view piece) {
    if (pieces++ == 0) head = piece.substr(0, 8);
    largest = std::max(largest, piece.size());
    total += piece.size();
    tail = piece.substr(piece.size() - std::min<std::size_t>(piece.size(), 6));
  });
  EXPECT_EQ(pages, 2000u);
  EXPECT_EQ(head, "%PDF-1.5");
  EXPECT_EQ(tail, "%%EOF\n");
  EXPECT_GT(pieces, 4u);
  EXPECT_LE(largest, 512u * 1024) << "of " << total;
}

// The title is the printout's file name, which may hold anything: it reads
// back as it is, a byte that is no character as the replacement mark.
TEST(Pdf, TheTitleReadsBackWhateverItHolds) {
  struct Case {
    std::string title, shown;
  };
  for (const Case& c : {Case{"t(it)le) \\ (x", "t(it)le) \\ (x"}, Case{"caf\xc3\xa9 \xe2\x94\x82", "caf\xc3\xa9 \xe2\x94\x82"},
                        Case{"bad\xff\xfe end", "bad\xef\xbf\xbd\xef\xbf\xbd end"},
                        Case{"cut \xc3", "cut \xef\xbf\xbd"}, Case{"\xe2\x94x", "\xef\xbf\xbdx"}}) {
    SCOPED_TRACE(c.title);
    char name[] = "/tmp/caddora-pdf-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(name);
    const std::filesystem::path path = folder / "titled.pdf";
    console::WriteFileAtomically(path, RenderPdf({}, Paper::Letter, c.title));
    const std::string info = CommandOutput("pdfinfo -enc UTF-8 '" + path.string() + "' 2>&1");
    std::filesystem::remove_all(folder);
    EXPECT_NE(info.find("Title:           " + c.shown + "\n"), std::string::npos) << info;
    EXPECT_EQ(info.find("Error"), std::string::npos) << info;
  }
}

// Each object where the cross-reference table says, the table where the
// trailer says: for no forms, one, and many pages handed on in pieces.
TEST(Pdf, EveryOffsetInTheTableIsExact) {
  std::string many;
  for (int i = 0; i < 300 * 66; ++i) many += "Golfer " + std::to_string(i) + " \xb3 72\r\n";
  for (const std::string& spool : {std::string(), EveryByte(), many}) {
    std::string pdf;
    WritePrinterBytesPdf(spool, Paper::Letter, "Offsets", [&](std::string_view piece) { pdf += piece; });
    const std::size_t start = pdf.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(start + 10));
    ASSERT_EQ(pdf.compare(xref, 7, "xref\n0 "), 0);
    const std::size_t count = std::stoul(pdf.substr(xref + 7));
    std::size_t at = pdf.find('\n', xref + 7) + 1 + 20;  // past the free entry
    for (std::size_t number = 1; number < count; ++number, at += 20) {
      ASSERT_EQ(pdf.compare(at + 10, 10, " 00000 n \n"), 0) << number;
      const std::size_t offset = std::stoul(pdf.substr(at, 10));
      const std::string head = std::to_string(number) + " 0 obj\n";
      EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << number;
      EXPECT_TRUE(offset == 0 || pdf[offset - 1] == '\n') << number;
    }
    EXPECT_EQ(pdf.compare(at, 8, "trailer\n"), 0);
  }
}

TEST(Pdf, NoFormsGiveOneBlankPage) {
  std::string pdf = RenderPdf({}, Paper::Letter, "empty");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

}  // namespace
}  // namespace print
