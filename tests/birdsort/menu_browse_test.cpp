/*
 * Checks the sort program's menu and its browse by scripting keys and reading text at fixed places
 * on the screen. The league file is written before Run, and a run whose keys are used up returns
 * no ending and leaves the screen for inspection. BrowseAfter wraps these steps for the browse
 * tests and joins four rows into one string, which is compared with the constants for the three
 * golfers.
 */
#include <gtest/gtest.h>

#include "birdsort/birdsort.h"
#include "console/keys.h"
#include "league_file.h"

using console::Ending;
namespace keys = console::keys;

namespace {

// Builds 25 rows of 80 spaces, each closed by a newline, to compare with the text of a whole
// cleared screen.
std::string Blank() {
  std::string blank;
  for (int row = 0; row < 25; ++row) blank += std::string(80, ' ') + "\n";
  return blank;
}

}  // namespace

TEST(BirdsortMenuTest, StartsWithItsBannerAndColoursThenShowsTheMenu) {
  console::ScriptedConsole sc;
  sc.frontend().monochrome = true;
  birdsort_test::WriteGolfers(sc, {{"PAR", "AL", 8.5f}, {"BIRDIE", "BO", 3}});
  std::string banner;
  // The opening steps are carried out by hand here, and the rows are copied before the lambda
  // returns. In a full run the menu takes the banner's place before a test could read it.
  sc.Run([&](console::Console& con) {
    birdsort::Birdsort program(con);
    program.kit.SetColorScheme();
    program.kit.DrawBannerBox(10, 20, 14, 61);
    program.kit.CenterText(12, " Welcome to Golf Handicap ");
    birdsort::BuildHandicapOrder(program);
    banner = sc.Row(12) + sc.Row(18);
    return Ending::Exit();
  });
  EXPECT_NE(banner.find(" Welcome to Golf Handicap "), std::string::npos);
  EXPECT_NE(banner.find(" 2 records have been sorted and Indexed"), std::string::npos);

  EXPECT_FALSE(sc.Run(birdsort::Run));  // no keys: it waits at the menu
  EXPECT_EQ(sc.Text(2, 23, 35), "     G O L F   H A N D I C A P     ");
  EXPECT_EQ(sc.Text(4, 20, 42), "There are currently 2 records in the file ");
  EXPECT_EQ(sc.Text(6, 16, 49), "Enter a Selection (1 - 6), or press <Esc> to quit");
  // The text covers columns 2 to 79, so the 77 signs end at column 78 and a blank must follow.
  EXPECT_EQ(sc.Text(7, 2, 78), std::string(77, '=') + " ");
  EXPECT_EQ(sc.Text(9, 12, 54), "1 - <P>rint A list of All Handicaps in Ascending order");
  EXPECT_EQ(sc.Text(10, 12, 57), "2 - <M>ake a list by Handicap by flight.(up to 5 flights)");
  EXPECT_EQ(sc.Text(11, 12, 50), "3 - <B>rowse a list of records sorted by Handicap.");
  EXPECT_EQ(sc.Text(12, 12, 47), "4 - <G>o back to Main Program Module.(Birdmain)");
  EXPECT_EQ(sc.Text(13, 12, 19), "5 - <E>xit Program.");
  // Bright white on black on a monochrome adapter.
  const console::Cell& cell = sc.console().screen().At(9, 12);
  EXPECT_EQ(int(cell.fg), 15);
  EXPECT_EQ(int(cell.bg), 0);
}

TEST(BirdsortMenuTest, BirdmainByDigitOrLetterAndExitByDigitLetterOrEsc) {
  struct {
    std::string key;
    Ending ending;
  } cases[] = {{"4", Ending::HandOver("Birdmain")}, {"g", Ending::HandOver("Birdmain")},
               {"5", Ending::Exit()}, {"e", Ending::Exit()}, {keys::Esc, Ending::Exit()}};
  // A new console for each key keeps one case's ending and screen out of the next. No golfer file
  // is needed, as the menu also works with no records.
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    sc.Press(c.key);
    auto ending = sc.Run(birdsort::Run);
    // This has to stop the test on failure, since the next line reads the ending, which is absent
    // if the key was not accepted.
    ASSERT_TRUE(ending) << c.key;
    EXPECT_EQ(*ending, c.ending) << c.key;
    // The screen is checked for exits alone; for a hand-over to Birdmain just the ending counts.
    if (c.ending == Ending::Exit()) {
      EXPECT_EQ(sc.ScreenText(), Blank()) << c.key;
    }
  }
}

TEST(BirdsortMenuTest, AWrongKeyBeepsAndShowsTheNotice) {
  console::ScriptedConsole sc;
  sc.Type("X");
  // The script ends with the notice still up, so the text can be read from row 22.
  EXPECT_FALSE(sc.Run(birdsort::Run));
  EXPECT_EQ(sc.Beeps(), 1);
  EXPECT_EQ(sc.Text(22, 20, 42), " Wrong Number ! Press any key to continue ");

  console::ScriptedConsole again;
  // The z only dismisses the notice. Were it taken as a menu choice it would be wrong too, and the
  // count would be 2 beeps.
  again.Type("x").Type("z").Press(keys::Esc);  // any key after the notice: the menu again
  EXPECT_EQ(again.Run(birdsort::Run), Ending::Exit());
  EXPECT_EQ(again.Beeps(), 1);
}

