// What the terminal is sent, read back by a small emulated terminal of each
// common kind: after every paint it shows exactly the screen, never scrolls,
// and a paint sends no more than what changed.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/terminal_painter.h"

namespace {

using console::Cell;
using console::kColumns;
using console::kRows;
using console::Screen;
using console::TerminalAbilities;
using console::TerminalPainter;

// kKinds fills this by position, so a new field belongs at the end with a default, or the rows of
// that table shift their meaning.
struct Kind {
  const char* name;
  bool utf8;
  int colours;
  // In order: a character in the last column moves the cursor to the next row; that move is held
  // until the next character; erased cells take the pen's background; wrapping can be switched
  // off; one blank can be inserted at the cursor.
  bool autoMargin, waitsAtMargin, erasesInColour, marginSwitch, insert;
  // When false, the painter is given no clear sequence, though the emulated terminal would still
  // understand one.
  bool clears = true;
  // The terminal's size; the screen is drawn at its top left.
  int rows = kRows, columns = kColumns;
  bool insertMode = false;  // characters pushed in while it is on
};

// Bounds of the emulated terminal's cell array: a kind with more rows or columns than these would
// index past it.
constexpr int kMostRows = 30, kMostColumns = 100;

// The ANSI sequences most terminals use; which of them a kind offers varies.
TerminalAbilities AbilitiesOf(const Kind& kind) {
  TerminalAbilities a;
  a.utf8 = kind.utf8;
  a.colours = kind.colours;
  a.autoMargin = kind.autoMargin;
  a.erasesInColour = kind.erasesInColour;
  // Erasing runs from the cursor to the end of the screen, so the cursor is sent home first.
  if (kind.clears) a.clear = "\x1b[H\x1b[J";
  a.clearToLineEnd = "\x1b[K";
  a.clearToScreenEnd = "\x1b[J";
  a.resetAttributes = "\x1b[m";
  a.bold = "\x1b[1m";
  a.reverse = "\x1b[7m";
  a.enterLineSet = "\x0e";
  a.leaveLineSet = "\x0f";
  if (kind.marginSwitch) {
    a.autoMarginOff = "\x1b[?7l";
    a.autoMarginOn = "\x1b[?7h";
  }
  if (kind.insert) a.insertOne = "\x1b[@";
  if (kind.insertMode) {
    a.insertModeOn = "\x1b[4h";
    a.insertModeOff = "\x1b[4l";
  }
  a.carriageReturn = "\r";
  a.lineFeed = "\n";
  a.backspace = "\b";
  a.cursorHidden = "\x1b[?25l";
  a.cursorNormal = "\x1b[?25h";
  a.cursorVeryVisible = "\x1b[?12h";
  // The painter counts rows and columns from 0 and the sequences from 1: moveTo(4, 11) gives
  // "\x1b[5;12H".
  a.moveTo = [](int r, int c) { return "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H"; };
  a.moveToColumn = [](int c) { return "\x1b[" + std::to_string(c + 1) + "G"; };
  a.moveRight = [](int n) { return "\x1b[" + std::to_string(n) + "C"; };
  // PC colours swap 1 with 4 and 3 with 6 against the ANSI numbers. Colour 14 is bright, so it
  // becomes 90 + kAnsi[6] = 93.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  a.foreground = [](int c) { return "\x1b[" + std::to_string((c >= 8 ? 90 : 30) + kAnsi[c & 7]) + "m"; };
  // No mask here, unlike the foreground: a background must be 0 to 7, or it reads past the table.
  a.background = [](int c) { return "\x1b[" + std::to_string(40 + kAnsi[c]) + "m"; };
  // What a terminal without UTF-8 gets for a CP437 code. The flag asks for the line set, where q
  // is a horizontal line. Difference spells out the same mapping, so the two must change together.
  a.narrow = [](std::uint8_t code) {
    if (code >= 32 && code < 127) return console::NarrowGlyph{char(code), false};
    if (code == 205 || code == 196) return console::NarrowGlyph{'q', true};
    return console::NarrowGlyph{code == 0 ? ' ' : '?', false};
  };
  return a;
}

// A terminal that takes those sequences as a VT100-like one does.
class EmulatedTerminal {
 public:
  // Colour -1 is the terminal's own default, kept apart from black (0) so that Difference can tell
  // a cell left alone from one painted black.
  struct Shown {
    char32_t ch = ' ';
    int fg = -1, bg = -1;
    bool bold = false, reverse = false;
  };

