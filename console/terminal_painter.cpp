#include "console/terminal_painter.h"

#include <algorithm>
#include <utility>

#include "console/cp437.h"

namespace console {

namespace {

// A cell the terminal shows in its own colours: equal to no cell of a screen.
constexpr Cell kOwnColours{' ', 255, 255};

// Unchanged cells are written over again, rather than moved past, when that
// is shorter; further apart than this a move always is.
constexpr int kLongestBridge = 8;

}  // namespace

TerminalPainter::TerminalPainter(TerminalAbilities abilities) : abilities_(std::move(abilities)) {}

void TerminalPainter::Forget() {
  known_ = false;
  pen_ = Pen{};
  placeKnown_ = false;
  wrapPending_ = false;
}

void TerminalPainter::SetSize(int rows, int columns) {
  bool wider = columns > kColumns, taller = rows > kRows;
  if (wider == wider_ && taller == taller_) return;
  wider_ = wider;
  taller_ = taller;
  Forget();
}

TerminalPainter::Look TerminalPainter::LookOf(const Cell& cell) const {
  Look look;
  if (abilities_.colours == 0) {
    look.reverse = cell.bg != 0;
    look.bold = cell.fg >= 8;
  } else if (abilities_.colours < 16) {
    look.fg = cell.fg & 7;
    look.bold = cell.fg >= 8;
    look.bg = cell.bg & 7;
  } else {
    look.fg = cell.fg & 15;
    look.bg = cell.bg & 7;
  }
  return look;
}

void TerminalPainter::Reset(Pen& pen, std::string& out) const {
  out += abilities_.resetAttributes;
  // Some resets leave the line-drawing set, some do not.
  int lineSet = pen.lineSet == 0 ? 0 : -1;
  pen = Pen{};
  pen.known = true;
  pen.lineSet = lineSet;
}

void TerminalPainter::Use(const Look& look, Pen& pen, std::string& out) const {
  // Bold and reverse end only by a reset, which takes the colours too.
  if (!pen.known || (pen.bold && !look.bold) || (pen.reverse && !look.reverse)) Reset(pen, out);
  if (look.bold && !pen.bold) {
    out += abilities_.bold;
    pen.bold = true;
  }
  if (look.reverse && !pen.reverse) {
    out += abilities_.reverse;
    pen.reverse = true;
  }
  if (look.fg >= 0 && look.fg != pen.fg) {
    out += abilities_.foreground(look.fg);
    pen.fg = look.fg;
  }
  if (look.bg >= 0 && look.bg != pen.bg) {
    out += abilities_.background(look.bg);
    pen.bg = look.bg;
  }
}

void TerminalPainter::PutCell(const Cell& cell, Pen& pen, std::string& out) const {
  Use(LookOf(cell), pen, out);
  if (abilities_.utf8) {
    AppendUtf8(Cp437ToUnicode(cell.ch), out);
    return;
  }
  NarrowGlyph glyph = abilities_.narrow ? abilities_.narrow(cell.ch) : NarrowGlyph{};
  int lineSet = glyph.lineSet ? 1 : 0;
  if (lineSet != pen.lineSet) {
    out += glyph.lineSet ? abilities_.enterLineSet : abilities_.leaveLineSet;
    pen.lineSet = lineSet;
  }
  out += glyph.byte;
}

std::string TerminalPainter::MoveBytes(int row, int column) const {
  std::string best = abilities_.moveTo(row, column);
  if (!placeKnown_ || wrapPending_) return best;
  if (row == row_ && column == column_) return "";
  auto consider = [&best](std::string move) {
    if (!move.empty() && move.size() < best.size()) best = std::move(move);
  };
  if (row == row_) {
    if (abilities_.moveToColumn) consider(abilities_.moveToColumn(column));
    if (column > column_ && abilities_.moveRight) consider(abilities_.moveRight(column - column_));
    if (column == 0) consider(abilities_.carriageReturn);
    if (column == column_ - 1) consider(abilities_.backspace);
  } else if (row == row_ + 1 && column == 0 && !abilities_.carriageReturn.empty() &&
             !abilities_.lineFeed.empty()) {
    consider(abilities_.carriageReturn + abilities_.lineFeed);
  }
  return best;
}

void TerminalPainter::MoveTo(int row, int column, std::string& out) {
  if (placeKnown_ && !wrapPending_ && row == row_ && column == column_) return;
  if (!abilities_.movesInAttributes && (pen_.bold || pen_.reverse)) Reset(pen_, out);
  out += MoveBytes(row, column);
  row_ = row;
  column_ = column;
  placeKnown_ = true;
  wrapPending_ = false;
}

void TerminalPainter::Write(int row, int column, const Cell& cell, std::string& out) {
  PutCell(cell, pen_, out);
  shown_[row][column] = cell;
  row_ = row;
  wrapPending_ = false;
  if (column + 1 < kColumns || wider_) {
    column_ = column + 1;
  } else {
    // Past the last column the terminal either waits there for the next
    // character or already stands on the next row: either way that character
    // lands at the start of the next row.
    column_ = column;
    wrapPending_ = abilities_.autoMargin;
  }
}

void TerminalPainter::Start(const Screen& screen, std::string& out) {
  Reset(pen_, out);
  Cell fill = kOwnColours;
  // A larger terminal keeps its own colours around the screen: cleared back
  // to them beside and below it.
  bool aroundClearable = (!wider_ || !abilities_.clearToLineEnd.empty()) &&
                         (!taller_ || !abilities_.clearToScreenEnd.empty());
  if (abilities_.erasesInColour && abilities_.colours > 0 && !abilities_.clear.empty() && aroundClearable) {
    // Cleared in the colours of most blank cells, those need not be sent.
    int count[16][8] = {};
    int most = 0;
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c) {
        const Cell& cell = screen.At(r, c);
        if (cell.ch != ' ' && cell.ch != 0) continue;
        int& n = count[cell.fg & 15][cell.bg & 7];
        if (++n > most) {
          most = n;
          fill = Cell{' ', std::uint8_t(cell.fg & 15), std::uint8_t(cell.bg & 7)};
        }
      }
    if (most > 0) Use(LookOf(fill), pen_, out);
  }
  out += abilities_.clear;
  bool around = !(fill == kOwnColours) && (wider_ || taller_);
  if (around) {
    Reset(pen_, out);
    if (wider_)
      for (int r = 0; r < kRows; ++r) out += abilities_.moveTo(r, kColumns) + abilities_.clearToLineEnd;
    if (taller_) out += abilities_.moveTo(kRows, 0) + abilities_.clearToScreenEnd;
  }
  for (auto& row : shown_) row.fill(fill);
  known_ = true;
  // Without a clear the cursor is wherever it was: the first cell moves to.
  row_ = column_ = 0;
  placeKnown_ = !abilities_.clear.empty() && !around;
  wrapPending_ = false;
}

