#include "console/terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "console/cp437.h"
#include "console/key_sequences.h"
#include "console/keys.h"

namespace console {

namespace {

volatile sig_atomic_t g_signal = 0;

void OnSignal(int signal) { g_signal = signal; }

void CheckSignal() {
  if (g_signal != 0) throw Interrupted(g_signal);
}

// PC colour numbers to curses' (blue and red, cyan and brown swap places).
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// True when the terminal's input is gone for good: hung up, in error, or at
// its end (readable, yet nothing there to read).
bool InputGone(int fd) {
  pollfd input{fd, POLLIN, 0};
  int ready = ::poll(&input, 1, 0);
  if (ready < 0) return errno != EINTR && errno != EAGAIN;
  if (ready == 0) return false;
  if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  int waiting = 0;
  return ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0;
}

// The keys curses decodes itself, from the terminal description.
std::string CursesKey(wint_t code) {
  switch (code) {
    case KEY_HOME: case KEY_SHOME: return keys::Home;
    case KEY_UP: case KEY_SR: return keys::Up;
    case KEY_PPAGE: case KEY_SPREVIOUS: return keys::PgUp;
    case KEY_LEFT: case KEY_SLEFT: return keys::Left;
    case KEY_RIGHT: case KEY_SRIGHT: return keys::Right;
    case KEY_END: case KEY_SEND: return keys::End;
    case KEY_DOWN: case KEY_SF: return keys::Down;
    case KEY_NPAGE: case KEY_SNEXT: return keys::PgDn;
    case KEY_IC: case KEY_SIC: return keys::Ins;
    case KEY_DC: case KEY_SDC: return keys::Del;
    case KEY_BACKSPACE: return keys::Backspace;
    case KEY_ENTER: return keys::Enter;
    case KEY_BTAB: return keys::ShiftTab;
    // The keypad in application mode, as the ones the description leaves out.
    case KEY_A1: return "7";
    case KEY_A3: return "9";
    case KEY_B2: return "5";
    case KEY_C1: return "1";
    case KEY_C3: return "3";
    default: break;
  }
  // F13 and up: F1 to F12 with Shift, Ctrl, Ctrl+Shift, Alt, as xterm numbers them.
  if (code >= KEY_F(1) && code <= KEY_F(60)) {
    int n = int(code - KEY_F(1));
    static constexpr int kModifiers[] = {0, kShift, kCtrl, kCtrl | kShift, kAlt};
    return KeyWithModifier(NamedKey::F1, kModifiers[n / 12], n % 12 + 1);
  }
  return keys::OtherExtended;
}

const char* const kTooSmall = "Caddora needs a terminal of at least 80 columns by 25 rows.";

}  // namespace

struct TerminalFrontend::State {
  FILE* in = stdin;
  FILE* out = stdout;
  SCREEN* term = nullptr;
  bool utf8 = false;
  bool colour = false;
  bool sixteen = false;  // bright colours as colours, not by bold
  bool defaultPairZero = false;  // pair 0 is the terminal's default colours
  bool cursorShapes = false;
  bool tooSmall = false;
  bool drawnOnce = false;
  Screen drawn;
  int shownShape = -1;  // 0 block, 1 bar
  int shownVisibility = -1;  // as given to curs_set
  struct sigaction oldInt {}, oldTerm {}, oldHup {};

  int PairFor(int fg, int bg) const {
    if (sixteen) return 1 + bg * 16 + fg;
    int index = bg * 8 + (fg & 7);
    // Beside pair 0 there is room for 63 pairs: white on white, the one
    // left over, is drawn as a blank on white (BlankOnWhite).
    if (defaultPairZero) return 1 + (index == 63 ? 56 : index);
    // Pair 0 is white on black (assume_default_colors); (0,0) takes pair 7.
    if (index == 7) return 0;
    if (index == 0) return 7;
    return index;
  }

  void InitColours() {
    colour = has_colors();
    if (!colour) return;
    start_color();
    sixteen = COLORS >= 16 && COLOR_PAIRS >= 129;
    // With pair 0 left at the terminal's own colours, a terminal without
    // back-colour erase is cleared by one sequence, not 2,000 blanks; every
    // cell is then drawn in a pair of its own.
    defaultPairZero = (sixteen || COLOR_PAIRS >= 64) && use_default_colors() == OK;
    if (!defaultPairZero) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < (sixteen ? 16 : 8); ++fg) {
        int pair = PairFor(fg, bg);
        if (pair == 0) continue;
        short curses = fg < 8 ? kCursesColor[fg] : short(kCursesColor[fg - 8] + 8);
        init_pair(short(pair), curses, kCursesColor[bg]);
      }
  }

