/*
 * Checks the three tee schedules, print menu items 4, 5 and 6, by typing foursomes and comparing
 * the printed bytes. Open brings the program to the question for the starting time, TypePlayers
 * enters four names, and FoursomeLine builds the line expected for the same number. Heading and
 * Foot frame the result, except that item 6 prints no foot. A schedule ends when ZZ is typed as a
 * player or when the 47th foursome is complete.
 */
#include <gtest/gtest.h>

#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "league_folder.h"

namespace keys = console::keys;
using namespace birdprnt_test;

namespace {

// Thirteen lines: five blank ones, four rules and four lines of text. The date and the location
// are the answers typed in Open, so the two must change together.
std::string Heading() {
  return Blank(5) + Rule(77) + Line({{9, "Tuesday Night League"}}) + Rule(77, '=', 2) +
         Line({{2, "STARTING TIMES FOR TOURNAMENT ON June 6"}}) + Line({{2, "AT THE Sunny Hills"}}) +
         Rule(77) +
         Line({{1, "TIME"}, {7, "|"}, {8, "Tee"}, {12, "|"}, {14, "   Player#1"}, {27, "|"},
               {30, "   Player#2"}, {44, "|"}, {46, "   Player#3"}, {62, "|"}, {64, "Player#4"},
               {76, "|"}}) +
         Rule(77);
}

// Six lines: a rule, a blank, the page line and three more blanks. The last test counts on this
// number.
std::string Foot() {
  return Rule(77, '=', 2) + Blank() + Line({{36, "Page "}, {41, "One"}}) + Blank(3);
}

// The time comes in as text because its form varies: the first is printed as typed, such as 0800,
// and a computed one has no leading zero, such as 807.
std::string FoursomeLine(std::string time, std::string tee, int n) {
  std::string p = "P" + std::to_string(n);
  return Line({{2, time}, {7, "|"}, {9, tee}, {12, "|"}, {14, p + "a"}, {27, "|"}, {29, p + "b"},
               {44, "|"}, {46, p + "c"}, {62, "|"}, {64, p + "d"}, {78, "|"}});
}

// The print menu item, the first wait, date and location, the second wait.
console::ScriptedConsole& Open(console::ScriptedConsole& sc, const std::string& item) {
  // The script stops short of the starting time, which the caller has to type next.
  WriteLeague(sc, kThreeGolfers);
  return sc.Type("1" + item).Type(" ").Type("June 6\rSunny Hills\r").Type(" ");
}

// The names must stay the same as those FoursomeLine builds for n.
void TypePlayers(console::ScriptedConsole& sc, int n) {
  std::string p = "P" + std::to_string(n);
  sc.Type(p + "a\r" + p + "b\r" + p + "c\r" + p + "d\r");
}

TEST(BirdprntTeeSchedules, FirstTeeOnlyTakesTheTypedTeesAndStepsSevenAndEight) {
  console::ScriptedConsole sc;
  Open(sc, "4").Type("0800\r");
  // An empty answer means tee 1, and a typed tee holds for one foursome: the third goes back to 1
  // after the second's 10. The times step by 7 and 8 minutes in turn, so two steps make a quarter
  // of an hour.
  const char* tees[] = {"", "10", "", "1", ""};
  for (int n = 1; n <= 5; ++n) {
    sc.Type(std::string(tees[n - 1]) + "\r");
    TypePlayers(sc, n);
  }
  // The sixth foursome gets its tee before ZZ is read as its first player, yet nothing of it is
  // printed.
  sc.Type("\rZZ\r");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_EQ(sc.PrinterBytes(), Heading() + FoursomeLine("0800", "1", 1) +
                                   FoursomeLine("807", "10", 2) + FoursomeLine("815", "1", 3) +
                                   FoursomeLine("822", "1", 4) + FoursomeLine("830", "1", 5) +
                                   Foot());
  EXPECT_TRUE(sc.ScreenText().find("   G O L F  P R I N T  M E N U   ") != std::string::npos);
}

TEST(BirdprntTeeSchedules, TimesAndTeesOfEachKind) {
  struct Case {
    std::string item, start;
    std::vector<std::pair<std::string, std::string>> timeAndTee;
  };
  // Item 5 sends foursomes from tees 1 and 10 at the same time and then steps 8 minutes, so 0852
  // becomes 900. Item 6 keeps the starting time and puts three foursomes on a tee before going to
  // the next. In the last case 2356 plus 8 minutes gives 2404.
  const Case cases[] = {
      {"5", "0800", {{"0800", "1"}, {"0800", "10"}, {"808", "1"}, {"808", "10"}, {"816", "1"},
                     {"816", "10"}}},
      {"5", "0852", {{"0852", "1"}, {"0852", "10"}, {"900", "1"}, {"900", "10"}}},
      {"6", "0730", {{"0730", "1"}, {"0730", "1"}, {"0730", "1"}, {"0730", "2"}, {"0730", "2"},
                     {"0730", "2"}, {"0730", "3"}}},
      // Nothing wraps to the next day.
      {"4", "2349", {{"2349", "1"}, {"2356", "1"}, {"2404", "1"}}},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    Open(sc, c.item).Type(c.start + "\r");
    std::string expected = Heading();
    int n = 0;
    for (const auto& [time, tee] : c.timeAndTee) {
      // Item 4 asks for a tee before the names; the other two set it themselves. Leaving this
      // Enter out would shift the names by one question.
      if (c.item == "4") sc.Press(keys::Enter);
      TypePlayers(sc, ++n);
      expected += FoursomeLine(time, tee, n);
    }
    if (c.item == "4") sc.Press(keys::Enter);
    // Small letters end the schedule just as ZZ does.
    sc.Type("zz\r");
    if (c.item != "6") expected += Foot();
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << c.item << " " << c.start;
    EXPECT_EQ(sc.PrinterBytes(), expected) << c.item << " " << c.start;
  }
}

TEST(BirdprntTeeSchedules, ZZAtOncePrintsTheHeadingAndTheFootExceptForShotgun) {
  const std::pair<std::string, bool> cases[] = {{"4", true}, {"5", true}, {"6", false}};
  for (const auto& [item, foot] : cases) {
    console::ScriptedConsole sc;
    Open(sc, item).Type("0800\r");
    // The tee question comes before the first player, so item 4 has to answer it before ZZ can be
    // given.
    if (item == "4") sc.Press(keys::Enter);
    sc.Type("ZZ\r");
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << item;
    EXPECT_EQ(sc.PrinterBytes(), Heading() + (foot ? Foot() : "")) << item;
  }
}

TEST(BirdprntTeeSchedules, EscAtTheFirstWaitPrintsNothing) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  sc.Type("15").Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_TRUE(sc.PrinterBytes().empty());
  EXPECT_TRUE(sc.ScreenText().find("   G O L F  P R I N T  M E N U   ") != std::string::npos);
}

