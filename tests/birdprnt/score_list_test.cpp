/*
 * Checks the score list by scripting the keys, running the program and comparing the printer's
 * bytes with text built here. OrderList takes the program through the questions and both waits,
 * while Heading and GolferLine give the expected lines. The league file and the keys must be in
 * place before Run, which returns no ending once the script is used up at a wait. The cases cover
 * order, tees without a slope rating, Esc at different points, an empty file and answers that are
 * asked again.
 */
#include <gtest/gtest.h>

#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "league_folder.h"

namespace keys = console::keys;
using namespace birdprnt_test;

namespace {

// Print menu item 1, the group and the date, then the two waits.
console::ScriptedConsole& OrderList(console::ScriptedConsole& sc) {
  // Esc at the second wait still lets the list print, unlike Esc at the first. The console is
  // returned so that a test can chain the keys read during printing.
  return sc.Type("11").Type("tuesday league\r6/2/92\r").Type(" ").Press(keys::Esc);
}

// Eight lines: four rules and four lines of text. The group name is expected in capitals although
// OrderList types it in small letters, while the date stays as typed.
std::string Heading() {
  return Rule(78) + Line({{20, " * * * TUESDAY LEAGUE * * * "}}) + Rule(78, '-') +
         Line({{1, " LIST DATE :6/2/92"}}) + Rule(78) +
         Line({{1, " LAST"}, {17, "FIRST"}, {29, "TEE   "}, {45, "TOTAL "}, {58, "HOME"},
               {70, "USGA"}}) +
         Line({{1, " NAME"}, {17, "NAME "}, {29, "TYPE  "}, {45, "SCORES"}, {58, "HCAP"},
               {70, "INDEX"}}) +
         Rule(78);
}

std::string GolferLine(std::string last, std::string first, std::string tee, std::string scores,
                       std::string handicap, std::string index) {
  // With no handicap the piece at column 58 is left out, and the index keeps its place at column
  // 70.
  if (handicap.empty())
    return Line({{1, last}, {18, first}, {29, tee}, {47, scores}, {70, index}});
  return Line({{1, last}, {18, first}, {29, tee}, {47, scores}, {58, handicap}, {70, index}});
}

TEST(BirdprntScoreList, PrintsEveryGolferInKeyNameOrder) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  OrderList(sc);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  // "w" reads as white (slope 113); 100.0 overflows its picture.
  EXPECT_EQ(sc.PrinterBytes(), Heading() +
                                   GolferLine("Adams", "Ann", "WHITE", " 10 ", " 12 ", "12.4") +
                                   GolferLine("Baker", "Bob", "BLUE", " 20 ", " 115 ", "%100.0") +
                                   GolferLine("Cook", "Cy", "RED", " 5 ", " 6 ", " 5.5") +
                                   Rule(78));
  EXPECT_TRUE(sc.ScreenText().find("   G O L F  P R I N T  M E N U   ") != std::string::npos);
}

TEST(BirdprntScoreList, ATeeWithoutASlopeRatingGetsNoHandicapAndNoOtherGolfersTee) {
  console::ScriptedConsole sc;
  // The three differ in tee but not in index or score count. Able comes first, so a tee name or a
  // handicap of 12 carried over from his line would show up in the two after it.
  WriteLeague(sc, {{"ABLE", "Able", "Al", "B", 10.0f, Scores(5)},
                   {"BLANK", "Blank", "Bo", " ", 10.0f, Scores(5)},
                   {"XRAY", "Xray", "Xi", "x", 10.0f, Scores(5)}});
  OrderList(sc);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_EQ(sc.PrinterBytes(), Heading() + GolferLine("Able", "Al", "BLUE", " 5 ", " 12 ", "10.0") +
                                   GolferLine("Blank", "Bo", "NONE", " 5 ", "", "10.0") +
                                   GolferLine("Xray", "Xi", "X", " 5 ", "", "10.0") + Rule(78));
}