  explicit EmulatedTerminal(const Kind& kind) : kind_(kind) {}

  // The cursor, pen and modes carry over from one call to the next, but an escape sequence or a
  // UTF-8 character must be whole within one call.
  void Take(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
      unsigned char b = bytes[i];
      if (b == 0x1b) {
        i = Sequence(bytes, i + 1);
      } else if (b == '\r') {
        column_ = 0, pending_ = false, ++i;
      } else if (b == '\n') {
        LineFeed(), pending_ = false, ++i;
      } else if (b == '\b') {
        // With a wrap held the cursor is still on the last column, and a backspace only drops the
        // wrap without moving left.
        if (column_ > 0 && !pending_) --column_;
        pending_ = false, ++i;
      } else if (b == 0x0e || b == 0x0f) {
        lineSet_ = b == 0x0e, ++i;
      } else {
        char32_t ch = b;
        // The lead byte gives the length, up to three bytes, and each further byte adds six bits:
        // E2 94 80 goes 0x2, 0x94, 0x2500, which is the horizontal line.
        int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
        if (length > 1) ch = b & (length == 2 ? 0x1F : 0x0F);
        for (int k = 1; k < length; ++k) ch = (ch << 6) | (bytes[i + k] & 0x3F);
        Print(lineSet_ && ch == 'q' ? U'─' : ch);
        i += length;
      }
    }
  }

