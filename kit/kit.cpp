/*
 * Draws the shared screen parts through one console and waits for keys. The boxes are all built
 * from DrawRing, and titles and prompts go through CenterText. The menu waits rest on
 * WaitKeyShowClock, which keeps the date and clock current while it polls; WaitMenuKey first
 * finishes a printout under way. Rows 21 to 23 hold prompts and are blanked around them, and row
 * 24 holds the printout notice.
 */
#include "kit/kit.h"

#include "console/keys.h"

namespace kit {

using console::kEndLine;
using console::kStayOnLine;

namespace {
// The header's title cell, between the frame's bars at columns 18 and 63.
constexpr int kTitleCellColumn = 19, kTitleCellWidth = 44;
// Below every screen's texts: where a printout's notice stands.
constexpr int kNoticeRow = 24;
}  // namespace


void Kit::SetColorScheme() {
  if (con.IsMonochrome())
    con.SetColors(look_.monoFg, look_.monoBg);
  else
    con.SetColors(look_.colorFg, look_.colorBg);
}

// The corners come as top left, top right, bottom left, bottom right. The bottom edge is drawn
// last, and it alone takes the caller's line end.
void Kit::DrawRing(int top, int left, int bottom, int right, char corner[4], char side,
                   char line, console::LineEnd endBottom) {
  auto put = [&](int row, int column, std::string_view text, console::LineEnd end) {
    con.MoveCursor(row, column);
    con.PutText(text, end);
  };
  put(top, left, std::string(1, corner[0]), kEndLine);
  put(top, right, std::string(1, corner[1]), kEndLine);
  put(bottom, left, std::string(1, corner[2]), kEndLine);
  put(bottom, right, std::string(1, corner[3]), kEndLine);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    put(row, left, std::string(1, side), kEndLine);
    put(row, right, std::string(1, side), kEndLine);
  }
  // Columns 1 and 80 give 78 characters. The max keeps a box with no inside from turning a
  // negative count into a huge size.
  std::string across(std::size_t(std::max(0, right - left - 1)), line);
  put(top, left + 1, across, kEndLine);
  put(bottom, left + 1, across, endBottom);
}

void Kit::DrawDoubleBox(int top, int left, int bottom, int right) {
  char corners[4] = {box::DoubleTopLeft, box::DoubleTopRight, box::DoubleBottomLeft,
                     box::DoubleBottomRight};
  DrawRing(top, left, bottom, right, corners, box::DoubleVertical, box::DoubleHorizontal,
           kStayOnLine);
}

void Kit::DrawSingleBox(int top, int left, int bottom, int right) {
  char corners[4] = {box::SingleTopLeft, box::SingleTopRight, box::SingleBottomLeft,
                     box::SingleBottomRight};
  DrawRing(top, left, bottom, right, corners, box::SingleVertical, box::SingleHorizontal,
           kEndLine);
}

void Kit::DrawBannerBox(int top, int left, int bottom, int right) {
  DrawDoubleBox(top, left, bottom, right);
  // Each pass grows the box by one on every side: a left edge at 20 gets shade at 19 and full
  // block at 18, so two free rows and columns are needed all round.
  for (char c : {box::LightShade, box::FullBlock}) {
    --top, --left, ++bottom, ++right;
    char corners[4] = {c, c, c, c};
    DrawRing(top, left, bottom, right, corners, c, c, kStayOnLine);
  }
}

void Kit::DrawMainFrame() {
  DrawDoubleBox(1, 1, 20, 80);
  con.MoveCursor(3, 2);
  con.PutText(std::string(78, box::DoubleHorizontal), kEndLine);
  auto put = [&](int row, int column, char c) {
    con.MoveCursor(row, column);
    con.PutText(std::string(1, c), kEndLine);
  };
  put(3, 1, box::DoubleJoinRight);
  put(3, 80, box::DoubleJoinLeft);
  // The joins replace characters of the box and the rule, so they must be drawn after both.
  for (int column : {18, 63}) {
    put(1, column, box::DoubleJoinDown);
    put(3, column, box::DoubleJoinUp);
    put(2, column, box::DoubleVertical);
  }
}

void Kit::CenterText(int row, std::string_view text) {
  if (text.size() > 80) text = text.substr(0, 80);
  // Nine characters start at column 36, with the odd space left on the right. Without the cut to
  // 80 a longer text would start before column 1.
  con.MoveCursor(row, (80 - int(text.size())) / 2 + 1);
  con.PutText(text, kEndLine);
}