// Starts on three golfers, opens the browse with a lower-case letter, presses
// the keys and gives what the browse shows: rows 4, 7, 9 and 11.
std::string BrowseAfter(const std::vector<std::string>& keys) {
  console::ScriptedConsole sc;
  // The file order differs from the handicap order: -1.2, 8.5 and 15 put UNDER first, PAR second
  // and BOGEY third. A browse in file order would fail on the first record.
  birdsort_test::WriteGolfers(sc, {{"PAR", "AL", 8.5f}, {"UNDER", "BEA", -1.2f}, {"BOGEY", "CY", 15}});
  sc.Type("b");
  for (const auto& key : keys) sc.Press(key);
  EXPECT_FALSE(sc.Run(birdsort::Run));
  // None of the keys used in the browse tests counts as a wrong one, not even x.
  EXPECT_EQ(sc.Beeps(), 0);
  return sc.Text(4, 7, 26) + "|" + sc.Text(7, 7, 20) + "|" + sc.Text(9, 7, 30) + "|" +
         sc.Text(11, 7, 26);
}

// The blanks at the ends matter: the four parts are cut at 26, 20, 30 and 26 columns, just as
// BrowseAfter reads them.
const std::string kFirst =
    "    Record Number: 1 of 3 |(1) Handicap:  -1.20|(2) Last Name: UNDER          |"
    "(3) First Name: BEA       ";
const std::string kSecond =
    "    Record Number: 2 of 3 |(1) Handicap:   8.50|(2) Last Name: PAR            |"
    "(3) First Name: AL        ";
const std::string kThird =
    "    Record Number: 3 of 3 |(1) Handicap:  15.00|(2) Last Name: BOGEY          |"
    "(3) First Name: CY        ";

TEST(BrowseTest, FromTheLowestHandicapToTheHighest) {
  EXPECT_EQ(BrowseAfter({}), kFirst);
  EXPECT_EQ(BrowseAfter({keys::PgDn}), kSecond);
  EXPECT_EQ(BrowseAfter({keys::PgDn, keys::PgDn}), kThird);
}

TEST(BrowseTest, PagesWrapBothWays) {
  EXPECT_EQ(BrowseAfter({keys::PgDn, keys::PgDn, keys::PgDn}), kFirst);
  EXPECT_EQ(BrowseAfter({keys::PgUp}), kThird);
  // From record 1 the first PgUp wraps to 3 and the second goes on to 2, so paging back continues
  // normally after the wrap.
  EXPECT_EQ(BrowseAfter({keys::PgUp, keys::PgUp}), kSecond);
}

TEST(BrowseTest, AnyOtherKeyStartsAgainAtTheFirst) {
  EXPECT_EQ(BrowseAfter({keys::PgDn, "x"}), kFirst);
  // Starting from the third record tells a return to the first apart from a step back, which would
  // show the second.
  EXPECT_EQ(BrowseAfter({keys::PgDn, keys::PgDn, keys::Enter}), kFirst);
}

TEST(BrowseTest, ShowsTitleAndKeyHelpAndEscReturnsToTheMenu) {
  console::ScriptedConsole sc;
  birdsort_test::WriteGolfers(sc, {{"PAR", "AL", 8.5f}});
  sc.Type("b");
  sc.Run(birdsort::Run);
  EXPECT_EQ(sc.Text(2, 20, 41), "   B R O W S E  S O R T  R E C O R D S   ");
  EXPECT_EQ(sc.Text(21, 11, 59), " Press <PgUp> for Previous record, <PgDn> for Next record. ");
  EXPECT_EQ(sc.Text(22, 24, 34), " Press <Esc> to exit to MAIN MENU.");
  // A second console is used because the first one's script has ended inside the browse, without
  // the Esc tested here.
  console::ScriptedConsole back;
  birdsort_test::WriteGolfers(back, {{"PAR", "AL", 8.5f}});
  back.Type("b").Press(keys::Esc);
  back.Run(birdsort::Run);
  EXPECT_EQ(back.Text(2, 23, 35), "     G O L F   H A N D I C A P     ");
}

TEST(BrowseEmptyTest, ReturnsAtOnceWithNoGolfers) {
  console::ScriptedConsole sc;
  // With no records the browse choice leads straight back to the menu, whose count in row 4 is
  // what the check reads.
  sc.Type("3");
  EXPECT_FALSE(sc.Run(birdsort::Run));
  EXPECT_EQ(sc.Text(4, 20, 42), "There are currently 0 records in the file ");
}

TEST(BrowseManyTest, TheOrderGrowsPastFiveHundredGolfers) {
  console::ScriptedConsole sc;
  std::vector<birdsort_test::Golfer> golfers;
  // G0 gets 60.0 and G599 gets 0.1, so the order is the exact reverse of the file.
  for (int i = 0; i < 600; ++i)  // the file lists them highest first
    golfers.push_back({"G" + std::to_string(i), "F", float(600 - i) / 10});
  birdsort_test::WriteGolfers(sc, golfers);
  // One PgUp wraps from the first golfer to the last, which reaches position 600 without 599
  // presses of PgDn. G0, the first record in the file, must be there.
  sc.Type("b").Press(keys::PgUp);
  sc.Run(birdsort::Run);
  EXPECT_EQ(sc.Text(4, 7, 30), "    Record Number: 600 of 600 ");
  EXPECT_EQ(sc.Text(7, 7, 20), "(1) Handicap:  60.00");
  EXPECT_EQ(sc.Text(9, 7, 20), "(2) Last Name: G0   ");
}