  const Shown& At(int r, int c) const { return cells_[r][c]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool scrolled() const { return scrolled_; }

 private:
  // Takes the index just after the escape byte and returns the one after the sequence. Anything
  // not opened by '[' is skipped as a single byte.
  size_t Sequence(const std::string& s, size_t i) {
    if (i < s.size() && s[i] != '[') return i + 1;
    std::string params;
    size_t j = i + 1;
    while (j < s.size() && (std::isdigit((unsigned char)s[j]) || s[j] == ';' || s[j] == '?' || s[j] == ' '))
      params += s[j++];
    char final = s[j];
    std::vector<int> n;
    bool isPrivate = !params.empty() && params[0] == '?';
    std::string digits = isPrivate ? params.substr(1) : params;
    // Runs once even for no digits, giving one 0, so that "\x1b[m" reaches the reset below.
    // "31;42" gives 31 and 42.
    for (size_t k = 0; k <= digits.size();) {
      size_t end = digits.find(';', k);
      if (end == std::string::npos) end = digits.size();
      std::string part = digits.substr(k, end - k);
      n.push_back(part.empty() || part == " " ? 0 : std::stoi(part));
      k = end + 1;
    }
    // A missing or zero parameter takes the fallback, so "\x1b[H" goes to row 0, column 0.
    auto arg = [&](size_t k, int fallback) { return k < n.size() && n[k] > 0 ? n[k] : fallback; };
    if (isPrivate && (final == 'l' || final == 'h')) {
      // Of the private modes only wrapping is followed; the cursor's visibility is passed over,
      // and its test looks at the bytes instead.
      if (n[0] == 7) autoMargin_ = final == 'h';
    } else if (final == 'l' || final == 'h') {
      if (n[0] == 4) inserting_ = final == 'h';
    } else if (final == 'H') {
      row_ = arg(0, 1) - 1, column_ = arg(1, 1) - 1, pending_ = false;
    } else if (final == 'G') {
      column_ = arg(0, 1) - 1, pending_ = false;
    } else if (final == 'C') {
      column_ = std::min(kind_.columns - 1, column_ + arg(0, 1)), pending_ = false;
    } else if (final == 'K') {
      // Erasing leaves the cursor where it is and does not drop a held wrap.
      for (int c = column_; c < kind_.columns; ++c) cells_[row_][c] = Blank();
    } else if (final == 'J') {
      for (int c = column_; c < kind_.columns; ++c) cells_[row_][c] = Blank();
      for (int r = row_ + 1; r < kind_.rows; ++r)
        for (auto& cell : cells_[r]) cell = Blank();
    } else if (final == '@') {
      // Goes from the right edge leftwards so that each cell is copied before it is overwritten;
      // the row's last character is lost.
      for (int c = kind_.columns - 1; c > column_; --c) cells_[row_][c] = cells_[row_][c - 1];
      cells_[row_][column_] = Blank();
      pending_ = false;
    } else if (final == 'm') {
      // Values apply in order, so a 0 wipes colours, bold and reverse set earlier, and later
      // values start from a plain pen.
      for (int v : n) {
        if (v == 0) pen_ = Shown{};
        else if (v == 1) pen_.bold = true;
        else if (v == 7) pen_.reverse = true;
        else if (v >= 30 && v <= 37) pen_.fg = kPc[v - 30];
        else if (v >= 90 && v <= 97) pen_.fg = kPc[v - 90] + 8;
        else if (v >= 40 && v <= 47) pen_.bg = kPc[v - 40];
      }
    }
    return j + 1;
  }

  static constexpr int kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI colour numbers to PC ones

  Shown Blank() const {
    Shown blank;
    // After an attribute reset the pen's background is -1, so even a terminal that erases in
    // colour then erases to its own.
    if (kind_.erasesInColour) blank.bg = pen_.bg;
    return blank;
  }

  void LineFeed() {
    if (row_ < kind_.rows - 1) {
      ++row_;
      return;
    }
    // The cells stay as they are; the scroll is only noted, and the flag stays set for the test to
    // find after the paint.
    scrolled_ = true;
  }

  void Print(char32_t ch) {
    // The wrap held since the last column was filled happens now, before the character is placed.
    // On the bottom row this is what counts as a scroll.
    if (pending_) {
      column_ = 0, pending_ = false;
      LineFeed();
    }
    Shown cell = pen_;
    cell.ch = ch;
    if (inserting_)
      for (int c = kind_.columns - 1; c > column_; --c) cells_[row_][c] = cells_[row_][c - 1];
    cells_[row_][column_] = cell;
    if (column_ + 1 < kind_.columns) {
      ++column_;
    } else if (autoMargin_ && kind_.autoMargin) {
      if (kind_.waitsAtMargin) {
        pending_ = true;
      } else {
        // Without the wait, filling the bottom right cell scrolls at once, which is why such a
        // kind may have no way to draw it.
        column_ = 0;
        LineFeed();
      }
    }
  }

  Kind kind_;
  Shown cells_[kMostRows][kMostColumns];
  Shown pen_;
  int row_ = 0, column_ = 0;
  bool pending_ = false, lineSet_ = false, autoMargin_ = true, scrolled_ = false, inserting_ = false;
};

// Tests pick kinds 0, 1, 7 and 9 by index, so new kinds go at the end.
const Kind kKinds[] = {
    {"xterm-like", true, 256, true, true, true, true, true},
    {"tmux-like, wraps, inserts", true, 256, true, true, false, false, true},
    {"wraps at once, no way to the last cell", true, 16, true, false, false, false, false},
    {"eight colours, bright by bold", true, 8, true, true, false, false, true},
    {"eight colours, erases in colour", true, 8, true, true, true, false, true},
    {"no colours", true, 0, true, true, false, true, false},
    {"no wrapping", true, 16, false, false, false, false, false},
    {"no UTF-8, line set", false, 16, true, true, false, false, true},
    {"larger than the screen", true, 256, true, true, true, false, false, true, kMostRows, kMostColumns},
    {"no clear", true, 16, true, true, false, false, true, false},
    {"inserts by a mode", true, 16, true, true, false, false, false, true, kRows, kColumns, true},
};

// Says where the emulated terminal differs from the screen.
std::string Difference(const Kind& kind, const EmulatedTerminal& t, const Screen& screen, bool lastCellDrawable) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Where the kind offers no way to fill this cell without scrolling, whatever it holds is
      // accepted.
      if (r == kRows - 1 && c == kColumns - 1 && !lastCellDrawable) continue;
      const Cell& want = screen.At(r + 1, c + 1);
      const auto& got = t.At(r, c);
      std::string where = " at " + std::to_string(r + 1) + "," + std::to_string(c + 1);
      char32_t ch = console::Cp437ToUnicode(want.ch);
      if (!kind.utf8) ch = want.ch == 205 || want.ch == 196 ? U'─' : want.ch < 32 ? (want.ch ? U'?' : U' ') : want.ch > 126 ? U'?' : ch;
      if (got.ch != ch) return "character" + where;
      // A blank shows no foreground, so the painter may leave whatever colour or bold the pen had;
      // the background must still match.
      bool blank = ch == ' ';
      if (kind.colours == 0) {
        // Without colours any background but black is expected as reverse, and a foreground of 8
        // or more as bold.
        if (got.reverse != (want.bg != 0)) return "reverse" + where;
        if (!blank && got.bold != (want.fg >= 8)) return "bold" + where;
      } else if (kind.colours < 16) {
        if (got.bg != want.bg) return "background" + where;
        // With eight colours the bright half is bold: 14 must show as colour 6 in bold, while with
        // 16 or more it must show as 14 itself.
        if (!blank && (got.fg != (want.fg & 7) || got.bold != (want.fg >= 8))) return "foreground" + where;
      } else {
        if (got.bg != want.bg) return "background" + where;
        if (!blank && got.fg != want.fg) return "foreground" + where;
      }
    }
  // Around a screen smaller than the terminal, the terminal's own colours.
  for (int r = 0; r < kind.rows; ++r)
    for (int c = r < kRows ? kColumns : 0; c < kind.columns; ++c)
      if (t.At(r, c).bg != -1) return "colour outside the screen at " + std::to_string(r + 1) + "," + std::to_string(c + 1);
  // The screen counts its cursor from 1, the emulated terminal from 0.
  if (t.row() != screen.cursor().row - 1 || t.column() != screen.cursor().column - 1) return "cursor";
  return "";
}

