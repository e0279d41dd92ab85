// caddora printer and caddora print against a print scheduler of the test's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/caddora/run_caddora.h"
#include "tests/print/pdf_text.h"
#include "tests/print/private_cups.h"

namespace {

namespace fs = std::filesystem;

// Checks how a printer is chosen, how a spool is sent, and what is said when the printer or the
// print service is absent. One private print scheduler serves the whole suite, while each test
// gets its own folder, with the settings kept under it through XDG_CONFIG_HOME. Caddora runs the
// command on that folder, so a choice made by one call is there for the next call in the same test
// but not for another test. The environment and the CUPS server setting belong to the process, so
// SetUp puts them right before each test.
class PrinterCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cups_ = new PrivateCups; }
  static void TearDownTestSuite() {
    delete cups_;
    cups_ = nullptr;
  }
  void SetUp() override {
    // Without a scheduler the test is skipped here, before folder_ has a value.
    if (!cups_->running()) GTEST_SKIP() << cups_->Why();
    // Needed for each test, since WithoutASchedulerPrintSaysSo leaves CUPS_SERVER naming a socket
    // that does not exist.
    cups_->UseThisScheduler();
    // A folder of its own: the same tests may run at once from another build.
    char name[] = "/tmp/caddora-printer-XXXXXX";
    // mkdtemp writes the unique ending into name itself, so it has to be a writable array.
    folder_ = ::mkdtemp(name);
    fs::create_directories(folder_ / "config");
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    ::unsetenv("CADDORA_PRINTER");
    ::setenv("CADDORA_PAPER", "letter", 1);
  }
  void TearDown() override {
    ::unsetenv("CADDORA_PAPER");
    // Runs after a skipped SetUp too; folder_ is then empty and nothing is removed.
    fs::remove_all(folder_);
  }
  CaddoraResult Caddora(std::vector<std::string> words) {
    words.insert(words.begin(), {"-C", folder_.string()});
    return RunCaddora(words);
  }
  static PrivateCups* cups_;
  fs::path folder_;
};
PrivateCups* PrinterCommands::cups_ = nullptr;

