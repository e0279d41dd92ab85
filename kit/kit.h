#pragma once
// The screen kit: one look for all five programs — the framed header with
// date, title and clock, centred texts, boxes, the boxed notice, and the key
// waits. Program differences come in as a Look, never as copies.
#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/ending.h"
#include "kit/field_editor.h"

namespace kit {

// How a program's screens are coloured and how its menu wait behaves.
struct Look {
  int monoFg = 0, monoBg = 7;    // monochrome adapter
  int colorFg = 15, colorBg = 1;  // colour adapter
  bool schemeBeforeClockWait = false;
};

inline const Look kStandardLook{};
// Birdsort shows bright white on black on a monochrome adapter.
inline const Look kBirdsortLook{15, 0, 15, 1, false};
// Birdaway sets its colours again before every menu wait.
inline const Look kBirdawayLook{0, 7, 15, 1, true};

// Texts the kit itself shows.
namespace texts {
inline const char* const PressAnyKeyToContinue = " Press any key to continue ";
inline const char* const WrongNumber = " Wrong Number ! Press any key to continue ";
inline const char* const SaveAsShown = "Press <S> to save this record as shown";
inline const char* const QuitWithoutSaving = "Press <Esc> to quit without saving edits";
inline const char* const ContinueEditing = "Press any other key to continue editing";
inline const char* const PrintoutGoingOut = "Saving and sending the printout ...";
}  // namespace texts

// Line characters by code page 437 code.
namespace box {
constexpr char DoubleTopLeft = char(201), DoubleTopRight = char(187);
constexpr char DoubleBottomLeft = char(200), DoubleBottomRight = char(188);
constexpr char DoubleVertical = char(186), DoubleHorizontal = char(205);
constexpr char DoubleJoinRight = char(204), DoubleJoinLeft = char(185);
constexpr char DoubleJoinDown = char(203), DoubleJoinUp = char(202);
constexpr char SingleTopLeft = char(218), SingleTopRight = char(191);
constexpr char SingleBottomLeft = char(192), SingleBottomRight = char(217);
constexpr char SingleVertical = char(179), SingleHorizontal = char(196);
constexpr char LightShade = char(176), FullBlock = char(219);
}  // namespace box

class Kit {
 public:
  explicit Kit(console::Console& console, Look look = kStandardLook)
      : con(console), look_(look) {}

  console::Console& con;

  void SetColorScheme();
  void DrawMainFrame();
  void DrawDoubleBox(int top, int left, int bottom, int right);
  void DrawSingleBox(int top, int left, int bottom, int right);
  void DrawBannerBox(int top, int left, int bottom, int right);
  void CenterText(int row, std::string_view text);
  // The screen's title, centred in the header's title cell, which is emptied
  // first so no letters of a longer title stay beside it.
  void ShowTitle(std::string_view title);
  void BlankRows(int top, int bottom, int left, int width);
  // A rule of "=" across the inside of the frame, columns 2 to 79.
  void DrawRule(int row);
  // "There are currently N records in the file", the menus' count sentence.
  void PutRecordCount(int row, int column, int count, std::string_view tail);
  void ClearWorkArea();
  void WaitAnyKey();
  void PressAnyKey(std::string_view message);
  std::string WaitKeyShowClock();
  // A menu's or a browse's wait for its next choice. A printout ends here:
  // where it went stands on row 24 until the key comes.
  std::string WaitMenuKey();
  // The edit forms' last question, on rows 21 to 23, emptied again after
  // the key: S saves, Esc quits without saving, any other key edits on.
  enum class SaveChoice { Save, Quit, EditOn };
  SaveChoice AskSaveQuitOrEditOn();
  // A menu's answer to a key it does not know: a beep, the notice on row 22
  // and a wait; the menu is redrawn afterwards.
  void WrongKey();

  // The one-line field editor at the cursor; gives how the edit ended.
  // The field is left white on black, the screen's colours as they were.
  ExitKey EditField(std::string& text, int maximumLength);
  // A field's text at the cursor, white on black as an edited field shows.
  void PutFieldText(std::string_view text);
  static constexpr int kFieldFg = 7, kFieldBg = 0;
  // Insert or overwrite for the next EditField; lasts between calls.
  bool InsertMode = false;

 private:
  void PutNotice(std::string_view notice);
  void DrawRing(int top, int left, int bottom, int right, char corner[4], char side,
                char line, console::LineEnd endBottom);
  Look look_;
};

}  // namespace kit