TEST(BirdprntScoreList, EscWhilePrintingStopsBeforeTheNextGolferAndClosesTheList) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  // The empty look lets Adams through and Esc is found before Baker. The closing rule is still
  // expected, so a stopped list ends like a full one.
  OrderList(sc).NoKey().Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_EQ(sc.PrinterBytes(),
            Heading() + GolferLine("Adams", "Ann", "WHITE", " 10 ", " 12 ", "12.4") + Rule(78));
}

TEST(BirdprntScoreList, EscAtTheFirstWaitPrintsNothingAndAnEmptyFileGetsHeadingAndClosingLine) {
  console::ScriptedConsole first;
  WriteLeague(first, kThreeGolfers);
  // Both answers are given here, so this Esc meets the first wait, before even the heading has
  // gone to the printer.
  first.Type("11").Type("group\rdate\r").Press(keys::Esc);
  EXPECT_FALSE(first.Run(birdprnt::Run).has_value());
  EXPECT_TRUE(first.PrinterBytes().empty());

  // Esc at the group name or at the date leaves at once, back on the menu.
  for (const char* typed : {"11", "11group\r"}) {
    console::ScriptedConsole esc;
    WriteLeague(esc, kThreeGolfers);
    esc.Type(typed).Press(keys::Esc);
    EXPECT_FALSE(esc.Run(birdprnt::Run).has_value()) << typed;
    EXPECT_TRUE(esc.PrinterBytes().empty()) << typed;
    EXPECT_NE(esc.Row(2).find("G O L F  P R I N T  M E N U"), std::string::npos) << typed;
  }

  console::ScriptedConsole second;
  // The golfer file is written with no records. The nine lines expected are the eight of Heading
  // and the closing rule.
  WriteLeague(second, {});
  second.Type("11").Type("group\rdate\r").Type(" ").Press(keys::Esc);
  EXPECT_FALSE(second.Run(birdprnt::Run).has_value());
  // No golfers: the heading and the closing line.
  EXPECT_EQ(Lines(second.PrinterBytes()).size(), 9u);
}

}  // namespace

// A comma in the group name or the date is refused and asked again below;
// the screen then comes back as it was with the answer in its place: the
// frame whole, the texts after it where they belong, and the list headed
// with the answers taken.
TEST(BirdprntScoreList, AnAnswerAskedAgainLeavesTheScreenWhole) {
  // Each string holds the refused answer followed by the accepted one. The first case puts the
  // comma in the group name, the second in the date.
  for (const char* typed : {"tuesday, league\rtuesday league\r6/2/92\r", "tuesday league\r6,2,92\r6/2/92\r"}) {
    console::ScriptedConsole sc;
    WriteLeague(sc, kThreeGolfers);
    sc.Type("11").Type(typed).Type(" ");
    // The check runs in the middle of the script, while the program stands at the second wait.
    // After Run the question screen would already have given way to the menu.
    sc.Check([&] {
      EXPECT_EQ(sc.Text(7, 7, 46), "Input Name of your golf group:? tuesday league") << typed;
      EXPECT_EQ(sc.Text(8, 7, 37), "Enter Date to be put on list.? 6/2/92") << typed;
      EXPECT_EQ(sc.Text(9, 1, 3), "\xBA P") << typed;
      EXPECT_EQ(sc.Text(10, 1, 4), "\xBA Ma") << typed;
      // 0xBA is the double vertical line of the PC character set, here the left edge of the frame.
      // Checking rows 4 to 19 catches a row that was scrolled or wiped when the question was asked
      // again.
      for (int row = 4; row <= 19; ++row) EXPECT_EQ(sc.Char(row, 1), 0xBA) << typed << " row " << row;
      EXPECT_EQ(sc.ScreenText().find("Redo"), std::string::npos) << typed << "\n" << sc.ScreenText();
    });
    sc.Press(keys::Esc);
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
    // Comparing just the heading is enough to show that the accepted answers, not the refused
    // ones, reached the printer.
    EXPECT_EQ(sc.PrinterBytes().substr(0, Heading().size()), Heading()) << typed;
  }
}
