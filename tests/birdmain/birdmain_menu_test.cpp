/*
 * Checks the main menu from start to exit: the opening screen, the count of golfers, the keys that
 * quit, the keys that hand over to another program, and the keys that are refused. Keys are queued
 * on a scripted console before the program runs. A run returns an ending when the program quits or
 * hands over, and nothing when it is left waiting for a key.
 */
#include <gtest/gtest.h>

#include "birdmain/birdmain.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "kit/index_report.h"

using console::Ending;
namespace keys = console::keys;

class MainMenuTest : public ::testing::Test {
 protected:
  console::ScriptedConsole sc;
  std::optional<Ending> Run() { return sc.Run(birdmain::Run); }
};

TEST_F(MainMenuTest, StartsWithTheBannerThenShowsTheMenu) {
  auto ending = Run();  // no keys: stops at the menu
  EXPECT_FALSE(ending);
  EXPECT_EQ(sc.Text(2, 33, 15), " C A D D O R A ");
  EXPECT_EQ(sc.Text(4, 20, 42), "There are currently 0 records in the file ");
  EXPECT_EQ(sc.Text(8, 7, 49), "1 - Set and View HOME and AWAY Course parameters.");
  EXPECT_EQ(sc.Text(15, 7, 18), "8 - <X>it Program.");
  EXPECT_EQ(sc.Text(7, 2, 78), std::string(78, '='));
  EXPECT_EQ(sc.Text(17, 7, 69), "Execute Option #1 on initial entry of data into program or change in ");
  EXPECT_EQ(sc.Text(2, 6, 8), "07/04/92");
}

TEST_F(MainMenuTest, TheBannerAndTheIndexMessageShowBeforeTheMenu) {
  // The one-second pause after indexing is ended early by a key.
  sc.Type("\x1b");
  std::string banner;
  // Goes through the opening steps one by one instead of running the program, because the rows
  // must be read after the indexing message and before the menu covers them.
  sc.Run([&](console::Console& con) {
    birdmain::Birdmain program(con);
    program.kit.DrawBannerBox(10, 20, 14, 61);
    program.kit.CenterText(12, "Welcome to Caddora");
    league::IndexGolfers(con.files(), program.golfers, kit::IndexReport(program.kit));
    banner = sc.Row(12) + sc.Row(18);
    return Ending::Exit();
  });
  EXPECT_NE(banner.find("Welcome to Caddora"), std::string::npos);
  EXPECT_NE(banner.find("There are no records in the data file"), std::string::npos);
}

TEST_F(MainMenuTest, EscAndExitEndWithAClearedScreen) {
  for (std::string key : {keys::Esc, std::string("8"), std::string("x")}) {
    // A console of its own for each key, so that no screen or leftover key carries over from the
    // one before.
    console::ScriptedConsole run;
    run.Press(key);
    auto ending = run.Run(birdmain::Run);
    ASSERT_TRUE(ending) << key;
    EXPECT_EQ(*ending, Ending::Exit());
    // The screen text is 25 rows of 80 characters, each closed by a newline; a cleared screen has
    // only blanks in them.
    std::string blank;
    for (int row = 0; row < 25; ++row) blank += std::string(80, ' ') + "\n";
    EXPECT_EQ(run.ScreenText(), blank) << key;
  }
}

TEST_F(MainMenuTest, HandOversByDigitOrLetterInEitherCase) {
  // Each program is reached by its digit and by a letter, and the letters are given in both cases:
  // j is small, C is a capital.
  struct {
    std::string key;
    const char* program;
  } cases[] = {{"5", "Birdprnt"}, {"j", "Birdprnt"}, {"6", "Birdsort"},
               {"C", "Birdsort"}, {"7", "Birdteam"}, {"g", "Birdteam"}};
  for (const auto& c : cases) {
    console::ScriptedConsole run;
    run.Type(c.key);
    auto ending = run.Run(birdmain::Run);
    ASSERT_TRUE(ending) << c.key;
    EXPECT_EQ(*ending, Ending::HandOver(c.program)) << c.key;
  }
}

TEST_F(MainMenuTest, AWrongKeyBeepsShowsTheNoticeAndRedrawsTheMenu) {
  for (std::string key : {std::string("9"), std::string("0"), keys::Enter, keys::Up}) {
    console::ScriptedConsole run;
    run.Press(key);
    run.Run(birdmain::Run);
    EXPECT_EQ(run.Beeps(), 1) << int(key.back());
    EXPECT_EQ(run.Text(22, 20, 42), " Wrong Number ! Press any key to continue ");
    run.Type("z");  // any key: the menu is drawn again
    run.Run([](console::Console&) { return Ending::Exit(); });
  }
  // Here one run takes all three keys: 9 is refused, z answers the notice, and Esc quits from the
  // menu. A single beep shows that z was not itself taken as a wrong choice.
  sc.Type("9").Type("z").Press(keys::Esc);
  auto ending = Run();
  ASSERT_TRUE(ending);
  EXPECT_EQ(sc.Beeps(), 1);
}

TEST_F(MainMenuTest, CountsTheGolfersOfTheFile) {
  league::GolferRecord g;
  g.KeyName = "SMITH";
  // The same record three times: the count goes by records in the file, so equal key names still
  // count as three.
  sc.WriteFile("LeagData.Ran", g.Encode() + g.Encode() + g.Encode());
  Run();
  EXPECT_EQ(sc.Text(4, 20, 42), "There are currently 3 records in the file ");
}
