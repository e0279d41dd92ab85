/*
 * Keeps the grid of cells and the cursor in step as text is written. Put stores each character at
 * the cursor; a filled row goes through NextRow, which scrolls at the bottom row. Rows and columns
 * count from 1, the array from 0.
 */
#include "console/screen.h"

namespace console {

Screen::Screen() { Clear(); }

void Screen::Clear() {
  for (auto& row : cells_)
    for (auto& cell : row) cell = Cell{' ', std::uint8_t(fg_), std::uint8_t(bg_)};
  cursor_.row = 1;
  cursor_.column = 1;
  wrapped_ = false;
}

void Screen::Move(int row, int column) {
  if (row < 1) row = 1;
  if (row > kRows) row = kRows;
  if (column < 1) column = 1;
  if (column > kColumns) column = kColumns;
  cursor_.row = row;
  cursor_.column = column;
  wrapped_ = false;
}

void Screen::SetCursorShape(bool visible, int startLine, int stopLine) {
  cursor_.visible = visible;
  cursor_.startLine = startLine;
  cursor_.stopLine = stopLine;
}

void Screen::SetColors(int fg, int bg) {
  fg_ = fg & 15;
  bg_ = bg & 7;
}

void Screen::Scroll() {
  for (int r = 0; r + 1 < kRows; ++r) cells_[r] = cells_[r + 1];
  for (auto& cell : cells_[kRows - 1]) cell = Cell{' ', std::uint8_t(fg_), std::uint8_t(bg_)};
}

void Screen::NextRow() {
  cursor_.column = 1;
  if (cursor_.row == kRows)
    Scroll();
  else
    ++cursor_.row;
}

// Control characters are not acted on: each byte, a line feed too, fills one cell.
void Screen::Put(std::string_view text, LineEnd endLine) {
  for (char c : text) {
    cells_[cursor_.row - 1][cursor_.column - 1] =
        Cell{std::uint8_t(c), std::uint8_t(fg_), std::uint8_t(bg_)};
    wrapped_ = false;
    if (cursor_.column == kColumns) {
      NextRow();
      wrapped_ = true;
    } else {
      ++cursor_.column;
    }
  }
  // Eighty characters from column 1 of row 5 leave the cursor at row 6, column 1; ending the line
  // then stays there and leaves no blank row.
  if (endLine == kEndLine && !wrapped_) NextRow();
  if (endLine == kEndLine) wrapped_ = false;
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (const auto& cell : cells_[row - 1]) text += char(cell.ch);
  return text;
}

}  // namespace console
