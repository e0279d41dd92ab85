// caddora pdf, text and paper on a spool file as a secretary has one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/caddora/run_caddora.h"
#include "tests/print/pdf_text.h"

namespace {

namespace fs = std::filesystem;

// Runs the text, pdf and paper commands on one small spool file and checks the text, the pages and
// the one-line refusals. SetUp writes the same two-page spool for each test in a folder of its
// own, with the settings kept beside it. The paper comes from CADDORA_PAPER first, then from the
// stored choice, then from the system, and the PDF test walks through these in turn. The last two
// tests hold that a command that fails gives its exact message and leaves the spool byte for byte
// as it was.
class SpoolCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: the same tests may run at once from another build.
    char name[] = "/tmp/caddora-spool-XXXXXX";
    // mkdtemp fills in the ending in place, so name is an array and not a pointer to a literal.
    folder_ = ::mkdtemp(name);
    fs::create_directories(folder_ / "config");
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    ::unsetenv("CADDORA_PAPER");
    // Printer bytes as a program sends them: an escape command first, accented letters and box
    // lines as single bytes, CR LF line ends, and a form feed before the second page.
    std::ofstream(folder_ / "LPT1.PRN", std::ios::binary)
        << "\x1bN\x06" "HANDICAP LIST\r\n\r\n  Ren\x82 M\x81ller  12.5\r\n\xc0\xc4\xd9\r\n\x0c"
           "second form\r\n";
  }
  void TearDown() override {
    ::unsetenv("CADDORA_PAPER");
    fs::remove_all(folder_);
  }
  std::string Spool() const { return (folder_ / "LPT1.PRN").string(); }
  fs::path folder_;
};

TEST_F(SpoolCommands, TextTakesOutThePrinterCommands) {
  CaddoraResult result = RunCaddora({"text", Spool()});
  EXPECT_EQ(result.status, 0) << result.err;
  // The escape command is gone, the single bytes have become UTF-8, CR LF is a plain line end, and
  // the form feed leaves an empty line between the pages.
  EXPECT_EQ(result.out, "HANDICAP LIST\n\n  René Müller  12.5\n└─┘\n\nsecond form\n");
}

TEST_F(SpoolCommands, PdfGoesBesideTheSpoolOrWhereToldOnTheChosenPaper) {
  // Without -o the name comes from the spool: LPT1.PRN gives LPT1.pdf in the same folder.
  CaddoraResult beside = RunCaddora({"-C", folder_.string(), "pdf", Spool()});
  EXPECT_EQ(beside.status, 0) << beside.err;
  EXPECT_EQ(beside.out, (folder_ / "LPT1.pdf").string() + ": 2 pages on " +
                            print::NameOf(print::SystemPaper()) + " paper\n");
  PageLines pages = PdfText(folder_ / "LPT1.pdf", print::SystemPaper());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][2], "  René Müller  12.5");
  EXPECT_EQ(pages[1], std::vector<std::string>{"second form"});

  // The size is taken in capitals, then stored and shown as a4; the next run reads it back.
  EXPECT_EQ(RunCaddora({"-C", folder_.string(), "paper", "A4"}).out, "paper: a4\n");
  EXPECT_EQ(RunCaddora({"-C", folder_.string(), "paper"}).out, "a4\n");
  fs::path out = folder_ / "mail.pdf";
  CaddoraResult told = RunCaddora({"-C", folder_.string(), "pdf", Spool(), "-o", out.string()});
  EXPECT_EQ(told.out, out.string() + ": 2 pages on a4 paper\n");
  // Another paper size leaves the lines and the page breaks alone.
  EXPECT_EQ(PdfText(out, print::Paper::A4), pages);

  ::setenv("CADDORA_PAPER", "letter", 1);
  // The variable wins over the stored a4 while it is set.
  EXPECT_EQ(RunCaddora({"-C", folder_.string(), "paper"}).out, "letter\n");
  ::unsetenv("CADDORA_PAPER");
  // Forgets the stored choice, so the system's size holds again.
  RunCaddora({"-C", folder_.string(), "paper", "default"});
  EXPECT_EQ(RunCaddora({"-C", folder_.string(), "paper"}).out,
            std::string(print::NameOf(print::SystemPaper())) + " (the system's paper size)\n");
}

TEST_F(SpoolCommands, MistakesGetOneLineAndAStatus) {
  // Status 2 is a mistake in the words of the command, 1 a file that could not be read. An output
  // equal to the input is refused for its name, before the file is looked for.
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string err;
  } cases[] = {
      {{"pdf"}, 2, "caddora: pdf needs a file of printer bytes, such as LPT1.PRN\n"},
      {{"pdf", "nowhere.prn"}, 1, "caddora: cannot read nowhere.prn: File not found\n"},
      {{"text", "nowhere.prn"}, 1, "caddora: cannot read nowhere.prn: File not found\n"},
      {{"pdf", "a.pdf", "-o", "a.pdf"}, 2, "caddora: the PDF would replace a.pdf\n"},
      {{"paper", "legal"}, 2, "caddora: unknown paper 'legal'; choose letter, a4 or default\n"},
  };
  for (const Case& c : cases) {
    CaddoraResult result = RunCaddora(c.words);
    EXPECT_EQ(result.status, c.status) << c.words[0];
    EXPECT_EQ(result.err, c.err);
  }
}

TEST_F(SpoolCommands, ThePdfNeverReplacesTheSpoolAndAFailedWriteNamesItsFile) {
  std::ifstream in(Spool(), std::ios::binary);
  // The bytes are kept before the first run; each case compares the file with them afterwards.
  const std::string spool{std::istreambuf_iterator<char>(in), {}};
  // The folder "gone" is not made, so the write has to fail and name the folder that is absent.
  const fs::path elsewhere = folder_ / "gone" / "mail.pdf";
  // The first path is spelled with "/./" and is still the spool: the same file has to be
  // recognised under another spelling. The last one uses the spool as if it were a folder.
  struct Case {
    std::string out;
    int status;
    std::string err;
  } cases[] = {
      {(folder_ / "." / "LPT1.PRN").string(), 2, "caddora: the PDF would replace " + Spool() + "\n"},
      {elsewhere.string(), 1,
       "caddora: cannot write " + elsewhere.string() + ": there is no folder " + elsewhere.parent_path().string() + "\n"},
      {(folder_ / "LPT1.PRN" / "mail.pdf").string(), 1,
       "caddora: cannot write " + (folder_ / "LPT1.PRN" / "mail.pdf").string() + ": " + Spool() + " is not a folder\n"},
  };
  for (const Case& c : cases) {
    CaddoraResult result = RunCaddora({"-C", folder_.string(), "pdf", Spool(), "-o", c.out});
    EXPECT_EQ(result.status, c.status) << c.out;
    EXPECT_EQ(result.err, c.err);
    std::ifstream after(Spool(), std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(after), {}) == spool) << "the spool changed";
  }
}

}  // namespace
