/*
 * Runs the handicap lists against a scripted console and compares the bytes sent to the printer,
 * and the screens on the way, with texts built here. Golfers are written and keys queued before
 * Run, which takes the keys in order. An ending of Exit means the keys led out through the menu;
 * no ending means they ran out while the program waited, so that screen can still be read. The
 * helpers build up from one placed line to a title and a flight heading, and the tests join these
 * in printing order.
 */
#include <gtest/gtest.h>

#include "birdsort/birdsort.h"
#include "console/keys.h"
#include "league/record_bytes.h"
#include "league_file.h"

using console::Ending;
namespace keys = console::keys;

namespace {

// These bytes go out on entering a list, before any question is answered, so even a test that
// prints nothing expects them once. The escape \x1b ends at N because N is no hex digit.
const std::string kSkipCommand = "\x1bN\x06";

// A printed line: each text at its column, blanks before it.
std::string Line(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string line;
  for (const auto& [column, text] : texts) {
    // Columns count from 1 and must rise without overlap: resize pads a short line but would cut
    // one already past the column. With "HANDICAP" at 3 and "LAST NAME" at 23, two blanks and
    // eight letters make 10 characters, and the resize to 22 adds twelve blanks.
    line.resize(std::size_t(column - 1), ' ');
    line += text;
  }
  return line + "\r\n";
}

std::string Rule(int length, char c = '=') { return std::string(std::size_t(length), c) + "\r\n"; }

// In file order: two equal handicaps, and two far outside the usual range.
const std::vector<birdsort_test::Golfer> kFiveGolfers{{"SMITH", "JOHN", 8.5f},
                                                      {"JONES", "MARY", 85.0f},
                                                      {"BROWN", "ALICE", -12.0f},
                                                      {"GREEN", "TOM", 12.346f},
                                                      {"WHITE", "ANN", 8.5f}};

// AnswerTitle types the name in small letters; the list prints it in capitals. The empty line
// before a first title is left to the tests, because a list that directly follows another has
// none.
std::string Title() {
  return Rule(77) + Line({{20, "* * * PINE VALLEY * * *"}}) + Rule(77, '-') +
         Line({{1, " LIST DATE :05-01-92"}});
}

// The handicap must come already formatted to six characters, as in "  8.50", since Line places it
// unchanged.
std::string FlightGolfer(const char* handicap, const char* last, const char* first) {
  return Line({{3, handicap}, {23, league::Fit(last, 15)}, {43, league::Fit(first, 10)}});
}

std::string FlightHeading(char group) {
  return Rule(79) + Line({{22, std::string("* * * Group - ") + group + " - Handicaps * * *"}}) +
         Rule(79);
}

std::string FlightColumns() {
  return Rule(77) + Line({{3, "HANDICAP"}, {23, "LAST NAME"}, {43, "FIRST NAME"}});
}

// The name and date answered, a key, then Enter to print.
console::ScriptedConsole& AnswerTitle(console::ScriptedConsole& sc, bool keyBeforeMessages) {
  sc.Type("pine valley\r05-01-92\r");
  // The list of all handicaps and the lists of three to five groups wait for a key between the
  // date and the paper messages. The two-group list does not, so its tests pass false.
  if (keyBeforeMessages) sc.Type("x");
  return sc.Press(keys::Enter);
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(PrintAllHandicapsTest, TwoGolfersToALineInHandicapOrder) {
  console::ScriptedConsole sc;
  birdsort_test::WriteGolfers(sc, kFiveGolfers);
  // The menu takes the letter p for the list that other tests open with 1.
  sc.Type("p");
  AnswerTitle(sc, true).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit());

  // The order runs across, then down. SMITH stands before WHITE at 8.50 because he comes first in
  // the file, 12.346 prints as 12.35, and the fifth golfer's line ends without blanks for the
  // empty right half.
  std::string expected =
      kSkipCommand + "\r\n" + Title() + Rule(79) +
      Line({{1, "HANDICAP LAST NAME    FIRST NAME"}, {40, "HANDICAP LAST NAME     FIRST NAME"}}) +
      Rule(79) +
      Line({{2, "-12.00"}, {11, "BROWN          "}, {28, "ALICE     "},
            {42, "  8.50"}, {51, "SMITH          "}, {68, "JOHN      "}}) +
      Line({{2, "  8.50"}, {11, "WHITE          "}, {28, "ANN       "},
            {42, " 12.35"}, {51, "GREEN          "}, {68, "TOM       "}}) +
      Line({{2, " 85.00"}, {11, "JONES          "}, {28, "MARY      "}}) + Rule(79);
  EXPECT_EQ(sc.PrinterBytes(), expected);
  // Only read.
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), birdsort_test::GolferFileBytes(kFiveGolfers));
}

