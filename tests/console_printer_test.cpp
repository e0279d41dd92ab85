#include <gtest/gtest.h>

#include "console/failure.h"
#include "console/printer.h"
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