// The bottom right cell, where a character would scroll a terminal that
// wraps: written with wrapping off, or written one to the left and pushed
// into place by its left neighbour, written after an inserted blank or in
// insert mode.
void TerminalPainter::WriteLastCell(const Screen& screen, std::string& out) {
  const int row = kRows - 1, last = kColumns - 1;
  const Cell& cell = screen.At(kRows, kColumns);
  if (cell == shown_[row][last]) return;
  if (!abilities_.autoMarginOff.empty() && !abilities_.autoMarginOn.empty()) {
    MoveTo(row, last, out);
    out += abilities_.autoMarginOff;
    PutCell(cell, pen_, out);
    out += abilities_.autoMarginOn;
    placeKnown_ = false;
  } else if (!abilities_.insertOne.empty() ||
             (!abilities_.insertModeOn.empty() && !abilities_.insertModeOff.empty())) {
    MoveTo(row, last - 1, out);
    PutCell(cell, pen_, out);
    column_ = last;
    MoveTo(row, last - 1, out);
    const bool byMode = abilities_.insertOne.empty();
    out += byMode ? abilities_.insertModeOn : abilities_.insertOne;
    const Cell& left = screen.At(kRows, kColumns - 1);
    PutCell(left, pen_, out);
    if (byMode) out += abilities_.insertModeOff;
    shown_[row][last - 1] = left;
    column_ = last;
  }
  // Else it cannot be drawn at all without scrolling the screen away.
  shown_[row][last] = cell;
}

