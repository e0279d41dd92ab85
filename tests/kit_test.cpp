/*
 * Checks what the kit draws, how it waits for keys and how it asks questions, on a scripted
 * console whose keys are typed in advance and whose cells can be read back. A test that needs the
 * screen as it stands during a wait leaves out the key and uses sc.Run, which returns when the
 * script has run out. The numbers expected in cells are codes of code page 437: 186 to 205 draw
 * double lines, 179, 196 and the corners around them single ones, and 176 and 219 are shading.
 * Rows and columns start at 1.
 */
#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/scripted.h"
#include "kit/kit.h"
#include "kit/question_screen.h"
#include "tests/support/screen_checks.h"

using namespace console;

class KitTest : public ::testing::Test {
 protected:
  ScriptedConsole sc;
  kit::Kit kit{sc.console()};
  // Gives the code as an int, since the frame characters lie above 127 and would not fit a signed
  // char.
  int At(int row, int column) { return sc.Char(row, column); }
};

// The start is (80 − length) / 2 + 1 with the half dropped: 18 characters start at 32, and both 79
// and 80 at column 1.
TEST_F(KitTest, CenterTextStartColumns) {
  struct {
    std::string text;
    int column;
  } cases[] = {{kit::texts::PressAnyKeyToContinue, 27}, {std::string(80, 'x'), 1},
               {std::string(79, 'x'), 1}, {"", 41}, {"Welcome to Caddora", 32}};
  for (const auto& c : cases) {
    // The cursor is first put elsewhere, so that row 6 afterwards can only come from CenterText.
    sc.console().MoveCursor(1, 1);
    kit.CenterText(5, c.text);
    EXPECT_EQ(sc.console().CursorRow(), 6) << c.text;
    if (c.text.empty()) continue;
    EXPECT_EQ(sc.Text(5, c.column, int(c.text.size())), c.text);
    // Without this the 80 x's would still stand in the row, and the 79 that follow would be found
    // there wherever they were written.
    kit.BlankRows(5, 5, 1, 80);
  }
}

TEST_F(KitTest, MainFrameCells) {
  kit.DrawMainFrame();
  EXPECT_EQ(At(1, 1), 201);
  EXPECT_EQ(At(1, 80), 187);
  EXPECT_EQ(At(20, 1), 200);
  EXPECT_EQ(At(20, 80), 188);
  EXPECT_EQ(At(3, 1), 204);
  EXPECT_EQ(At(3, 80), 185);
  // Two bars split the top band into three fields, with the joints 203 above and 202 below. The
  // title has the 44 columns between them.
  for (int column : {18, 63}) {
    EXPECT_EQ(At(1, column), 203);
    EXPECT_EQ(At(2, column), 186);
    EXPECT_EQ(At(3, column), 202);
  }
  EXPECT_EQ(At(3, 2), 205);
  EXPECT_EQ(At(3, 79), 205);
  EXPECT_EQ(At(10, 1), 186);
  EXPECT_EQ(At(10, 80), 186);
  EXPECT_EQ(At(20, 40), 205);
  EXPECT_EQ(At(10, 40), ' ');
}

TEST_F(KitTest, AShorterTitleLeavesNothingOfTheLongerOne) {
  kit.DrawMainFrame();
  kit.ShowTitle(" E D I T  C O U R S E  P A R A M E T E R S ");
  kit.ShowTitle("E D I T");
  // Seven characters in 44 columns leave 37 blanks, 18 before and 19 after. The whole field is
  // compared, so any letter left of the longer title would show.
  EXPECT_EQ(sc.Text(2, 19, 44), std::string(18, ' ') + "E D I T" + std::string(19, ' '));
  EXPECT_EQ(At(2, 18), 186);
  EXPECT_EQ(At(2, 63), 186);
}

TEST_F(KitTest, SingleBoxOfTheNotice) {
  kit.DrawSingleBox(21, 10, 23, 71);
  EXPECT_EQ(At(21, 10), 218);
  EXPECT_EQ(At(21, 71), 191);
  EXPECT_EQ(At(23, 10), 192);
  EXPECT_EQ(At(23, 71), 217);
  EXPECT_EQ(At(22, 10), 179);
  EXPECT_EQ(At(22, 71), 179);
  for (int column = 11; column <= 70; ++column) {
    EXPECT_EQ(At(21, column), 196);
    EXPECT_EQ(At(23, column), 196);
  }
  EXPECT_EQ(At(21, 72), ' ');
}

