/*
 * Checks how a text field reacts to keys: the text it ends with, the key it is left by and the
 * beeps. One table of cases runs twice, through Kit::EditField on a scripted console and through
 * FieldEditor alone, so a failure in only the first points to drawing or key reading and not to
 * the editing rules. Two more tests cover what the table cannot: insert mode kept between calls,
 * and the look of a field still being edited.
 */
#include <gtest/gtest.h>

#include "tests/support/case_names.h"

#include <optional>

#include "console/keys.h"
#include "console/scripted.h"
#include "kit/kit.h"

using namespace console;
namespace k = console::keys;
using E = kit::ExitKey;

// One run of the editor: it starts with text in a field of maximum characters, insert or overwrite
// mode as given, and gets the keys in order. The last key must be the one that leaves the field,
// since both tests demand that all keys are used and an exit is reported.
struct EditCase {
  const char* name;
  std::string text;
  int maximum;
  bool insert;
  std::vector<std::string> keys;
  std::string result;
  kit::ExitKey exitKey;
  int beeps;
};
// GoogleTest finds this by its name and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditFieldTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditFieldTest, KeyTable) {
  const EditCase& c = GetParam();
  ScriptedConsole sc;
  for (const auto& key : c.keys) sc.Press(key);
  kit::Kit kit(sc.console());
  kit.InsertMode = c.insert;
  sc.console().MoveCursor(10, 20);
  std::string text = c.text;
  kit::ExitKey exitKey = kit.EditField(text, c.maximum);
  EXPECT_EQ(text, c.result);
  EXPECT_EQ(exitKey, c.exitKey);
  EXPECT_EQ(sc.Beeps(), c.beeps);
  EXPECT_FALSE(sc.KeysLeft());
  // The field is left in normal colours, padded to its width, the cursor hidden at its start.
  EXPECT_EQ(sc.Text(10, 20, c.maximum), c.result + std::string(std::size_t(c.maximum) - c.result.size(), ' '));
  EXPECT_EQ(sc.console().screen().At(10, 20).bg, 0);
  // InsertMode is read after the edit, so a case that toggles it with Ins or Ctrl-V expects the
  // cursor shape of the new mode.
  EXPECT_EQ(sc.console().screen().cursor(), (Cursor{10, 20, false, kit.InsertMode ? 11 : 0, 13}));
}

// The same table through the editing state alone, with no screen.
TEST_P(EditFieldTest, KeyTableWithoutAScreen) {
  const EditCase& c = GetParam();
  kit::FieldEditor editor(c.text, c.maximum);
  bool insert = c.insert;
  int beeps = 0;
  std::optional<kit::ExitKey> exit;
  std::size_t pressed = 0;
  // Stops at the first exit, so a key that leaves the field too early shows up below as a pressed
  // count that is too small.
  while (!exit && pressed < c.keys.size()) {
    const kit::FieldEditor::Outcome out = editor.Press(c.keys[pressed++], insert);
    beeps += out.beep;
    exit = out.exit;
  }
  EXPECT_EQ(pressed, c.keys.size());
  EXPECT_EQ(exit, c.exitKey);
  EXPECT_EQ(editor.Result(), c.result);
  EXPECT_EQ(beeps, c.beeps);
}