void TerminalPainter::ShowCursor(const Cursor& cursor, std::string& out) {
  MoveTo(cursor.row - 1, cursor.column - 1, out);
  bool block = cursor.startLine <= 6;
  int visibility = cursor.visible ? (block ? 2 : 1) : 0;
  if (visibility != visibility_) {
    visibility_ = visibility;
    if (visibility == 0) {
      out += abilities_.cursorHidden;
    } else {
      // Some terminals' "very visible" does not undo "hidden": normal first.
      out += abilities_.cursorNormal;
      if (visibility == 2) out += abilities_.cursorVeryVisible;
    }
  }
  if (cursor.visible && abilities_.cursorShapes) {
    int shape = block ? 0 : 1;
    if (shape != shape_) {
      shape_ = shape;
      out += block ? "\x1b[2 q" : "\x1b[4 q";
    }
  }
}

std::string TerminalPainter::Paint(const Screen& screen) {
  std::string out;
  if (!known_) Start(screen, out);
  const bool lastCellScrolls = abilities_.autoMargin && !wider_ && !taller_;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      if (lastCellScrolls && r == kRows - 1 && c == kColumns - 1) break;
      const Cell& want = screen.At(r + 1, c + 1);
      if (want == shown_[r][c]) continue;
      bool there = placeKnown_ && !wrapPending_ && row_ == r && column_ == c;
      bool wrapsHere = placeKnown_ && wrapPending_ && row_ == r - 1 && c == 0;
      if (!there && !wrapsHere) {
        // From where the cursor is, rewriting the cells up to here may be
        // shorter than moving.
        int from = -1;
        if (placeKnown_ && !wrapPending_ && row_ == r && column_ < c) from = column_;
        if (placeKnown_ && wrapPending_ && row_ == r - 1) from = 0;
        if (from >= 0 && c - from <= kLongestBridge) {
          std::string bridge;
          Pen pen = pen_;
          for (int k = from; k < c; ++k) PutCell(screen.At(r + 1, k + 1), pen, bridge);
          if (bridge.size() <= MoveBytes(r, c).size()) {
            out += bridge;
            pen_ = pen;
            row_ = r;
            column_ = c;
            wrapPending_ = false;
            there = true;
          }
        }
        if (!there) MoveTo(r, c, out);
      }
      Write(r, c, want, out);
    }
  }
  if (lastCellScrolls) WriteLastCell(screen, out);
  ShowCursor(screen.cursor(), out);
  return out;
}

// The terminal's own attributes, out of the line-drawing set, which not every
// reset leaves.
std::string TerminalPainter::PlainAttributes() const {
  std::string out = abilities_.resetAttributes;
  if (!abilities_.utf8 && pen_.lineSet != 0) out += abilities_.leaveLineSet;
  return out;
}

std::string TerminalPainter::Message(std::string_view text) {
  std::string out = PlainAttributes();
  out += abilities_.clear.empty() ? abilities_.moveTo(0, 0) : abilities_.clear;
  Forget();
  int row = 0;
  for (size_t start = 0; start <= text.size(); ++row) {
    size_t end = std::min(text.find('\n', start), text.size());
    if (row > 0) out += abilities_.moveTo(row, 0);
    out += text.substr(start, end - start);
    start = end + 1;
  }
  if (visibility_ != 0) out += abilities_.cursorHidden;
  visibility_ = 0;
  return out;
}

std::string TerminalPainter::Restore() {
  std::string out;
  if (abilities_.cursorShapes && shape_ >= 0) out += "\x1b[0 q";
  if (visibility_ != 1) out += abilities_.cursorNormal;
  out += PlainAttributes();
  shape_ = -1;
  visibility_ = 1;
  return out;
}

}  // namespace console