// Two rings lie around the box: 176 one cell outside its edge, at row 9 and column 19, and 219 two
// cells outside, at row 8 and column 18. Row 7 is beyond both.
TEST_F(KitTest, BannerBoxRings) {
  kit.DrawBannerBox(10, 20, 14, 61);
  EXPECT_EQ(At(10, 20), 201);
  EXPECT_EQ(At(14, 61), 188);
  EXPECT_EQ(At(9, 19), 176);
  EXPECT_EQ(At(15, 62), 176);
  EXPECT_EQ(At(12, 19), 176);
  EXPECT_EQ(At(8, 18), 219);
  EXPECT_EQ(At(16, 63), 219);
  EXPECT_EQ(At(8, 40), 219);
  EXPECT_EQ(At(12, 63), 219);
  EXPECT_EQ(At(7, 40), ' ');
}

TEST_F(KitTest, PressAnyKeyTonesShowsTheBoxAndClearsItAfterTheKey) {
  sc.Type("q");
  sc.Run([&](Console&) {
    kit.PressAnyKey("");
    return Ending::Exit();
  });
  ASSERT_EQ(sc.frontend().tones.size(), 1u);
  EXPECT_EQ(sc.frontend().tones[0].hertz, 100);
  EXPECT_EQ(sc.frontend().tones[0].ticks, 12);
  // All 80 columns are compared, so the frame of the box has to go as well as its text.
  for (int row = 21; row <= 23; ++row) EXPECT_EQ(sc.Row(row), std::string(80, ' '));
}

// No key is typed, so the run ends inside the wait and the box is still on the screen to be read.
TEST_F(KitTest, PressAnyKeyWhileWaiting) {
  sc.Run([&](Console&) {
    kit.PressAnyKey("Record not found");
    return Ending::Exit();
  });
  EXPECT_EQ(sc.Text(22, 33, 16), "Record not found");
  EXPECT_EQ(sc.Text(23, 27, 27), " Press any key to continue ");
  // The prompt is 27 long and stands in the bottom edge of the box, from column 27 to 53, so the
  // line must go on at 26 and 54.
  EXPECT_EQ(At(23, 26), 196);
  EXPECT_EQ(At(23, 54), 196);
  EXPECT_EQ(At(22, 10), 179);
  EXPECT_FALSE(sc.console().screen().cursor().visible);
}

TEST_F(KitTest, WaitKeyShowClockOnTheFourthOfJuly1992) {
  sc.frontend().now = LocalTime{1992, 7, 4, 23, 59, 58, 0};
  // Two waits of a second take 23:59:58 to midnight, so the date has to change along with the
  // time. The small p comes back as a capital.
  sc.Wait(1000).Wait(1000).Type("p");
  std::string key;
  sc.Run([&](Console&) {
    kit.DrawMainFrame();
    key = kit.WaitKeyShowClock();
    return Ending::Exit();
  });
  EXPECT_EQ(key, "P");
  // The clock went on ticking while the menu waited, past midnight.
  EXPECT_EQ(sc.Text(2, 6, 8), "07/05/92");
  EXPECT_EQ(sc.Text(2, 68, 8), "00:00:00");
  EXPECT_FALSE(sc.console().screen().cursor().visible);
}

TEST_F(KitTest, WaitKeyShowClockPaintsEvenWhenAKeyIsWaiting) {
  sc.frontend().now = LocalTime{1992, 7, 4, 10, 30, 15, 0};
  // The key is already waiting before the call, so the date and time must be painted before it is
  // read.
  sc.Press(keys::PgDn);
  std::string key;
  sc.Run([&](Console&) {
    key = kit.WaitKeyShowClock();
    return Ending::Exit();
  });
  EXPECT_EQ(key, keys::PgDn);
  EXPECT_EQ(sc.Text(2, 6, 8), "07/04/92");
  EXPECT_EQ(sc.Text(2, 68, 8), "10:30:15");
}

TEST(Look, ColourSchemesOfThePrograms) {
  struct {
    kit::Look look;
    bool mono;
    int fg, bg;
  } cases[] = {
      {kit::kStandardLook, true, 0, 7},  {kit::kStandardLook, false, 15, 1},
      {kit::kBirdsortLook, true, 15, 0}, {kit::kBirdsortLook, false, 15, 1},
      {kit::kBirdawayLook, true, 0, 7},
  };
  for (const auto& c : cases) {
    // A new console for each case keeps the colours set by one look from being taken for those of
    // the next.
    ScriptedConsole sc;
    sc.frontend().monochrome = c.mono;
    kit::Kit kit(sc.console(), c.look);
    kit.SetColorScheme();
    EXPECT_EQ(sc.console().screen().fg(), c.fg);
    EXPECT_EQ(sc.console().screen().bg(), c.bg);
  }
}

TEST(Look, BirdawaySetsItsColoursBeforeTheMenuWait) {
  ScriptedConsole sc;
  kit::Kit kit(sc.console(), kit::kBirdawayLook);
  // SetColorScheme is not called here. The background goes in as 0, so a 1 under the date shows
  // that the wait itself set the colours.
  sc.console().SetColors(7, 0);
  sc.Type("1");
  kit.WaitKeyShowClock();
  EXPECT_EQ(sc.console().screen().At(2, 6).bg, 1);
}

