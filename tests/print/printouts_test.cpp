// A program's printouts as a secretary gets them: a PDF in Printouts/ named
// by date, time and title, a job on the chosen printer, and one line on
// screen that says where it went.
#include "print/league_printouts.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "print/printout_name.h"
#include "tests/birdteam/team_folder.h"
#include "tests/print/pdf_text.h"
#include "tests/print/private_cups.h"

namespace {

namespace fs = std::filesystem;
namespace keys = console::keys;

// Single blanks between spaced-out letters are closed and double ones part the words. A leading
// PRINT and a slash are dropped, but PRINT alone stays, and a title with nothing left becomes
// "Printout". The fallback passes over the skip command and the rule of equals signs and ends
// before BY INDEX.
TEST(PrintoutNames, TheScreensTitleInPlainWords) {
  const std::pair<const char*, const char*> cases[] = {
      {" P R I N T  S T A N D I N G S  /  S K E D ", "Standings Sked"},
      {"  P R I N T  L A R G E  H O M E  C A R D S ", "Large Home Cards"},
      {"   L I S T   T E A M   P E R S O N N E L    ", "List Team Personnel"},
      {"Golf League Print Menu", "Golf League Print Menu"},
      {"P R I N T", "Print"},
      {"", "Printout"},
      {" / ", "Printout"},
  };
  for (const auto& [title, plain] : cases) EXPECT_EQ(print::PrintoutTitle(title), plain) << title;
  // A screen without a title: the printout's own first words.
  EXPECT_EQ(print::PrintoutTitle("", "\x1bN\x06\r\n" + std::string(77, '=') +
                                         "\r\n  HANDICAP LIST OF TUESDAY LEAGUE BY INDEX   7/4\r\n"),
            "Handicap List Of Tuesday League");
  // 21:34:05 becomes 2134: the seconds are left out, so two printouts in one minute start from the
  // same name.
  EXPECT_EQ(print::PrintoutFileName("Standings Sked", {2026, 12, 23, 21, 34, 5, 0}),
            "2026-12-23 2134 Standings Sked.pdf");
}

// Birdteam's standings, printed from the posting screen, with the programs'
// own delivery in a scripted league folder.
class BirdteamPrintouts : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty configuration folder inside the scripted one keeps the settings of the account
    // running the tests from being found there.
    fs::create_directories(sc_.folder() / "config");
    ::setenv("XDG_CONFIG_HOME", (sc_.folder() / "config").c_str(), 1);
    ::setenv("CADDORA_PAPER", "letter", 1);
    sc_.console().SetPrintoutDelivery(&printouts_);
    sc_.WriteFile("Configur.Dat", birdteam_test::kKtbConfig);
    birdteam_test::WriteTeams(sc_, {birdteam_test::Team("01", "Fran\x87ois", "12"),
                                    birdteam_test::Team("02", "Hawks", "9")});
  }
  void TearDown() override {
    ::unsetenv("CADDORA_PRINTER");
    ::unsetenv("CADDORA_PAPER");
    ::unsetenv("CUPS_SERVER");
    // libcups keeps the server name apart from the environment, so unsetting CUPS_SERVER alone
    // would leave a later test on the missing socket.
    cupsSetServer(nullptr);
  }
  // Queues the keys first and runs the program once. The script ends at the posting screen with
  // the program still waiting for a key, and Run is expected to return false.
  void PrintStandings(int times) {
    sc_.Type("5");
    for (int i = 0; i < times; ++i) sc_.Type("S").Press(keys::Esc).Type("\r");
    EXPECT_FALSE(sc_.Run(birdteam::Run));
  }
  fs::path Pdf(const std::string& name) const { return sc_.folder() / "Printouts" / name; }
  std::string Notice() const {
    std::string row = sc_.Row(24);
    // On a blank row find_last_not_of gives npos, npos + 1 is 0, and the whole row is erased, so
    // the notice is an empty string.
    row.erase(row.find_last_not_of(' ') + 1);
    return row.erase(0, row.find_first_not_of(' '));
  }
  // The spool's lines as the forms hold them.
  PageLines SpoolPages() const {
    // Gives the same shape as PdfText, so the two compare directly: a page for each form, blank
    // lines kept inside it and dropped at its end. PdfText also takes off the smallest indent it
    // finds, so they agree when some line starts in the first column.
    PageLines pages;
    for (const print::Form& form : print::LayOutForms(sc_.PrinterBytes())) {
      pages.emplace_back();
      for (const auto& line : form.lines) pages.back().push_back(print::Utf8(line));
      while (!pages.back().empty() && pages.back().back().empty()) pages.back().pop_back();
    }
    return pages;
  }

  console::ScriptedConsole sc_;
  // Declared after sc_ because its initializer needs the folder; it is also destroyed before sc_.
  print::LeaguePrintouts printouts_{sc_.folder()};
};