// A framed menu in white on blue, the look of every program's screens.
Screen Menu() {
  Screen s;
  s.SetColors(15, 1);
  s.Clear();
  s.Move(1, 1);
  s.Put("\xc9" + std::string(78, '\xcd') + "\xbb", console::kStayOnLine);
  for (int r = 2; r < 20; ++r) {
    s.Move(r, 1);
    s.Put("\xba", console::kStayOnLine);
    s.Move(r, 80);
    s.Put("\xba", console::kStayOnLine);
  }
  s.Move(5, 10);
  s.Put("1 - Set and View HOME and AWAY Course parameters.", console::kStayOnLine);
  s.SetColors(14, 4);
  s.Move(7, 10);
  s.Put("Highlighted", console::kStayOnLine);
  s.Move(10, 3);
  return s;
}

// Changes made at random, of every colour, the bottom right cell among them.
Screen Scribbled(Screen s, std::mt19937& random) {
  for (int k = 0; k < 40; ++k) {
    s.SetColors(int(random() % 16), int(random() % 8));
    int row = int(random() % kRows) + 1, column = int(random() % kColumns) + 1;
    // The first change is in the bottom right cell, and as k is 0 it is also a line character, cut
    // to one cell below.
    if (k == 0) row = kRows, column = kColumns;
    s.Move(row, column);
    std::string text(random() % 6 + 1, char('A' + random() % 26));
    if (k % 5 == 0) text = "\xcd\xcd ";
    // On the last row the text is cut at the right edge: six characters from column 78 of 80
    // become three.
    if (row == kRows && column + int(text.size()) > kColumns + 1) text.resize(kColumns + 1 - column);
    s.Put(text, console::kStayOnLine);
  }
  s.Move(int(random() % kRows) + 1, int(random() % kColumns) + 1);
  return s;
}

}  // namespace

TEST(TerminalPainterTest, EveryKindOfTerminalShowsExactlyTheScreenAndNeverScrolls) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    bool lastCellDrawable =
        !kind.autoMargin || kind.marginSwitch || kind.insert || kind.insertMode || kind.rows > kRows;
    TerminalPainter painter(AbilitiesOf(kind));
    painter.SetSize(kind.rows, kind.columns);
    EmulatedTerminal t(kind);
    // A fixed seed, so a failing paint number can be run again with the same screens.
    std::mt19937 random(7);
    Screen screen = Menu();
    for (int step = 0; step < 30; ++step) {
      if (step == 10) {
        painter.Forget();  // as after a resize: everything drawn again
        // Spoils the terminal behind the painter's back: red on green, erased, with stray letters
        // at the top left. A painter that still relied on its earlier paints would leave some of
        // this showing.
        t.Take("\x1b[31;42m\x1b[H\x1b[JXYZ");
      }
      t.Take(painter.Paint(screen));
      ASSERT_EQ(Difference(kind, t, screen, lastCellDrawable), "") << "after paint " << step;
      ASSERT_FALSE(t.scrolled()) << "after paint " << step;
      // Every seventh screen goes back to the menu, a change of many cells at once; the others
      // build on the one before.
      screen = step % 7 == 6 ? Menu() : Scribbled(screen, random);
    }
  }
}