TEST(WrongKey, BeepsAndShowsTheNotice) {
  ScriptedConsole sc;
  kit::Kit kit(sc.console());
  sc.Type("x");
  kit.WrongKey();
  EXPECT_EQ(sc.Beeps(), 1);
  EXPECT_EQ(sc.Text(22, 20, 42), kit::texts::WrongNumber);
}

// A refused answer is asked again lower down; the screen comes back at once,
// every line in its place, and the next question is asked on its own row.
TEST_F(KitTest, AQuestionScreenDrawsItselfAgainAfterARefusal) {
  // Counts how often the background is drawn: once for Clear, and once more when the refused 7x
  // makes the screen draw itself again.
  int backgrounds = 0;
  kit::QuestionScreen screen(kit, [&] {
    ++backgrounds;
    sc.console().ClearScreen();
    kit.DrawMainFrame();
  });
  screen.Clear();
  screen.Show(5, 3, "Advice");
  sc.Type("71.4\r").Type("7x\r72\r").Type("5\r");
  // A Single answer is held to float precision, so 71.4 comes back as the double nearest to 71.4f
  // and not as 71.4 itself.
  EXPECT_DOUBLE_EQ(screen.Ask(6, 3, "Rating", AskKind::Single).NumberOr(0), double(71.4f));
  EXPECT_EQ(backgrounds, 1);
  EXPECT_EQ(screen.Ask(7, 3, "Par", AskKind::Whole).NumberOr(0), 72);
  EXPECT_EQ(backgrounds, 2);
  EXPECT_EQ(screen.Ask(8, 3, "Holes", AskKind::Whole).NumberOr(0), 5);
  EXPECT_EQ(sc.Text(5, 3, 6), "Advice");
  EXPECT_EQ(sc.Text(6, 3, 14), "Rating? 71.4  ");
  EXPECT_EQ(sc.Text(7, 3, 9), "Par? 72  ");
  EXPECT_EQ(sc.Text(8, 3, 10), "Holes? 5  ");
  EXPECT_EQ(At(8, 1), 186);  // the frame is whole where "Redo from start" stood
  EXPECT_EQ(At(9, 1), 186);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(sc.Row(r).find("Redo"), std::string::npos) << r;
}

// Only the field shows the editor's colours: what the screen blanks and
// writes after it comes in the screen's own, a new text over the field too.
TEST_F(KitTest, AFieldEditedLeavesTheScreensColours) {
  Console& con = sc.console();
  con.SetColors(15, 1);
  con.ClearScreen();
  kit.DrawMainFrame();
  // The first two entries go to the two fields. Of the last two keys, one ends PressAnyKey and the
  // other WaitKeyShowClock.
  sc.Type("new\r").Type("x\r").Type("kk");
  for (int row : {7, 8}) {
    con.MoveCursor(row, 25);
    std::string text = "OLD";
    // The field is five wide from column 25, so columns 25 to 29 of rows 7 and 8 are the cells
    // left out of the colour check.
    kit.EditField(text, 5);
  }
  EXPECT_EQ(con.screen().fg(), 15);
  EXPECT_EQ(con.screen().bg(), 1);
  kit.BlankRows(19, 19, 2, 78);
  kit.PressAnyKey("After");
  kit.WaitKeyShowClock();
  PutAt(con, 9, 25, "blue");
  EXPECT_TRUE(support::InColours(sc, 15, 1, {{7, 25, 29}, {8, 25, 29}}));
  EXPECT_EQ(sc.Text(7, 25, 5), "new  ");
}

// A refused answer asked in place: the screen as it stood before the
// question comes back, the answer taken on its own row.
TEST_F(KitTest, AQuestionAskedInPlaceLeavesTheScreenAsItWas) {
  Console& con = sc.console();
  kit.DrawMainFrame();
  PutAt(con, 9, 3, "Below");
  // The answer with the comma is refused, and the second one is taken.
  sc.Type("a,b\rab\r");
  EXPECT_EQ(kit::AskInPlace(kit, 7, 7, "Group", AskKind::Text).TextOr(""), "ab");
  // The row is read from column 1: the frame's bar, five blanks, then the question at column 7
  // with nothing left of the refused answer.
  EXPECT_EQ(sc.Text(7, 1, 15), std::string(1, char(186)) + "     Group? ab");
  for (int row = 4; row <= 19; ++row) EXPECT_EQ(At(row, 1), 186) << row;
  EXPECT_EQ(sc.Text(9, 3, 5), "Below");
  // The cursor ends on the row below the question, even though the question was asked twice.
  EXPECT_EQ(con.CursorRow(), 8);
}