TEST_F(BirdteamPrintouts, WithoutASchedulerTheScreenSaysSoAndThePdfIsKept) {
  ::setenv("CUPS_SERVER", (sc_.folder() / "no-such.sock").c_str(), 1);
  cupsSetServer((sc_.folder() / "no-such.sock").c_str());
  ::setenv("CADDORA_PRINTER", "Office", 1);
  PrintStandings(2);
  EXPECT_EQ(Notice(), "Not printed: the print service (CUPS) is not running. The PDF is in Printouts/.");
  // Two printouts in the same minute, the posting screen still waiting for its next key.
  EXPECT_TRUE(fs::exists(Pdf("1992-07-04 1030 Standings Sked.pdf")));
  EXPECT_TRUE(fs::exists(Pdf("1992-07-04 1030 Standings Sked 2.pdf")));
  EXPECT_TRUE(birdteam_test::Shows(sc_, "<P>rint displayed record"));
  PageLines both = SpoolPages();
  ASSERT_EQ(both.size(), 1u);
  PageLines one = PdfText(Pdf("1992-07-04 1030 Standings Sked.pdf"), print::Paper::Letter);
  ASSERT_EQ(one.size(), 1u);
  // The two printouts one after the other are the spool.
  std::vector<std::string> twice = one[0];
  // The doubled lines match because the standings end on a written line. Trailing blank lines
  // would be missing from the PDF page yet stand in the middle of the spool's.
  twice.insert(twice.end(), one[0].begin(), one[0].end());
  EXPECT_EQ(twice, both[0]);
  EXPECT_NE(one[0][1].find("STANDINGS AND SCHEDULES OF KTB MEN'S LEAGUE"), std::string::npos);
}

TEST_F(BirdteamPrintouts, APrinterTheServiceDoesNotHaveIsNamedAndThePdfIsKept) {
  PrivateCups cups;
  // Without a private print service to talk to, the test is skipped, not failed, and gives the
  // reason.
  if (!cups.running()) GTEST_SKIP() << cups.Why();
  ::setenv("CADDORA_PRINTER", "Nope", 1);
  PrintStandings(1);
  EXPECT_EQ(Notice(), "Not printed: there is no printer named Nope. The PDF is in Printouts/.");
  EXPECT_TRUE(fs::exists(Pdf("1992-07-04 1030 Standings Sked.pdf")));
}

TEST_F(BirdteamPrintouts, NoPrinterChosenAndNoneOfferedKeepsThePdfOnly) {
  ::setenv("CUPS_SERVER", (sc_.folder() / "no-such.sock").c_str(), 1);
  cupsSetServer((sc_.folder() / "no-such.sock").c_str());
  PrintStandings(1);
  // The socket is as dead as in the first test, but no printer is named here, so nothing is
  // reported as not printed.
  EXPECT_EQ(Notice(), "PDF saved: Printouts/1992-07-04 1030 Standings Sked.pdf");
  EXPECT_EQ(PdfText(Pdf("1992-07-04 1030 Standings Sked.pdf"), print::Paper::Letter), SpoolPages());
}

TEST_F(BirdteamPrintouts, APdfThatCannotBeSavedIsSaidAndTheSpoolKeepsThePrintout) {
  ::setenv("CADDORA_PRINTER", "none", 1);
  // A plain file of that name stops the folder from being created.
  sc_.WriteFile("Printouts", "a file where the folder would go");
  PrintStandings(1);
  EXPECT_EQ(Notice().rfind("The PDF could not be saved (", 0), 0u) << Notice();
  EXPECT_NE(Notice().find("LPT1.PRN"), std::string::npos) << Notice();
  EXPECT_FALSE(SpoolPages().empty());
  EXPECT_TRUE(birdteam_test::Shows(sc_, "<P>rint displayed record"));
}

TEST_F(BirdteamPrintouts, APdfThatCannotBeSavedStillReachesThePrinter) {
  PrivateCups cups;
  if (!cups.running()) GTEST_SKIP() << cups.Why();
  ::setenv("CADDORA_PRINTER", PrivateCups::kFrontDesk, 1);
  sc_.WriteFile("Printouts", "a file where the folder would go");
  PrintStandings(1);
  EXPECT_EQ(Notice(), "Sent to Front_Desk. The PDF could not be saved (Printouts is a file).");
  // The job is printed outside this process, so its output must be waited for before it is read.
  ASSERT_TRUE(cups.WaitForOutput(PrivateCups::kFrontDesk));
  EXPECT_EQ(PdfText(cups.OutputOf(PrivateCups::kFrontDesk), print::Paper::Letter), SpoolPages());
}

TEST_F(BirdteamPrintouts, AJobOnTheChosenPrinterArrivesAsThePdf) {
  PrivateCups cups;
  if (!cups.running()) GTEST_SKIP() << cups.Why();
  ::setenv("CADDORA_PRINTER", PrivateCups::kFrontDesk, 1);
  PrintStandings(1);
  EXPECT_EQ(Notice(), "Sent to Front_Desk. PDF: Printouts/1992-07-04 1030 Standings Sked.pdf");
  ASSERT_TRUE(cups.WaitForOutput(PrivateCups::kFrontDesk));
  EXPECT_EQ(PdfText(cups.OutputOf(PrivateCups::kFrontDesk), print::Paper::Letter), SpoolPages());
  // Checks the saved copy as well, so that a difference from the spool shows in either one.
  EXPECT_EQ(PdfText(Pdf("1992-07-04 1030 Standings Sked.pdf"), print::Paper::Letter), SpoolPages());
}

}  // namespace