TEST(BirdprntTeeSchedules, AnOverLongNameContinuesTheLineOnANewPrinterLine) {
  console::ScriptedConsole sc;
  // The name has 20 characters and starts at column 14, so it reaches column 33, past the bar due
  // at 27. The rest of the foursome therefore goes to a new printer line, at its usual columns.
  Open(sc, "6").Type("0800\r").Type("Bartholomew Johnston\rB\rC\rD\rZZ\r");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_EQ(sc.PrinterBytes(),
            Heading() +
                Line({{2, "0800"}, {7, "|"}, {9, "1"}, {12, "|"}, {14, "Bartholomew Johnston"}}) +
                Line({{27, "|"}, {29, "B"}, {44, "|"}, {46, "C"}, {62, "|"}, {64, "D"}, {78, "|"}}));
}

TEST(BirdprntTeeSchedules, TheFortySeventhFoursomeEndsTheSchedule) {
  console::ScriptedConsole sc;
  Open(sc, "5").Type("0800\r");
  for (int n = 1; n <= 47; ++n) TypePlayers(sc, n);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  std::vector<std::string> lines = Lines(sc.PrinterBytes());
  // 13 lines of heading, 47 foursomes and 6 lines of foot make 66.
  ASSERT_EQ(lines.size(), 13u + 47u + 6u);
  // Foursome 47 is the first of the 24th pair, after 23 steps of 8 minutes: 184 minutes past 0800
  // is 1104, on tee 1. Lines drops the line ends, so one is added back.
  EXPECT_EQ(lines[13 + 46] + "\r\n", FoursomeLine("1104", "1", 47));
  EXPECT_EQ(sc.PrinterBytes().substr(sc.PrinterBytes().size() - Foot().size()), Foot());
  // No 48th foursome is asked for: the print menu is back.
  EXPECT_TRUE(sc.ScreenText().find("   G O L F  P R I N T  M E N U   ") != std::string::npos);
}

}  // namespace
