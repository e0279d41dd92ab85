#pragma once
// What a terminal is sent to show the screen: the fewest bytes that bring
// what it shows now to the screen given, from what its description offers.
// Knows nothing of curses; the terminal front end fills in the sequences.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace console {

// A character as a terminal without UTF-8 takes it: one byte, maybe from its
// line-drawing set.
struct NarrowGlyph {
  char byte = ' ';
  bool lineSet = false;
};

// What the terminal can do; an empty sequence is one it lacks. Rows and
// columns count from 0 here, as terminal descriptions do.
struct TerminalAbilities {
  bool utf8 = true;
  int colours = 16;                // 0 (none: reverse and bold), 8 (bright by bold), 16 or more
  bool autoMargin = true;          // a character in the last column takes the cursor on a row
  bool erasesInColour = false;     // clearing fills with the current background
  bool movesInAttributes = true;   // the cursor may move while bold or reverse is on
  std::string clear;               // the whole screen, cursor home
  std::string clearToLineEnd, clearToScreenEnd;  // from the cursor on
  std::string resetAttributes;     // the terminal's own colours, nothing bold or reverse
  std::string bold, reverse;
  std::string enterLineSet, leaveLineSet;
  std::string autoMarginOff, autoMarginOn;
  std::string insertOne;           // a blank pushed in at the cursor
  std::string insertModeOn, insertModeOff;  // characters pushed in as written
  std::string carriageReturn, lineFeed, backspace;
  std::string cursorHidden, cursorNormal, cursorVeryVisible;
  bool cursorShapes = false;       // block and underline by DECSCUSR
  std::function<std::string(int row, int column)> moveTo;
  std::function<std::string(int column)> moveToColumn;   // may be empty
  std::function<std::string(int count)> moveRight;       // may be empty
  // In PC colour numbers: 0-15 for the foreground, 0-7 for the background.
  std::function<std::string(int colour)> foreground, background;
  std::function<NarrowGlyph(std::uint8_t code)> narrow;  // when not UTF-8
};

class TerminalPainter {
 public:
  explicit TerminalPainter(TerminalAbilities abilities);

  // The bytes that make the terminal show the screen and its cursor.
  std::string Paint(const Screen& screen);
  // What the terminal shows is not known: the next paint starts from a clear.
  void Forget();
  // The terminal's size; the screen is drawn at its top left.
  void SetSize(int rows, int columns);
  // The terminal cleared in its own colours with the text at its top left (a
  // line a row) and no cursor, as when it is too small for the screen.
  std::string Message(std::string_view text);
  // The cursor and colours given back as they were found.
  std::string Restore();

  bool monochrome() const { return abilities_.colours == 0; }

 private:
  // The attributes the terminal writes with; -1 where not known or its own.
  struct Pen {
    bool known = false;
    int fg = -1, bg = -1;
    bool bold = false, reverse = false;
    int lineSet = -1;
  };
  struct Look {
    int fg = -1, bg = -1;
    bool bold = false, reverse = false;
  };

  Look LookOf(const Cell& cell) const;
  void Reset(Pen& pen, std::string& out) const;
  void Use(const Look& look, Pen& pen, std::string& out) const;
  void PutCell(const Cell& cell, Pen& pen, std::string& out) const;
  std::string MoveBytes(int row, int column) const;
  void MoveTo(int row, int column, std::string& out);
  void Write(int row, int column, const Cell& cell, std::string& out);
  void WriteLastCell(const Screen& screen, std::string& out);
  void Start(const Screen& screen, std::string& out);
  void ShowCursor(const Cursor& cursor, std::string& out);
  std::string PlainAttributes() const;

  TerminalAbilities abilities_;
  // What the terminal shows; a cell of colours 255 is one in its own colours.
  std::array<std::array<Cell, kColumns>, kRows> shown_{};
  bool known_ = false;
  Pen pen_;
  // Where the cursor is; after the last column of a row it waits there for
  // the next character (or stands on the next row), told by wrapPending_.
  int row_ = 0, column_ = 0;
  bool placeKnown_ = false, wrapPending_ = false;
  // A terminal wider than the screen does not wrap at its last column; one
  // larger either way does not scroll at its bottom right cell.
  bool wider_ = false, taller_ = false;
  int visibility_ = -1;  // 0 hidden, 1 normal, 2 very visible
  int shape_ = -1;       // 0 block, 1 underline
};

}  // namespace console