TEST(PrintAllHandicapsTest, AsksThenWarnsAboutThePaper) {
  console::ScriptedConsole sc;
  sc.Type("1pine valley\r05-01-92\rx");
  EXPECT_FALSE(sc.Run(birdsort::Run));
  EXPECT_EQ(sc.Text(7, 7, 43), "Input name of your golf group:? pine valley");
  EXPECT_EQ(sc.Text(8, 7, 39), "Enter Date to be put on list.? 05-01-92");
  EXPECT_EQ(sc.Text(9, 7, 53), "Put paper in printer on third line below perforation.");
  EXPECT_EQ(sc.Text(10, 7, 58), "Make sure the printer power is on and printer is ON LINE!!");
  EXPECT_EQ(sc.Text(11, 7, 30), " Press <CR> to begin printing.");
  // The messages are up but Enter has not come, so nothing beyond the command may have been sent.
  EXPECT_EQ(sc.PrinterBytes(), kSkipCommand);
}

TEST(PrintAllHandicapsTest, EscBeforePrintingPrintsNothingMore) {
  // Esc at the key wait, or as the answer to either question.
  for (std::string keysTyped : {"1pine\r05\r\x1b\x1b", "1\x1b\x1b", "1pine\r\x1b\x1b"}) {
    console::ScriptedConsole sc;
    // The first Esc leaves the list for the menu and the second ends the program.
    sc.Type(keysTyped);
    EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit()) << keysTyped;
    EXPECT_EQ(sc.PrinterBytes(), kSkipCommand) << keysTyped;
  }
}

TEST(PrintAllHandicapsTest, NoGolfersPrintsTheHeadingsOnly) {
  console::ScriptedConsole sc;
  sc.Type("1");
  AnswerTitle(sc, true).Press(keys::Esc);
  sc.Run(birdsort::Run);
  // With no golfer between them, the rule under the column headings and the rule that closes the
  // list meet.
  EXPECT_EQ(sc.PrinterBytes(),
            kSkipCommand + "\r\n" + Title() + Rule(79) +
                Line({{1, "HANDICAP LAST NAME    FIRST NAME"}, {40, "HANDICAP LAST NAME     FIRST NAME"}}) +
                Rule(79) + Rule(79));
}

TEST(PrintFlightsTest, ThreeGroupsThenEscBackToTheMenu) {
  console::ScriptedConsole sc;
  birdsort_test::WriteGolfers(sc, kFiveGolfers);
  sc.Type("m3\r");
  // The first Esc answers the wait after the printed list, the second ends the program at the
  // menu. The two-group list has no such wait, so its tests press Esc once.
  AnswerTitle(sc, true).Press(keys::Esc).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit());

  // The command goes once for the dialogue and again for the three groups.
  std::string expected = kSkipCommand + kSkipCommand + "\r\n" + Title() + FlightColumns() +
                         FlightHeading('A') + FlightGolfer("-12.00", "BROWN", "ALICE") +
                         FlightGolfer("  8.50", "SMITH", "JOHN") + FlightHeading('B') +
                         FlightGolfer("  8.50", "WHITE", "ANN") +
                         FlightGolfer(" 12.35", "GREEN", "TOM") + FlightHeading('C') +
                         FlightGolfer(" 85.00", "JONES", "MARY");
  // Five golfers fall into groups of two, two and one. The first boundary runs between the two
  // 8.50s, so file order decides that SMITH is in A and WHITE in B. No rule closes a three-group
  // list.
  EXPECT_EQ(sc.PrinterBytes(), expected);
}