TEST_F(PrinterCommands, ListsThePrintersAndKeepsTheChoice) {
  EXPECT_EQ(Caddora({"printer"}).out,
            "  Front_Desk\n* Office  (default)\nchosen: not chosen (now Office, the print service's default)\n");
  EXPECT_EQ(Caddora({"printer", "Front_Desk"}).out, "chosen: Front_Desk\n");
  // A separate run reads the choice back, which shows that it was stored.
  EXPECT_NE(Caddora({"printer"}).out.find("chosen: Front_Desk\n"), std::string::npos);
  EXPECT_EQ(Caddora({"printer", "none"}).out, "chosen: none (printouts are kept as PDFs only)\n");
  EXPECT_EQ(Caddora({"printer", "default"}).out, "chosen: default (now Office, the print service's default)\n");

  CaddoraResult unknown = Caddora({"printer", "Basement"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "caddora: there is no printer named Basement; 'caddora printer' lists them\n");
  ::setenv("CADDORA_PRINTER", "Front_Desk", 1);
  // The variable wins over the stored choice, which is "default" by now.
  EXPECT_NE(Caddora({"printer"}).out.find("chosen: Front_Desk\n"), std::string::npos);
  ::unsetenv("CADDORA_PRINTER");
}

TEST_F(PrinterCommands, PrintSendsOnePdfJobWhoseTextIsTheSpools) {
  fs::path spool = folder_ / "LPT1.PRN";
  // Byte 0x87 is ç in the spool's code page, and the form feed 0x0c begins the second page.
  std::ofstream(spool, std::ios::binary) << "STANDINGS\r\n\r\n  1  Fran\x87ois  12\r\n\x0cpage two\r\n";
  Caddora({"printer", "Front_Desk"});
  CaddoraResult sent = Caddora({"print", spool.string()});
  EXPECT_EQ(sent.status, 0) << sent.err;
  // Only the beginning is compared, because the job number after it varies.
  EXPECT_EQ(sent.out.rfind("sent LPT1.PRN to Front_Desk (job ", 0), 0u) << sent.out;
  // The command returns once the job is handed over; the output may come later and has to be
  // waited for.
  ASSERT_TRUE(cups_->WaitForOutput(PrivateCups::kFrontDesk));
  PageLines pages = PdfText(cups_->OutputOf(PrivateCups::kFrontDesk), print::Paper::Letter);
  EXPECT_EQ(pages, (PageLines{{"STANDINGS", "", "  1  François  12"}, {"page two"}}));
}

TEST_F(PrinterCommands, APrinterTheServiceDoesNotHaveIsSaidByNameNotAsTheServiceDown) {
  fs::path spool = folder_ / "LPT1.PRN";
  std::ofstream(spool) << "x\r\n";
  const struct {
    const char* name;
    // The two ways to hold a name that the service lacks: a stored choice whose printer has gone,
    // or the variable, which is not checked when it is set.
    bool chosenThenRemoved;  // else chosen for one run
  } cases[] = {{"Nope", false}, {"Gone", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    if (c.chosenThenRemoved) {
      // The printer has to exist while it is chosen, as choosing an unknown name is refused;
      // lpadmin -x then takes it away from under the stored choice.
      ASSERT_EQ(std::system(("lpadmin -p " + name + " -E -v file:///dev/null").c_str()), 0);
      ASSERT_EQ(Caddora({"printer", name}).status, 0);
      ASSERT_EQ(std::system(("lpadmin -x " + name).c_str()), 0);
    } else {
      ::setenv("CADDORA_PRINTER", c.name, 1);
    }
    EXPECT_NE(Caddora({"printer"}).out.find("chosen: " + name +
                                            " (the print service has no printer of that name now: printouts "
                                            "are kept as PDFs only until another is chosen)\n"),
              std::string::npos);
    CaddoraResult print = Caddora({"print", spool.string()});
    EXPECT_EQ(print.status, 1);
    EXPECT_EQ(print.err, "caddora: not sent to " + name + ": there is no printer named " + name + "\n");
    ::unsetenv("CADDORA_PRINTER");
  }
}

TEST_F(PrinterCommands, WithoutASchedulerPrintSaysSo) {
  fs::path spool = folder_ / "LPT1.PRN";
  std::ofstream(spool) << "x\r\n";
  ::setenv("CUPS_SERVER", (folder_ / "no-such.sock").c_str(), 1);
  // The command runs inside this process, where CUPS may have settled on a server already, so the
  // variable alone might not move it.
  cupsSetServer((folder_ / "no-such.sock").c_str());
  // Choosing a printer while the service is down says so, not that there is no such printer.
  EXPECT_EQ(Caddora({"printer"}).out.rfind("The print service (CUPS) is not running.\n", 0), 0u);
  CaddoraResult unchecked = Caddora({"printer", "Office"});
  EXPECT_EQ(unchecked.status, 1);
  EXPECT_EQ(unchecked.err,
            "caddora: cannot look for a printer named Office: the print service (CUPS) is not running\n");
  // Choosing none needs no look at the service, so it works while the service is down.
  Caddora({"printer", "none"});
  EXPECT_EQ(Caddora({"print", spool.string()}).err, "caddora: no printer is chosen; see 'caddora printer'\n");
  ::setenv("CADDORA_PRINTER", "Office", 1);
  // Office is a name the scheduler does have, but here the message has to blame the service and
  // not the name.
  CaddoraResult down = Caddora({"print", spool.string()});
  ::unsetenv("CADDORA_PRINTER");
  EXPECT_EQ(down.status, 1);
  EXPECT_EQ(down.err,
            "caddora: not sent to Office: the print service (CUPS) is not running\n");
}

}  // namespace
