#include <gtest/gtest.h>

#include "console/failure.h"
#include "console/numbers.h"
#include "console/printer.h"
#include "console/run.h"
#include "console/scripted.h"
#include "tests/faults/faulty_file_system.h"

using namespace console;

class PrinterTest : public ::testing::Test {
 protected:
  ScriptedConsole sc;
  Console& con = sc.console();
};

TEST_F(PrinterTest, LinesEndWithCarriageReturnAndLineFeed) {
  con.PrinterText("Name", kStayOnLine);
  con.PrinterNumber(72, kEndLine);
  con.PrinterNumber(-3, kEndLine);
  EXPECT_EQ(sc.PrinterBytes(), "Name 72 \r\n-3 \r\n");
}

TEST_F(PrinterTest, ATextThatDoesNotFitEndsTheLineFirst) {
  con.PrinterText(std::string(70, 'a'), kStayOnLine);
  con.PrinterText("0123456789x", kEndLine);
  EXPECT_EQ(sc.PrinterBytes(), std::string(70, 'a') + "\r\n0123456789x\r\n");
}

TEST_F(PrinterTest, OnlyPrintableBytesMoveTheColumn) {
  // Esc and the 6 of the command do not move it; the N does.
  con.PrinterText("\x1bN\x06", kStayOnLine);
  con.PrinterTab(5);
  con.PrinterText("x", kEndLine);
  EXPECT_EQ(sc.PrinterBytes(), "\x1bN\x06   x\r\n");
}

TEST_F(PrinterTest, TabMovesOrEndsTheLine) {
  con.PrinterTab(0);  // column 0 is column 1: nothing to send
  con.PrinterText("abc", kStayOnLine);
  con.PrinterTab(4);  // at the column: nothing
  con.PrinterText("d", kStayOnLine);
  con.PrinterTab(3);  // behind: a new line first
  con.PrinterText("e", kStayOnLine);
  con.PrinterTab(1);
  con.PrinterText("f", kEndLine);
  EXPECT_EQ(sc.PrinterBytes(), "abcd\r\n  e\r\nf\r\n");
}

TEST_F(PrinterTest, ZonesOfFourteenColumns) {
  con.PrinterText("a", kStayOnLine);
  con.PrinterNextZone();
  con.PrinterText("b", kStayOnLine);
  for (int i = 0; i < 4; ++i) con.PrinterNextZone();  // to 71
  con.PrinterText("c", kStayOnLine);
  con.PrinterNextZone();  // no zone left: the line ends
  con.PrinterText("d", kEndLine);
  std::string expected = "a" + std::string(13, ' ') + "b" + std::string(55, ' ') + "c\r\nd\r\n";
  EXPECT_EQ(sc.PrinterBytes(), expected);
}

TEST_F(PrinterTest, ALongTextWrapsAtColumn80) {
  con.PrinterText(std::string(85, 'z'), kEndLine);
  EXPECT_EQ(sc.PrinterBytes(), std::string(80, 'z') + "\r\n" + std::string(5, 'z') + "\r\n");
}

TEST(PrinterSpoolTest, APrintRefusedByAReadOnlyFolderIsNoPrintout) {
  // Nothing of it reached LPT1.PRN: no PDF or job of its first line may
  // follow, nor a notice that it is in the spool.
  ScriptedConsole sc;
  faults::FaultyFileSystem disk;
  disk.ReadOnly(true);
  Files files(sc.folder(), disk);
  std::unique_ptr<PrinterPort> spool = MakeSpoolPrinter(files);
  Console con(sc.frontend(), files, *spool);
  RecordedPrintouts delivery;
  con.SetPrintoutDelivery(&delivery);
  EXPECT_THROW(con.PrinterText("Standings", kEndLine), ReadOnlyFolder);
  EXPECT_FALSE(con.EndPrintout().has_value());
  EXPECT_TRUE(delivery.printouts.empty());
  EXPECT_FALSE(files.Exists(kPrinterSpoolName));
}