TEST(PrintFlightsTest, TheFlightBoundaryFollowsTheIndexesOf200Golfers) {
  // 99 golfers below 10, 99 above; 10.01 first in the file and 10.00 last:
  // 10.00 closes group A and 10.01 opens group B.
  std::vector<birdsort_test::Golfer> golfers{{"FIRST", "IN", 10.01f}};
  // Odd i gives 5.01 to 6.97 and even i gives 20.02 to 21.98, 99 of each. Sorted, 10.00 is
  // therefore number 100 and 10.01 number 101, on either side of the middle of 200.
  for (int i = 1; i <= 198; ++i)
    golfers.push_back({"G" + std::to_string(i), "X", i % 2 ? 5.0f + float(i) / 100 : 20.0f + float(i) / 100});
  golfers.push_back({"LAST", "IN", 10.0f});
  console::ScriptedConsole sc;
  birdsort_test::WriteGolfers(sc, golfers);
  sc.Type("22\r");
  AnswerTitle(sc, false).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit());
  // Searched as one unbroken text, so nothing else may stand between the last golfer of A, the
  // heading and the first golfer of B.
  EXPECT_NE(sc.PrinterBytes().find(FlightGolfer(" 10.00", "LAST", "IN") + FlightHeading('B') +
                                   FlightGolfer(" 10.01", "FIRST", "IN")),
            std::string::npos);
}

TEST(PrintFlightsTest, TheFlightsScreen) {
  console::ScriptedConsole sc;
  sc.Type("2");
  sc.Run(birdsort::Run);
  EXPECT_EQ(sc.Text(2, 21, 40), "H A N D I C A P  L I S T  B Y  G R O U P");
  EXPECT_EQ(sc.Text(4, 18, 46), "Press <Enter> to print a list of all Handicaps");
  EXPECT_EQ(sc.Text(5, 24, 34), "Press <Esc> to return to Main Menu");
  EXPECT_EQ(sc.Text(8, 7, 42), "Enter number of flights desired (2 to 5)? ");
}

TEST(PrintFlightsTest, TwoIsAskedDirectly) {
  console::ScriptedConsole sc;
  birdsort_test::WriteGolfers(sc, kFiveGolfers);
  // The blanks around the count must not matter: " 2 " is read as 2.
  sc.Type("2 2 \r");
  AnswerTitle(sc, false).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit());
  // Two groups get the command once, not twice as three groups do. Five golfers split three and
  // two, which keeps both 8.50s in group A.
  std::string expected = kSkipCommand + "\r\n" + Title() + FlightColumns() + FlightHeading('A') +
                         FlightGolfer("-12.00", "BROWN", "ALICE") +
                         FlightGolfer("  8.50", "SMITH", "JOHN") +
                         FlightGolfer("  8.50", "WHITE", "ANN") + FlightHeading('B') +
                         FlightGolfer(" 12.35", "GREEN", "TOM") +
                         FlightGolfer(" 85.00", "JONES", "MARY");
  EXPECT_EQ(sc.PrinterBytes(), expected);
}

