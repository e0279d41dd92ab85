/*
 * Drives the console's screen, keyboard, clock and line input through a ScriptedConsole, which
 * plays back queued keys and lets a test read the screen by row and column, both counted from 1.
 * Keys have to be queued before the call that reads them. Each test builds its own console, so no
 * cursor, colour or key carries over. Most line-input rules sit in one table, run as a
 * parameterized suite with a named test for each row.
 */
#include <gtest/gtest.h>

#include "tests/support/case_names.h"

#include "console/keys.h"
#include "console/scripted.h"

using namespace console;

TEST(Screen, PutTextWrapsAtColumn80AndEndsLines) {
  ScriptedConsole sc;
  Console& con = sc.console();
  con.MoveCursor(3, 78);
  // Columns 78 to 80 take abc, and the d wraps to column 1 of row 4.
  con.PutText("abcd", kStayOnLine);
  EXPECT_EQ(sc.Text(3, 78, 3), "abc");
  EXPECT_EQ(sc.Text(4, 1, 1), "d");
  EXPECT_EQ(con.CursorRow(), 4);
  EXPECT_EQ(con.CursorColumn(), 2);

  // A text ending exactly in column 80 leaves the cursor on the next row;
  // ending the line then adds no further row.
  con.MoveCursor(6, 1);
  con.PutText(std::string(80, ' '), kEndLine);
  EXPECT_EQ(con.CursorRow(), 7);
  EXPECT_EQ(con.CursorColumn(), 1);
  con.PutText("x", kEndLine);
  EXPECT_EQ(con.CursorRow(), 8);
}

TEST(Screen, EndingALineOnTheBottomRowScrolls) {
  ScriptedConsole sc;
  Console& con = sc.console();
  con.MoveCursor(2, 1);
  con.PutText("second", kEndLine);
  con.MoveCursor(25, 1);
  // Row 25 is the last, so ending its line moves everything up by one: row 2 lands on row 1 and
  // this text on row 24, while the cursor stays on row 25.
  con.PutText("bottom", kEndLine);
  EXPECT_EQ(sc.Text(1, 1, 6), "second");
  EXPECT_EQ(sc.Text(24, 1, 6), "bottom");
  EXPECT_EQ(con.CursorRow(), 25);
}

TEST(Screen, ColoursAndClearing) {
  ScriptedConsole sc;
  Console& con = sc.console();
  con.SetColors(15, 1);
  con.ClearScreen();
  // A number is followed by a blank, and a positive one is led by one too, so .5 takes four
  // columns and -3 takes three.
  con.PutNumber(0.5, kStayOnLine);
  con.PutNumber(-3, kStayOnLine);
  EXPECT_EQ(sc.Text(1, 1, 7), " .5 -3 ");
  // Nothing was written in this corner, so its colours can only come from the clear.
  EXPECT_EQ(con.screen().At(25, 80).fg, 15);
  EXPECT_EQ(con.screen().At(25, 80).bg, 1);
  con.MoveCursor(5, 6, false, 0, 13);
  EXPECT_FALSE(con.screen().cursor().visible);
  // An empty row and column keep the cursor at 5, 6, and the omitted last arguments keep the
  // earlier 0 and 13, so only the visibility changes.
  con.MoveCursor({}, {}, true);
  EXPECT_EQ(con.screen().cursor(), (Cursor{5, 6, true, 0, 13}));
}

TEST(Keyboard, PollKeyNeverWaitsAndExtendedKeysAreTwoCharacters) {
  ScriptedConsole sc;
  // NoKey makes one poll find nothing, which the first PollKey below receives.
  sc.NoKey().Press(keys::Up);
  Console& con = sc.console();
  EXPECT_EQ(con.PollKey(), "");
  std::string up = con.PollKey();
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0], '\0');
  EXPECT_EQ(up[1], 72);
  EXPECT_EQ(con.PollKey(), "");
}

TEST(Keyboard, PauseSecondsEndsEarlyOnAKeyAndLeavesItWaiting) {
  ScriptedConsole sc;
  sc.NoKey().Type("k");
  Console& con = sc.console();
  // The first look at the keyboard finds nothing, so the pause is under way when k turns up. It
  // ends the pause without being consumed.
  con.PauseSeconds(5);
  EXPECT_EQ(con.PollKey(), "k");
}

TEST(Clock, TextsAndSecondsSinceMidnight) {
  ScriptedConsole sc;
  sc.frontend().now = LocalTime{1992, 7, 4, 9, 5, 3, 500};
  Console& con = sc.console();
  EXPECT_EQ(con.TodayText(), "07-04-1992");
  EXPECT_EQ(con.ClockText(), "09:05:03");
  // Half a second past 09:05:03 is 32703.5 seconds, or 595203.7 ticks. Dropping the part tick
  // gives about 32703.46, which lies between the two bounds.
  float seconds = con.SecondsSinceMidnight();
  EXPECT_LE(seconds, 32703.5f);
  EXPECT_GT(seconds, 32703.4f);  // whole clock ticks of 1/18.2 second
}

// One question and its outcome. The typed keys cover every attempt, refused ones included, and
// redos is the number of refusals expected. When escaped is set, text and number hold the
// fallbacks the test passes in, <Esc> and -1.
struct AskCase {
  const char* name;
  std::string typed;
  AskKind kind;
  AskForm form;
  std::string text;
  double number;
  int redos;
  bool escaped = false;
};
// GoogleTest finds this overload by the argument's type and shows the case's name in place of the
// struct's raw bytes.
void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }

class AskLineTest : public ::testing::TestWithParam<AskCase> {};

// The cases pass its address, so it has to outlive every test that uses them.
const std::function<bool(double)> kFromOne = [](double v) { return v >= 1; };

TEST_P(AskLineTest, AnswersAndRedos) {
  const AskCase& c = GetParam();
  ScriptedConsole sc;
  sc.Type(c.typed);
  Console& con = sc.console();
  con.MoveCursor(10, 1);
  Answer answer = con.AskLine("Score", c.kind, c.form);
  EXPECT_EQ(answer.Escaped(), c.escaped);
  EXPECT_EQ(answer.TextOr("<Esc>"), c.text);
  EXPECT_DOUBLE_EQ(answer.NumberOr(-1), c.number);
  // Counting rows works only while nothing scrolls off. A refusal uses two rows, its message and
  // the repeated question, so starting on row 10 leaves ample room for the two refusals the table
  // needs at most.
  int redos = 0;
  for (int r = 1; r <= 25; ++r)
    if (sc.Row(r).rfind("?Redo from start", 0) == 0) ++redos;
  EXPECT_EQ(redos, c.redos);
}

INSTANTIATE_TEST_SUITE_P(
    Console, AskLineTest,
    ::testing::Values(
        AskCase{"TrimmedText", "  Smith  \r", AskKind::Text, {}, "Smith", 0, 0},
        AskCase{"CommaRedo", "a,b\rab\r", AskKind::Text, {}, "ab", 0, 1},
        AskCase{"QuoteRedoForAQuotedItem", "KTB \"A\"\rKTB A\r", AskKind::Text, {.quotedItem = true}, "KTB A", 0, 1},
        AskCase{"QuoteKeptOtherwise", "KTB \"A\"\r", AskKind::Text, {}, "KTB \"A\"", 0, 0},
        AskCase{"WholeLineKeepsAll", " a, b \r", AskKind::Text, {false, false, true}, " a, b ", 0, 0},
        AskCase{"NotANumber", "7x\r72\r", AskKind::Whole, {}, "72", 72, 1},
        AskCase{"WholeOutOfRange", "40000\r-32768\r", AskKind::Whole, {}, "-32768", -32768, 1},
        AskCase{"WholeRoundsHalfEven", "2.5\r", AskKind::Whole, {}, "2.5", 2, 0},
        AskCase{"EmptyIsZero", "\r", AskKind::Single, {}, "", 0, 0},
        AskCase{"Single", "71.4\r", AskKind::Single, {}, "71.4", double(71.4f), 0},
        AskCase{"SingleOutOfRange", "1E39\r-1E39\r71.4\r", AskKind::Single, {}, "71.4", double(71.4f), 2},
        AskCase{"BackspaceEdits", "73\b2\r", AskKind::Whole, {}, "72", 72, 0},
        AskCase{"EscFirstQuits", "\x1b", AskKind::Text, {}, "<Esc>", -1, 0, true},
        AskCase{"EscFirstQuitsANumber", "\x1b", AskKind::Whole, {}, "<Esc>", -1, 0, true},
        AskCase{"EscLaterWipes", "ab\x1b" "c\r", AskKind::Text, {}, "c", 0, 0},
        AskCase{"RefusedByTheCheck", "0\r88\r", AskKind::Whole, {.takes = &kFromOne}, "88", 88, 1},
        AskCase{"EmptyStandsForItsNumber", "\r", AskKind::Whole, {.takes = &kFromOne, .emptyNumber = 91}, "", 91, 0},
        AskCase{"EmptyWithoutOneIsZero", "\r5\r", AskKind::Whole, {.takes = &kFromOne}, "5", 5, 1}),
    support::CaseName());

TEST(AskLine, PromptQuestionMarkAndCursor) {
  ScriptedConsole sc;
  sc.Type("Y\r").Type("N\r");
  Console& con = sc.console();
  con.MoveCursor(5, 3);
  con.AskText("Is this correct (Y/N)");
  EXPECT_EQ(sc.Text(5, 3, 24), "Is this correct (Y/N)? Y");
  EXPECT_EQ(con.CursorRow(), 6);
  EXPECT_EQ(con.CursorColumn(), 1);
  con.MoveCursor(8, 3);
  // With these flags no question mark is added and Enter leaves the cursor on the same row; the
  // plain form above did the opposite in both.
  con.AskText("Again: ", {true, true, false});
  EXPECT_EQ(sc.Text(8, 3, 8), "Again: N");
  EXPECT_EQ(con.CursorRow(), 8);
}

// A check that says what it takes says so in place of "Redo from start".
TEST(AskLine, ARefusalSaysWhatTheQuestionTakes) {
  ScriptedConsole sc;
  sc.Type("0\r7x\r88\r");
  Console& con = sc.console();
  con.MoveCursor(10, 1);
  // Rows 10 and 12 hold the question, and rows 11 and 13 the two refusals. The check judges
  // numbers only, so 7x never gets as far as its wording.
  EXPECT_EQ(con.AskWhole("Score", {.takes = &kFromOne, .refusal = "From 1 up"}).NumberOr(0), 88);
  EXPECT_EQ(sc.Text(11, 1, 9), "From 1 up");
  EXPECT_EQ(sc.Text(13, 1, 16), "?Redo from start");  // no number: refused as ever
}