TEST(TerminalPainterTest, APaintSendsOnlyWhatChanged) {
  const Kind& wraps = kKinds[1];
  TerminalPainter painter(AbilitiesOf(wraps));
  Screen menu = Menu();
  std::string full = painter.Paint(menu);
  // Without erasing in colour every cell goes out, in one run without moves
  // between rows: about a byte a cell, three for each line of the frame.
  EXPECT_LT(full.size(), 2000u + 2 * (80 + 2 * 18) + 100) << ::testing::PrintToString(full);
  // The painter remembers what it sent, cursor included, so the same screen again costs nothing.
  EXPECT_EQ(painter.Paint(menu), "");
  Screen changed = menu;
  changed.Move(5, 12);
  // The colours this cell already has, so the bytes expected are a move, the letter and the
  // cursor's return, with no colour change.
  changed.SetColors(15, 1);
  changed.Put("X", console::kStayOnLine);
  changed.Move(10, 3);
  EXPECT_EQ(painter.Paint(changed), "\x1b[5;12HX\x1b[10;3H");
}

TEST(TerminalPainterTest, ATerminalThatErasesInColourIsClearedInTheScreensOwn) {
  TerminalPainter painter(AbilitiesOf(kKinds[0]));
  std::string full = painter.Paint(Menu());
  // The search from position 0 tests how the output starts. The colours must come before the
  // clear, as erasing uses the pen's background: 97 is colour 15, 44 is colour 1.
  EXPECT_EQ(full.rfind("\x1b[m\x1b[97m\x1b[44m\x1b[H\x1b[J", 0), 0u) << full.substr(0, 20);
  // The blanks are not sent: the frame and the text are most of it.
  EXPECT_LT(full.size(), 900u);
  // Nor on a larger terminal, cleared back to its own colours around the screen.
  TerminalPainter larger(AbilitiesOf(kKinds[0]));
  // Larger than the emulated terminal can hold, so only the number of bytes is checked here.
  larger.SetSize(40, 120);
  EXPECT_LT(larger.Paint(Menu()).size(), 900u + 25 * 12);
}

TEST(TerminalPainterTest, TheCursorComesBackFromHiddenAndIsGivenBackAsFound) {
  TerminalPainter painter(AbilitiesOf(kKinds[0]));
  Screen s = Menu();
  s.SetCursorShape(false, 11, 13);
  EXPECT_NE(painter.Paint(s).find("\x1b[?25l"), std::string::npos);
  s.SetCursorShape(true, 0, 13);
  std::string shown = painter.Paint(s);
  // "Very visible" alone leaves some terminals' cursor hidden.
  EXPECT_NE(shown.find("\x1b[?25h\x1b[?12h"), std::string::npos) << shown;
  EXPECT_EQ(painter.Restore(), "\x1b[?25h\x1b[m");
}

TEST(TerminalPainterTest, TheTerminalIsGivenBackAndToldItIsTooSmallOutOfTheLineSet) {
  const struct {
    const Kind& kind;
    bool restore;
  } cases[] = {{kKinds[7], true}, {kKinds[7], false}, {kKinds[9], false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.kind.name);
    TerminalPainter painter(AbilitiesOf(test.kind));
    EmulatedTerminal t(test.kind);
    Screen s;
    t.Take(painter.Paint(s));
    s.Move(3, 5);
    s.Put("\xcd", console::kStayOnLine);
    t.Take(painter.Paint(s));  // the line set is the last thing used
    // Restore is followed by a move home and a q, which would read back as a line if the line set
    // were still on. The message has to bring its own q to the top left cell, on kind 9 without a
    // clear sequence.
    t.Take(test.restore ? painter.Restore() + "\x1b[Hq" : painter.Message("quit"));
    EXPECT_EQ(t.At(0, 0).ch, U'q') << (test.restore ? "given back" : "too small");
  }
}