TEST(PrintFlightsTest, AnyOtherCountPrintsNothingThenLeadsToTwoGroupsUnlessEsc) {
  for (std::string answer : {"6", "", "1", "x"}) {
    console::ScriptedConsole sc;
    sc.Type("2" + answer + "\r");
    // The first Esc answers the wait that follows a refused count, the second ends the program.
    sc.Press(keys::Esc).Press(keys::Esc);
    EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit()) << answer;
    EXPECT_EQ(sc.PrinterBytes(), kSkipCommand) << answer;

    // At the same wait any key but Esc, here x, opens the two-group questions without asking for
    // the count again.
    console::ScriptedConsole on;
    on.Type("2" + answer + "\rx");
    on.Run(birdsort::Run);
    // Row 8 held the question about the count and must be wiped.
    EXPECT_EQ(on.Text(8, 2, 77), std::string(77, ' ')) << answer;
    EXPECT_EQ(on.Text(6, 7, 32), "Input name of your golf group:? ") << answer;
  }
}

TEST(PrintFlightsTest, EscAtTheNumberOfFlightsReturnsToTheMenu) {
  console::ScriptedConsole sc;
  sc.Type("2").Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdsort::Run).has_value());  // the menu waits
  // The flights screen has its own title in row 2, so this text proves that the menu is back.
  EXPECT_NE(sc.Row(2).find("G O L F   H A N D I C A P"), std::string::npos);
  EXPECT_EQ(sc.PrinterBytes(), kSkipCommand);  // sent on entering, as always
}

TEST(PrintFlightsTest, AfterThreeToFiveGroupsAnyKeyGoesOnToTwoGroups) {
  console::ScriptedConsole sc;
  birdsort_test::WriteGolfers(sc, kFiveGolfers);
  sc.Type("24\r");
  AnswerTitle(sc, true).Type("x");
  // The second list asks for name and date afresh, without the extra key wait.
  AnswerTitle(sc, false).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit());
  const std::string& printed = sc.PrinterBytes();
  // Both lists have a group A, but only the four-group list reaches D.
  EXPECT_EQ(Count(printed, "Group - A"), 2);
  EXPECT_EQ(Count(printed, "Group - D"), 1);
  EXPECT_EQ(Count(printed, "Group - E"), 0);
  // The four-group list closes with its rule; the two-group list follows.
  EXPECT_NE(printed.find(FlightGolfer(" 85.00", "JONES", "MARY") + Rule(77) + Rule(77) +
                         Line({{20, "* * * PINE VALLEY * * *"}})),
            std::string::npos);
}

TEST(PrintFlightsTest, TheTwoGroupQuestionsAfterAnotherListStartBlank) {
  // The old answers would otherwise show behind the new ones as they are typed.
  console::ScriptedConsole sc;
  sc.Type("23\r");
  // The b is typed without Enter, which stops the run in the middle of the second name.
  AnswerTitle(sc, true).Type("x").Type("b");
  sc.Run(birdsort::Run);
  // Without clearing, "ine valley" would remain behind the b. Five blanks, 33 characters and 40
  // blanks make up the 78 columns.
  EXPECT_EQ(sc.Text(6, 2, 78), "     Input name of your golf group:? b" + std::string(40, ' '));
  // The date is not asked until the name is entered, so its row holds not even the question.
  EXPECT_EQ(sc.Text(7, 2, 78), std::string(78, ' '));
}

TEST(PrintFlightsTest, NoGolfersPrintsEveryHeadingAndOnlyFourAndFiveClose) {
  for (int groups : {3, 4, 5}) {
    console::ScriptedConsole sc;
    sc.Type("2" + std::to_string(groups) + "\r");
    AnswerTitle(sc, true).Press(keys::Esc).Press(keys::Esc);
    sc.Run(birdsort::Run);
    std::string expected = kSkipCommand + kSkipCommand + "\r\n" + Title() + FlightColumns();
    // For four groups j runs from 0 to 3 and gives the headings A to D.
    for (int j = 0; j < groups; ++j) expected += FlightHeading(char('A' + j));
    if (groups >= 4) expected += Rule(77);
    EXPECT_EQ(sc.PrinterBytes(), expected) << groups;
  }
}

TEST(PrintFlightsTest, EscAtTheGroupNameOfTwoGroupsPrintsNothing) {
  console::ScriptedConsole sc;
  sc.Type("22\r\x1b\x1b");
  EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit());
  EXPECT_EQ(sc.PrinterBytes(), kSkipCommand);
}