  // White on white without a pair of its own (see PairFor).
  bool BlankOnWhite(const Cell& cell) const {
    return colour && !sixteen && defaultPairZero && cell.bg == 7 && (cell.fg & 7) == 7;
  }

  void PutCell(int row, int column, const Cell& given) {
    Cell cell = given;
    if (BlankOnWhite(cell)) cell = Cell{' ', 0, 7};
    attr_t attributes = A_NORMAL;
    short pair = 0;
    if (colour) {
      pair = short(PairFor(cell.fg, cell.bg));
      if (!sixteen && cell.fg >= 8) attributes |= A_BOLD;
    } else {
      if (cell.bg != 0) attributes |= A_REVERSE;
      if (cell.fg >= 8) attributes |= A_BOLD;
    }
    if (utf8) {
      wchar_t text[2] = {wchar_t(Cp437ToUnicode(cell.ch)), 0};
      cchar_t wide;
      setcchar(&wide, text, attributes, pair, nullptr);
      mvadd_wch(row, column, &wide);
      return;
    }
    chtype ch = Fallback(cell.ch);
    mvaddch(row, column, ch | attributes | COLOR_PAIR(pair));
  }

  // Without UTF-8: the terminal's line-drawing set, else plain ASCII.
  static chtype Fallback(std::uint8_t code) {
    if (code >= 32 && code < 127) return code;
    switch (code) {
      case 179: case 186: return ACS_VLINE;
      case 196: case 205: return ACS_HLINE;
      case 218: case 201: case 213: case 214: return ACS_ULCORNER;
      case 191: case 187: case 183: case 184: return ACS_URCORNER;
      case 192: case 200: case 211: case 212: return ACS_LLCORNER;
      case 217: case 188: case 189: case 190: return ACS_LRCORNER;
      case 195: case 204: case 198: case 199: return ACS_LTEE;
      case 180: case 185: case 181: case 182: return ACS_RTEE;
      case 194: case 203: case 209: case 210: return ACS_TTEE;
      case 193: case 202: case 207: case 208: return ACS_BTEE;
      case 197: case 206: case 215: case 216: return ACS_PLUS;
      case 176: case 177: case 178: return ACS_CKBOARD;
      case 219: case 220: case 221: case 222: case 223: return ACS_BLOCK;
      default: return code == 0 ? ' ' : '?';
    }
  }

  // Into curses' own output, so it goes out with the next refresh.
  void SetCursorShape(bool block) {
    int shape = block ? 0 : 1;
    if (!cursorShapes || shape == shownShape) return;
    shownShape = shape;
    putp(block ? "\x1b[2 q" : "\x1b[4 q");
  }

  // 0 hidden, 1 normal, 2 very visible, as curs_set takes it; sent into
  // curses' output like the shape (curs_set would write at once).
  void SetVisibility(int visibility) {
    if (visibility == shownVisibility) return;
    shownVisibility = visibility;
    const char* hidden = tigetstr("civis");
    const char* normal = tigetstr("cnorm");
    const char* strong = tigetstr("cvvis");
    auto usable = [](const char* cap) { return cap != nullptr && cap != reinterpret_cast<const char*>(-1); };
    const char* cap = visibility == 0 ? hidden : (visibility == 2 && usable(strong) ? strong : normal);
    if (usable(cap)) putp(cap);
  }
};

TerminalFrontend::TerminalFrontend(FILE* in, FILE* out) : state_(std::make_unique<State>()) {
  state_->in = in;
  state_->out = out;
  std::setlocale(LC_ALL, "");
  state_->utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a wait returns at once
  sigaction(SIGINT, &action, &state_->oldInt);
  sigaction(SIGTERM, &action, &state_->oldTerm);
  sigaction(SIGHUP, &action, &state_->oldHup);

  if (!isatty(fileno(in)) || !isatty(fileno(out)))
    throw std::runtime_error("Caddora must be started in a terminal");
  // Keys the description lists only as extensions come as their sequences,
  // decoded here with their modifiers like any other.
  use_extended_names(FALSE);
  state_->term = newterm(nullptr, out, in);
  if (state_->term == nullptr) throw std::runtime_error("this terminal type is not known (check TERM)");
  set_term(state_->term);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(25);
  // Until its first endwin, curses writes out at every cursor move (dozens
  // of writes a screen); after it, each refresh goes out in one write. The
  // refresh takes the terminal back before anything is drawn, and before
  // colours start, so that it leaves the terminal's palette alone.
  endwin();
  refresh();
  state_->InitColours();
  const char* term = std::getenv("TERM");
  std::string name = term ? term : "";
  state_->cursorShapes = name != "linux" && name != "dumb" && !name.empty();
  // Cleared again in pair 0's colours when they are not the terminal's own.
  if (state_->colour && !state_->defaultPairZero) clearok(curscr, TRUE);
  erase();
  refresh();
}