void Kit::ShowTitle(std::string_view title) {
  con.SetScreenTitle(title);
  // A title of up to 44 characters fits between the bars; a longer one would be drawn over them.
  BlankRows(2, 2, kTitleCellColumn, kTitleCellWidth);
  CenterText(2, title);
}

void Kit::DrawRule(int row) {
  con.MoveCursor(row, 2);
  con.PutText(std::string(78, '='), kEndLine);
}

void Kit::PutRecordCount(int row, int column, int count, std::string_view tail) {
  con.MoveCursor(row, column);
  con.PutText("There are currently", kStayOnLine);
  con.PutNumber(count, kStayOnLine);
  con.PutText(tail, kEndLine);
}

void Kit::BlankRows(int top, int bottom, int left, int width) {
  for (int row = top; row <= bottom; ++row) {
    con.MoveCursor(row, left);
    con.PutText(std::string(std::size_t(width), ' '), kEndLine);
  }
}

void Kit::ClearWorkArea() {
  // Row 20 is skipped because the frame's bottom edge stands there, and columns 2 to 79 spare its
  // sides.
  BlankRows(4, 19, 2, 78);
  BlankRows(21, 23, 1, 80);
}

void Kit::WaitAnyKey() {
  con.MoveCursor({}, {}, false);
  con.WaitKey();
}

void Kit::PressAnyKey(std::string_view message) {
  con.Tone(100, 12);
  BlankRows(21, 23, 1, 80);
  DrawSingleBox(21, 10, 23, 71);
  CenterText(22, message);
  // This text lies over the box's bottom edge, so the box has to be drawn first.
  CenterText(23, texts::PressAnyKeyToContinue);
  WaitAnyKey();
  BlankRows(21, 23, 1, 80);
}

std::string Kit::WaitKeyShowClock() {
  if (look_.schemeBeforeClockWait) SetColorScheme();
  con.MoveCursor({}, {}, false);
  for (;;) {
    // Letters come back in upper case, so callers compare with "S" alone.
    std::string key = console::keys::UpperKey(con.PollKey());
    std::string today = con.TodayText();
    // Picks the parts by position, so "12-31-1999" shows as "12/31/99"; a text shorter than 8
    // characters would make substr throw.
    std::string date = today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(8, 2);
    con.MoveCursor(2, 6);
    con.PutText(date, kEndLine);
    con.MoveCursor(2, 68);
    con.PutText(con.ClockText(), kEndLine);
    if (!key.empty()) return key;
    // Rest until a key comes or the clock turns to the next second.
    int untilNextSecond = 1000 - con.frontend().Now().millisecond;
    // At 250 milliseconds the wait is 750; at 995 the remaining 5 is raised to 10.
    con.KeyWaiting(std::max(untilNextSecond, 10));
  }
}

std::string Kit::WaitMenuKey() {
  std::optional<std::string> notice;
  if (con.PrintoutUnderWay()) {
    // The menu is on show while the printout goes out, which may take a while.
    PutNotice(texts::PrintoutGoingOut);
    // Puts the notice on the screen before the slow work of ending the printout starts.
    con.Flush();
    notice = con.EndPrintout();
    // With no result text, the empty notice just blanks the row.
    PutNotice(notice.value_or(""));
  }
  std::string key = WaitKeyShowClock();
  if (notice) PutNotice("");
  return key;
}

// Puts the cursor back where it was, so a notice does not disturb the menu's own position.
void Kit::PutNotice(std::string_view notice) {
  const int row = con.CursorRow(), column = con.CursorColumn();
  BlankRows(kNoticeRow, kNoticeRow, 1, console::kColumns);
  if (!notice.empty()) CenterText(kNoticeRow, notice.substr(0, console::kColumns - 1));
  con.MoveCursor(row, column);
}

Kit::SaveChoice Kit::AskSaveQuitOrEditOn() {
  BlankRows(21, 23, 1, 80);
  CenterText(21, texts::SaveAsShown);
  CenterText(22, texts::QuitWithoutSaving);
  CenterText(23, texts::ContinueEditing);
  const std::string key = WaitKeyShowClock();
  BlankRows(21, 23, 1, 80);
  if (key == console::keys::Esc) return SaveChoice::Quit;
  return key == "S" ? SaveChoice::Save : SaveChoice::EditOn;
}

void Kit::WrongKey() {
  con.Beep();
  CenterText(22, texts::WrongNumber);
  WaitKeyShowClock();
}

}  // namespace kit
