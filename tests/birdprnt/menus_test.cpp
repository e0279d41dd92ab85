/*
 * Checks the start menu, the print menu behind its item 1, and how the program ends or hands over
 * to another one. Each script is a few keys on a fresh console. Where Run returns an Ending, the
 * program has finished and the Ending says how; where it returns none, the program still waits for
 * a key, and the test looks at the screen and the number of beeps.
 */
#include <gtest/gtest.h>

#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "league_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdprnt_test;

namespace {

const char* const kStartTitle = " G O L F  L E A G U E  P R I N T  M E N U  ";
const char* const kPrintTitle = "   G O L F  P R I N T  M E N U   ";
const char* const kWrongNumber = " Wrong Number ! Press any key to continue ";

TEST(BirdprntStart, ShowsTheStartMenuWithTheGolferCount) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  // No key is queued, so Run stops at the first question and leaves the start menu on the screen.
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_TRUE(Shows(sc, kStartTitle));
  EXPECT_EQ(sc.Text(4, 10, 42), "There are currently 3 records in the file.");
  EXPECT_EQ(sc.Text(8, 10, 25), "1 - <J>ump to Print Menu.");
  EXPECT_EQ(sc.Text(13, 10, 18), "6 - <X>it Program.");
  EXPECT_EQ(sc.Text(14, 2, 78), std::string(78, '='));
}

// A folder without a golfer file counts as empty and is no failure, and the start menu appears
// without the course files as well.
TEST(BirdprntStart, AnEmptyFolderCountsNoGolfers) {
  console::ScriptedConsole sc;
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_EQ(sc.Text(4, 10, 42), "There are currently 0 records in the file.");
}

// The items that leave the program: Esc, 6 and X exit, while 3, 4 and 5 or their letters name the
// program that runs next. Nothing may reach the printer on the way out.
TEST(BirdprntStartMenu, EndsOrHandsOverByDigitOrLetterInEitherCase) {
  struct Case {
    std::string key;
    Ending ending;
  };
  const Case cases[] = {
      {keys::Esc, Ending::Exit()},
      {"6", Ending::Exit()},
      {"x", Ending::Exit()},
      {"3", Ending::HandOver(console::programs::Birdsort)},
      {"c", Ending::HandOver(console::programs::Birdsort)},
      {"4", Ending::HandOver(console::programs::Birdteam)},
      {"g", Ending::HandOver(console::programs::Birdteam)},
      {"5", Ending::HandOver(console::programs::Birdmain)},
      {"R", Ending::HandOver(console::programs::Birdmain)},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, kThreeGolfers);
    sc.Press(c.key);
    auto ending = sc.Run(birdprnt::Run);
    // A fatal check, because the Ending is dereferenced on the next line.
    ASSERT_TRUE(ending.has_value()) << c.key;
    EXPECT_EQ(*ending, c.ending) << c.key;
    EXPECT_TRUE(sc.PrinterBytes().empty());
  }
}

// A digit and its letter must open the same screen without a beep. A key that belongs to no item
// beeps once and shows the message, which waits for a key.
TEST(BirdprntStartMenu, OpensThePrintMenuAndTheBrowseAndRefusesOtherKeys) {
  struct Case {
    std::string key, shown;
    int beeps;
  };
  const Case cases[] = {
      {"1", kPrintTitle, 0},
      {"j", kPrintTitle, 0},
      {"2", "  B R O W S E  S C O R E  R E C O R D S   ", 0},
      {"b", "  B R O W S E  S C O R E  R E C O R D S   ", 0},
      {"7", kWrongNumber, 1},
      {"z", kWrongNumber, 1},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, kThreeGolfers);
    sc.Press(c.key);
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << c.key;
    EXPECT_TRUE(Shows(sc, c.shown)) << c.key;
    EXPECT_EQ(sc.Beeps(), c.beeps) << c.key;
  }
}

// The blank only dismisses the message. Had the menu read it as a choice, it would have been
// refused too, with a second beep.
TEST(BirdprntStartMenu, AWrongKeyWaitsForAnyKeyAndRedrawsTheMenu) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  sc.Type("7").Type(" ").Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdprnt::Run), Ending::Exit());
  EXPECT_EQ(sc.Beeps(), 1);
}

// The leading 1 opens the print menu, and the next key is the item. Each script stops at the first
// screen of that item. Esc and 7 go back one level to the start menu here, so Run returns no
// Ending, unlike Esc in the start menu.
TEST(BirdprntPrintMenu, DispatchesEveryItem) {
  struct Case {
    std::string key, shown;
    int beeps;
  };
  const Case cases[] = {
      {"1", "  P R I N T  E N T I R E  L I S T  ", 0},
      {"2", "Do you want <l>arge or <s>mall size labels to be printed? L or S.? ", 0},
      {"3", "P R I N T  L A R G E  A W A Y  C A R D S", 0},
      {"4", " P R I N T   1 S T  T E E   S C H E D U L E ", 0},
      {"5", "P R I N T  1  A N D  1 0  T E E  S C H E D U L E", 0},
      {"6", "P R I N T  S H O T G U N  S T A R T  S C H E D U L E ", 0},
      {"c", "P R I N T  S H O T G U N  S T A R T  S C H E D U L E ", 0},
      {"7", kStartTitle, 0},
      {keys::Esc, kStartTitle, 0},
      {"8", kWrongNumber, 1},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, kThreeGolfers);
    sc.Type("1").Press(c.key);
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << c.key;
    EXPECT_TRUE(Shows(sc, c.shown)) << c.key;
    EXPECT_EQ(sc.Beeps(), c.beeps) << c.key;
  }
}

TEST(BirdprntPrintMenu, ShowsItsItemsAndTheBrowseAdvice) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  sc.Type("1");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_EQ(sc.Text(5, 10, 46), "1 - Print a list of score data on all players.");
  EXPECT_EQ(sc.Text(11, 10, 22), "7 - Exit to Main Menu.");
  EXPECT_EQ(sc.Text(12, 2, 78), std::string(78, '='));
  EXPECT_EQ(sc.Text(15, 10, 47), "select from the Browse option in the main menu.");
}

TEST(BirdprntFiles, AMissingCourseOrConfigurationFileEndsTheProgramBeforePrinting) {
  struct Case {
    std::string keys;
    const char* missing;
  };
  // Each row takes away one file that its item depends on. The browse fails without the away
  // course although the golfer exists, because it shows both course handicaps.
  const Case cases[] = {
      {"11", league::kHomeCourseFileName},
      {"12\r", league::kHomeCourseFileName},
      {"13", league::kCurrentAwayCourseFileName},
      {"14", "Configur.dat"},
      {"16", "Configur.dat"},
      {"2adams\r", league::kCurrentAwayCourseFileName},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, kThreeGolfers);
    // The file is removed after WriteLeague, so that it alone is missing from an otherwise
    // complete folder.
    std::filesystem::remove(sc.files().Resolve(c.missing));
    sc.Type(c.keys).Type(" ");
    // The failure is the program's Ending as well as a message on the screen, and the empty
    // printer shows that the file is read before printing starts.
    EXPECT_EQ(sc.Run(birdprnt::Run), Ending::Failed("File not found")) << c.keys;
    EXPECT_TRUE(Shows(sc, "File not found")) << c.keys;
    EXPECT_TRUE(sc.PrinterBytes().empty()) << c.keys;
  }
}

}  // namespace