TerminalFrontend::~TerminalFrontend() {
  if (state_->cursorShapes && state_->shownShape >= 0) {
    std::fputs("\x1b[0 q", state_->out);
    std::fflush(state_->out);
  }
  if (state_->term) {
    curs_set(1);
    erase();
    refresh();
    endwin();
    delscreen(state_->term);
  }
  sigaction(SIGINT, &state_->oldInt, nullptr);
  sigaction(SIGTERM, &state_->oldTerm, nullptr);
  sigaction(SIGHUP, &state_->oldHup, nullptr);
}

void TerminalFrontend::Show(const Screen& screen) {
  CheckSignal();
  State& s = *state_;
  bool small = LINES < kRows || COLS < kColumns;
  if (small) {
    if (!s.tooSmall) {
      s.tooSmall = true;
      erase();
      attrset(A_NORMAL);
      mvaddnstr(0, 0, kTooSmall, COLS);
      s.SetVisibility(0);
      refresh();
    }
    return;
  }
  if (s.tooSmall || !s.drawnOnce) {
    s.tooSmall = false;
    erase();
  }
  bool full = !s.drawnOnce;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      if (full || !(screen.At(r, c) == s.drawn.At(r, c))) s.PutCell(r - 1, c - 1, screen.At(r, c));
  s.drawn = screen;
  s.drawnOnce = true;
  const Cursor& cursor = screen.cursor();
  move(cursor.row - 1, cursor.column - 1);
  bool block = cursor.startLine <= 6;
  s.SetVisibility(cursor.visible ? (block ? 2 : 1) : 0);
  if (cursor.visible) s.SetCursorShape(block);
  refresh();
}

std::optional<std::string> TerminalFrontend::ReadKey(int timeoutMs) {
  CheckSignal();
  timeout(timeoutMs);
  wint_t ch = 0;
  int kind = get_wch(&ch);
  CheckSignal();
  if (kind == ERR) {
    // A terminal that is gone would answer every wait at once: end as on a
    // hang-up rather than spin.
    if (InputGone(fileno(state_->in))) throw Interrupted(SIGHUP);
    return std::nullopt;
  }
  std::string key;
  if (kind == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      state_->drawnOnce = false;  // the next Show draws everything again
      return std::nullopt;
    }
    key = CursesKey(ch);
  } else if (ch == 0x1b) {
    key = KeyAfterEsc(
        [](int waitMs) -> std::optional<char32_t> {
          timeout(waitMs);
          wint_t next = 0;
          int got = get_wch(&next);
          if (got == ERR) return std::nullopt;
          // A key curses decoded ends what came before; it is read next.
          if (got == KEY_CODE_YES) {
            ungetch(int(next));
            return std::nullopt;
          }
          return char32_t(next);
        },
        [](std::u32string_view back) {
          for (auto c = back.rbegin(); c != back.rend(); ++c) unget_wch(wchar_t(*c));
        });
  } else if (ch == '\n') {
    key = keys::Enter;
  } else if (ch < 128) {
    key = std::string(1, char(ch));
  } else {
    int code = UnicodeToCp437(char32_t(ch));
    if (code < 0) return std::nullopt;
    key = std::string(1, char(code));
  }
  // Keys typed while the screen cannot be shown would act unseen.
  if (state_->tooSmall) return std::nullopt;
  return key;
}

void TerminalFrontend::Beep() { beep(); }

// A terminal cannot play a pitch; the bell stands in for the tone.
void TerminalFrontend::Tone(int, int) { beep(); }

bool TerminalFrontend::IsMonochrome() const { return !state_->colour; }

LocalTime TerminalFrontend::Now() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local {};
  localtime_r(&seconds, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min, local.tm_sec, int(ms)};
}

}  // namespace console