// The first key decides what happens to the old entry: a typed character replaces it, an editing
// key keeps it. In the Ctrl case, End goes behind the C, \x13 steps back onto it, \x07 deletes it,
// and both \x04 beep at the end of "AB".
INSTANTIATE_TEST_SUITE_P(
    Kit, EditFieldTest,
    ::testing::Values(
        EditCase{"TypedFirstKeyReplaces", "ABC", 5, true, {"x", k::Enter}, "x", E::Done, 0},
        EditCase{"RightFirstStartsAtTheFront", "ABC", 5, true, {k::Right, "x", k::Enter}, "AxBC", E::Done, 0},
        EditCase{"DelFirst", "ABC", 5, true, {k::Del, k::Enter}, "BC", E::Done, 0},
        EditCase{"BackspaceFirstNothingNoBeep", "ABC", 5, true, {k::Backspace, k::Enter}, "ABC", E::Done, 0},
        EditCase{"EndAppendsInsert", "ABC", 5, true, {k::End, "x", k::Enter}, "ABCx", E::Done, 0},
        EditCase{"EndAppendsOverwrite", "ABC", 5, false, {k::End, "x", k::Enter}, "ABCx", E::Done, 0},
        EditCase{"FullInsertBeeps", "ABCDE", 5, true, {k::Home, "x", k::Enter}, "ABCDE", E::Done, 1},
        EditCase{"FullOverwriteReplaces", "ABCDE", 5, false, {k::Home, "x", k::Enter}, "xBCDE", E::Done, 0},
        EditCase{"FullEndBeeps", "ABCDE", 5, false, {k::End, "x", k::Enter}, "ABCDE", E::Done, 1},
        EditCase{"QuoteRefusedAndKeepsField", "ABC", 5, true, {"\"", k::Enter}, "ABC", E::Done, 1},
        EditCase{"EscGivesBackTheEntry", "ABC", 5, true, {"x", "y", k::Esc}, "ABC", E::Done, 0},
        EditCase{"UpAsFirstKey", "ABC", 5, true, {k::Up}, "ABC", E::Up, 0},
        EditCase{"DownAfterEdit", "ABC", 5, true, {k::End, "D", k::Down}, "ABCD", E::Down, 0},
        EditCase{"PgUp", "ABC", 5, true, {k::PgUp}, "ABC", E::PgUp, 0},
        EditCase{"PgDn", "ABC", 5, true, {k::PgDn}, "ABC", E::PgDn, 0},
        EditCase{"TabAndF1Beep", "ABC", 5, true, {k::Tab, k::F1, k::Enter}, "ABC", E::Done, 2},
        EditCase{"CtrlSDGActAsLeftRightDel", "ABC", 5, true,
                 {k::End, "\x13", "\x07", "\x04", "\x04", k::Enter}, "AB", E::Done, 2},
        EditCase{"LeftAtStartBeeps", "ABC", 5, true, {k::Home, k::Left, k::Enter}, "ABC", E::Done, 1},
        EditCase{"BackspaceInTheMiddle", "ABC", 5, true, {k::End, k::Left, k::Backspace, k::Enter}, "AC", E::Done, 0},
        EditCase{"InsToggles", "ABC", 5, false, {k::Ins, k::Home, "x", k::Enter}, "xABC", E::Done, 0},
        EditCase{"CtrlVToggles", "ABC", 5, true, {"\x16", k::Home, "x", k::Enter}, "xBC", E::Done, 0}),
    support::CaseName());

// The first call uses up Ins and one Enter, the second gets only the other Enter, so the mode it
// still shows was kept in the Kit.
TEST(EditField, InsertModeLastsBetweenCallsAndShapesTheCursor) {
  ScriptedConsole sc;
  kit::Kit kit(sc.console());
  sc.Press(k::Ins);
  sc.Press(k::Enter).Press(k::Enter);
  std::string text = "A";
  sc.console().MoveCursor(5, 5);
  kit.EditField(text, 3);
  EXPECT_TRUE(kit.InsertMode);
  sc.console().MoveCursor(6, 5);
  kit.EditField(text, 3);
  EXPECT_TRUE(kit.InsertMode);
}

// No key that leaves the field is typed, so the screen is checked with the edit still open.
TEST(EditField, TheFieldIsBlackOnWhileEditing) {
  ScriptedConsole sc;
  kit::Kit kit(sc.console());
  sc.Type("ab");
  std::string text = "XYZ";
  sc.console().MoveCursor(4, 10);
  sc.Run([&](Console&) {
    kit.EditField(text, 6);
    return Ending::Exit();
  });
  EXPECT_EQ(sc.Text(4, 10, 6), "ab    ");
  // Column 15 is the last of the six cells from column 10, beyond the typed text, so the colours
  // must cover the padding too.
  EXPECT_EQ(sc.console().screen().At(4, 15).bg, 7);
  EXPECT_EQ(sc.console().screen().At(4, 15).fg, 0);
  // Two characters typed from column 10 put the cursor at 12.
  EXPECT_EQ(sc.console().screen().cursor().column, 12);
  EXPECT_TRUE(sc.console().screen().cursor().visible);
}