// What has printed is in LPT1.PRN whenever the program draws the screen or
// waits for a key, byte for byte, however many sends and batches it took.
TEST(PrinterSpoolTest, TheSpoolHoldsEveryByteByTheNextKeyWait) {
  ScriptedConsole sc;
  std::unique_ptr<PrinterPort> spool = MakeSpoolPrinter(sc.files());
  Console con(sc.frontend(), sc.files(), *spool);
  RecordedPrintouts delivery;
  con.SetPrintoutDelivery(&delivery);
  std::string printed;
  std::string inSpool;
  sc.Check([&] { inSpool = sc.ReadFile(kPrinterSpoolName); }).Type("x");
  for (int line = 0; line < 5000; ++line) {
    const std::string text = "Golfer " + std::to_string(line);
    con.PrinterText(text, kStayOnLine);
    con.PrinterTab(40);
    con.PrinterNumber(line % 37, kEndLine);
    printed += text + std::string(40 - 1 - text.size(), ' ') + NumberToText(line % 37) + " \r\n";
  }
  ASSERT_GT(printed.size(), 200000u);  // several batches' worth
  EXPECT_EQ(con.WaitKey(), "x");
  EXPECT_EQ(inSpool, printed);
  con.PrinterText("last line", kEndLine);
  ASSERT_TRUE(con.EndPrintout().has_value());
  EXPECT_EQ(sc.ReadFile(kPrinterSpoolName), printed + "last line\r\n");
  ASSERT_EQ(delivery.printouts.size(), 1u);
  EXPECT_EQ(delivery.printouts[0].bytes, printed + "last line\r\n");
}

// A spool the disk cannot take fails the program once, as a write does,
// and the printout keeps every byte for its PDF.
TEST(PrinterSpoolTest, AFullDiskFailsThePrintOnce) {
  ScriptedConsole sc;
  faults::FaultyFileSystem disk;
  disk.DiskFullAfter(100);
  Files files(sc.folder(), disk);
  std::unique_ptr<PrinterPort> spool = MakeSpoolPrinter(files);
  Console con(sc.frontend(), files, *spool);
  RecordedPrintouts delivery;
  con.SetPrintoutDelivery(&delivery);
  const std::string line(70, 'a');
  for (int i = 0; i < 3; ++i) con.PrinterText(line, kEndLine);
  EXPECT_THROW(con.Flush(), Failure);
  EXPECT_NO_THROW(con.Flush());
  ASSERT_TRUE(con.EndPrintout().has_value());
  ASSERT_EQ(delivery.printouts.size(), 1u);
  EXPECT_EQ(delivery.printouts[0].bytes, line + "\r\n" + line + "\r\n" + line + "\r\n");
}

// A failure met with printed bytes still on their way to a full disk: the
// program says the failure it met and ends the orderly way, not stopped by
// the spool failing again in the wait for the key.
TEST(PrinterSpoolTest, AFailureWithPrintedBytesUnwrittenIsSaidOnTheScreen) {
  ScriptedConsole sc;
  faults::FaultyFileSystem disk;
  Files files(sc.folder(), disk);
  std::unique_ptr<PrinterPort> spool = MakeSpoolPrinter(files);
  Console con(sc.frontend(), files, *spool);
  std::string onScreen;
  sc.Check([&] { onScreen = con.screen().RowText(1); }).Type("x");
  Ending ending = RunProgram(con, [&](Console& c) -> Ending {
    c.PrinterText("Standings", kEndLine);
    disk.DiskFullAfter(0);
    SeqWriter out = c.files().OpenOutput("AwCseDat.Seq");
    out.WriteItems({"Oak Run"});
    out.Close();
    return Ending::Exit();
  });
  EXPECT_EQ(ending, Ending::Failed("Disk full"));
  EXPECT_EQ(onScreen.substr(0, 9), "Disk full");
  EXPECT_FALSE(sc.KeysLeft());
}