TEST(BirdsortPrintouts, TheSkipCommandAloneIsNoPrintoutAndLeadsInTheNextOne) {
  console::ScriptedConsole sc;
  sc.RecordPrintouts();
  birdsort_test::WriteGolfers(sc, kFiveGolfers);
  // This visit sends the command and nothing else; the second visit sends it again, which is why
  // the printout starts with two.
  sc.Type("1").Press(keys::Esc);  // the list left before anything printed
  sc.Type("1");
  AnswerTitle(sc, true);
  EXPECT_FALSE(sc.Run(birdsort::Run));
  // ASSERT rather than EXPECT, because the lines below index the first printout.
  ASSERT_EQ(sc.Printouts().size(), 1u);
  EXPECT_EQ(sc.Printouts()[0].bytes, sc.PrinterBytes());
  // Searching backwards from position 0 can match only there, so a result of 0 means that the
  // bytes start with this text.
  EXPECT_EQ(sc.PrinterBytes().rfind(kSkipCommand + kSkipCommand + "\r\n" + Title(), 0), 0u);
  // The list's screen has no title: the printout is named by what it prints.
  EXPECT_EQ(sc.Printouts()[0].title, "");
}

// A comma in the group name or the date is refused and asked again below;
// the screen then comes back as it was with the answer in its place: the
// frame whole, the texts after it where they belong, nothing of the
// refusal left, and the list titled with the answers taken.
TEST(PrintedListDialogues, AnAnswerAskedAgainLeavesTheScreenWhole) {
  struct {
    const char* name;
    std::string menuKeys, afterTitle;
    // Row of the name question; the date question stands one row below it.
    int nameRow;
    bool framed;
  } lists[] = {{"AllHandicaps", "1", "x", 7, false}, {"TwoFlights", "2 2 \r", "", 6, true}};
  for (const auto& list : lists) {
    // The first script has the comma in the name, the second in the date; each then gives the
    // accepted answer.
    for (const char* typed : {"pine, valley\rpine valley\r05-01-92\r", "pine valley\r05,01,92\r05-01-92\r"}) {
      console::ScriptedConsole sc;
      birdsort_test::WriteGolfers(sc, kFiveGolfers);
      sc.Type(list.menuKeys).Type(typed).Type(list.afterTitle);
      // The check is queued between the keys and runs while the program waits for Enter. After Run
      // the menu would have replaced this screen.
      sc.Check([&] {
        EXPECT_EQ(sc.Text(list.nameRow, 7, 43), "Input name of your golf group:? pine valley") << list.name;
        EXPECT_EQ(sc.Text(list.nameRow + 1, 7, 39), "Enter Date to be put on list.? 05-01-92") << list.name;
        EXPECT_EQ(sc.Text(9, 1, 59), std::string(list.framed ? "\xBA" : " ") +
                                         "     Put paper in printer on third line below perforation.")
            << list.name;
        EXPECT_EQ(sc.Text(10, 7, 58), "Make sure the printer power is on and printer is ON LINE!!") << list.name;
        for (int row = 4; row <= 19; ++row)
          EXPECT_EQ(sc.Char(row, 1), list.framed ? 0xBA : ' ') << list.name << " row " << row;
        EXPECT_EQ(sc.ScreenText().find("Redo"), std::string::npos) << list.name << "\n" << sc.ScreenText();
      });
      sc.Press(keys::Enter).Press(keys::Esc);
      EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit()) << list.name;
      // The refused "pine, valley" would print with its comma and not match.
      EXPECT_NE(sc.PrinterBytes().find("* * * PINE VALLEY * * *"), std::string::npos) << list.name;
      EXPECT_NE(sc.PrinterBytes().find(" LIST DATE :05-01-92\r\n"), std::string::npos) << list.name;
    }
  }
}
