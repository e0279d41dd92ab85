/*
 * Runs the program from its start and checks the menu it draws, how each way out ends the run, and
 * that a form forgets the typing mode of the visit before. A run with no value is still waiting
 * for a key, so the screen can be read as it stands; a run with a value has ended, and the value
 * says whether it exits or hands over.
 */
#include <gtest/gtest.h>

#include "birdaway/birdaway.h"
#include "console/keys.h"
#include "console/scripted.h"

namespace {

namespace keys = console::keys;
using console::Ending;

TEST(BirdawayMenu, StartsAtItsMenuWithAMissingCourseFile) {
  console::ScriptedConsole sc;
  EXPECT_FALSE(sc.Run(birdaway::Run).has_value());  // waiting in the menu
  EXPECT_EQ(sc.Text(2, 19, 43), " A W A Y  C O U R S E  S T A T S  M E N U  ");
  EXPECT_EQ(sc.Text(4, 13, 56), "Enter a Selection (1 - 5) or press <Esc> to quit program");
  // Entry 0 belongs to row 6, so the empty entry holds the place of the rule on row 11 and keeps
  // the later lines in step.
  const char* const lines[] = {
      "Option #1 set up parameters for up to 24 AWAY courses.",
      "Options #2 displays and selects AWAY courses for handicapping purposes.",
      "Option #3 selects an AWAY course and permits editing of parameters.",
      "Option #4 returns control to Main handicap module.",
      "Option #5 exits to operating system.",
      "",
      "1 - Set AWAY Course parameters.",
      "2 - View AWAY Course parameters and/or select AWAY course.",
      "3 - Edit AWAY Course parameters.",
      "4 - Go to Main Program Module.(Birdmain)",
      "5 - Exit Program.",
  };
  for (int row = 6; row <= 16; ++row) {
    if (row == 11) continue;  // the rule
    const std::string line = lines[row - 6];
    // One column more than the text is compared, so a stray character right after the line is
    // caught.
    EXPECT_EQ(sc.Text(row, 7, int(line.size()) + 1), line + " ") << row;
  }
  EXPECT_EQ(sc.Text(11, 2, 78), std::string(78, '='));
  EXPECT_EQ(sc.Text(2, 6, 8), "07/04/92");
  // Starting without a course file creates one.
  EXPECT_TRUE(sc.files().Exists(league::kAwayCourseFileName));
}

TEST(BirdawayMenu, KeysEndHandOverOrRedraw) {
  struct Case {
    std::vector<std::string> keys;
    Ending ending;
  };
  const Case cases[] = {
      {{keys::Esc}, Ending::Exit()},
      {{"5"}, Ending::Exit()},
      {{"4"}, Ending::HandOver(console::programs::Birdmain)},
      // Unknown keys only redraw the menu.
      {{"6", keys::Enter, "x", keys::PgDn, "4"}, Ending::HandOver(console::programs::Birdmain)},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    for (const auto& key : c.keys) sc.Press(key);
    auto ending = sc.Run(birdaway::Run);
    // This has to be fatal, as the next line dereferences the result.
    ASSERT_TRUE(ending.has_value()) << c.keys.front();
    EXPECT_EQ(*ending, c.ending) << c.keys.front();
    EXPECT_EQ(sc.Beeps(), 0);
  }
}

// The cursor's shape shows the mode: after Ins in the first visit, the second must have the insert
// shape again, on the number field in row 9.
TEST(BirdawayMenu, EachVisitToAFormStartsInInsertMode) {
  console::ScriptedConsole sc;
  sc.Type("1").Press(keys::Enter).Press(keys::Ins);  // overwrite in the first field
  sc.Press(keys::Esc).Type("x");                      // refused empty number, its notice
  sc.Press(keys::Esc);                                // the add screen, back to the menu
  sc.Type("1").Press(keys::Enter);
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(sc.console().CursorRow(), 9);
  EXPECT_EQ(sc.console().screen().cursor().startLine, 11);
}

}  // namespace
