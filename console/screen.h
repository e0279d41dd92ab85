#pragma once
// The one 25x80 text screen every program writes to. It is the truth for
// every cell, the cursor and scrolling; front ends only draw it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/line_end.h"

namespace console {

constexpr int kRows = 25;
constexpr int kColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';  // code page 437
  std::uint8_t fg = 7;    // 0-15
  std::uint8_t bg = 0;    // 0-7
  bool operator==(const Cell&) const = default;
};

struct Cursor {
  int row = 1;
  int column = 1;
  bool visible = true;
  int startLine = 11;
  int stopLine = 13;
  bool operator==(const Cursor&) const = default;
};

class Screen {
 public:
  Screen();

  void Clear();
  void Move(int row, int column);
  void SetCursorShape(bool visible, int startLine, int stopLine);
  void SetColors(int fg, int bg);
  // Writes at the cursor, wrapping at column 80 and scrolling off row 25.
  void Put(std::string_view text, LineEnd endLine);

  const Cell& At(int row, int column) const { return cells_[row - 1][column - 1]; }
  const Cursor& cursor() const { return cursor_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  // The characters of one row, 80 bytes of code page 437.
  std::string RowText(int row) const;

 private:
  void NextRow();
  void Scroll();

  std::array<std::array<Cell, kColumns>, kRows> cells_;
  Cursor cursor_;
  int fg_ = 7;
  int bg_ = 0;
  // Set when the last write filled column 80: the cursor already stands on the
  // next row, so ending the line adds no further row.
  bool wrapped_ = false;
};

}  // namespace console
