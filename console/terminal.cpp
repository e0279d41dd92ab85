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

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/key_sequences.h"
#include "console/keys.h"
#include "console/terminal_painter.h"

namespace console {

namespace {

volatile sig_atomic_t g_signal = 0;

void OnSignal(int signal) { g_signal = signal; }

// Asked to stop (a key cannot ask it: the terminal is raw).
volatile sig_atomic_t g_stop = 0;

void OnStop(int) { g_stop = 1; }

void CheckSignal() {
  if (g_signal != 0) throw Interrupted(g_signal);
}

// PC colour numbers to curses' (blue and red, cyan and brown swap places).
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A look for a key that does not wait (between the lines of a printout, the
// steps of a long job) reaches the terminal at most this often: a look costs
// a system call or two, a line of a printout far less, and no typist can tell
// a key seen a millisecond late.
constexpr std::chrono::microseconds kLookEvery{1000};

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

const char* const kTooSmall =
    "Caddora needs a terminal of at least 80 columns by 25 rows.\n"
    "Make the window larger to go on, or press q to leave.";

// The keys that leave a window too small: the message names q; Esc and
// Ctrl-C (a byte here, the terminal being raw) are what else a user tries.
bool LeavesTooSmall(const std::string& key) {
  return key == "q" || key == "Q" || key == keys::Esc || key == "\x03";
}

// Each line cut to the window's width.
std::string CutToWidth(std::string_view text, int columns) {
  std::string out;
  size_t width = size_t(std::max(columns, 0));
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    if (start > 0) out += '\n';
    out += text.substr(start, std::min(end - start, width));
    start = end + 1;
  }
  return out;
}

// Without UTF-8: the terminal's line-drawing set, else plain ASCII.
chtype Fallback(std::uint8_t code) {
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

// Without its padding ($<5> and the like): delays no terminal of today
// needs, which curses would otherwise have taken out.
std::string WithoutPadding(const char* sequence) {
  std::string out;
  for (const char* p = sequence; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

// As the description has it, numbers still to be filled in.
std::string Form(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return value;
}

std::string Capability(const char* name) { return WithoutPadding(Form(name).c_str()); }

// A capability that takes a number, to be filled in; none when the terminal
// lacks it.
std::function<std::string(int)> WithNumber(const char* name) {
  std::string form = Form(name);
  if (form.empty()) return nullptr;
  return [form](int n) {
    const char* filled = tiparm(form.c_str(), n);
    return WithoutPadding(filled ? filled : "");
  };
}

// tmux erases in the current background (since 2016) though its descriptions
// do not say so. Inside it TERM may name GNU screen, which does not: that is
// trusted only with tmux's mark and without screen's.
bool TmuxErasesInColour(const std::string& term) {
  if (term.rfind("tmux", 0) == 0) return true;
  return term.rfind("screen", 0) == 0 && std::getenv("TMUX") != nullptr && std::getenv("STY") == nullptr;
}

// What this terminal's description offers for drawing.
TerminalAbilities AbilitiesOfThisTerminal(bool utf8, const std::string& term) {
  TerminalAbilities a;
  a.utf8 = utf8;
  a.autoMargin = tigetflag("am") > 0;
  a.erasesInColour = tigetflag("bce") > 0 || TmuxErasesInColour(term);
  a.movesInAttributes = tigetflag("msgr") > 0;
  a.clear = Capability("clear");
  a.clearToLineEnd = Capability("el");
  a.clearToScreenEnd = Capability("ed");
  a.resetAttributes = Capability("sgr0");
  a.bold = Capability("bold");
  a.reverse = Capability("rev");
  a.enterLineSet = Capability("smacs");
  a.leaveLineSet = Capability("rmacs");
  a.autoMarginOff = Capability("rmam");
  a.autoMarginOn = Capability("smam");
  a.insertOne = Capability("ich1");
  if (a.insertOne.empty()) {
    if (auto insert = WithNumber("ich")) a.insertOne = insert(1);
  }
  a.insertModeOn = Capability("smir");
  a.insertModeOff = Capability("rmir");
  a.carriageReturn = Capability("cr");
  a.lineFeed = Capability("cud1");
  a.backspace = Capability("cub1");
  a.cursorHidden = Capability("civis");
  a.cursorNormal = Capability("cnorm");
  a.cursorVeryVisible = Capability("cvvis");
  // The Linux console (linux, linux-16color, ...) has no cursor shapes of this kind.
  a.cursorShapes = term.rfind("linux", 0) != 0 && term != "dumb" && !term.empty();
  std::string cup = Form("cup");
  a.moveTo = [cup](int row, int column) {
    const char* filled = tiparm(cup.c_str(), row, column);
    return WithoutPadding(filled ? filled : "");
  };
  a.moveToColumn = WithNumber("hpa");
  a.moveRight = WithNumber("cuf");

  // Colours by their ANSI numbers, or by the older ones, which are the PC's.
  auto ansiForeground = WithNumber("setaf"), ansiBackground = WithNumber("setab");
  auto pcForeground = WithNumber("setf"), pcBackground = WithNumber("setb");
  int colours = tigetnum("colors");
  bool ansi = ansiForeground && ansiBackground;
  if (colours < 8 || (!ansi && !(pcForeground && pcBackground))) {
    a.colours = 0;
  } else if (ansi) {
    a.colours = colours >= 16 ? 16 : 8;
    a.foreground = [ansiForeground](int pc) { return ansiForeground(kCursesColor[pc & 7] + (pc & 8)); };
    a.background = [ansiBackground](int pc) { return ansiBackground(kCursesColor[pc & 7]); };
  } else {
    a.colours = 8;
    a.foreground = [pcForeground](int pc) { return pcForeground(pc & 7); };
    a.background = pcBackground;
  }
  // Curses names the line set's characters by VT100's letters and sends the
  // ones the description pairs them with only when it writes them itself.
  std::string pairs = Form("acsc");
  std::array<char, 128> lineSet{};
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    auto letter = static_cast<unsigned char>(pairs[i]);
    if (letter < lineSet.size()) lineSet[letter] = pairs[i + 1];
  }
  a.narrow = [lineSet](std::uint8_t code) {
    chtype ch = Fallback(code);
    char letter = char(ch & A_CHARTEXT);
    if ((ch & A_ALTCHARSET) == 0) return NarrowGlyph{letter, false};
    char sent = lineSet[static_cast<unsigned char>(letter) & 127];
    return NarrowGlyph{sent != 0 ? sent : letter, true};
  };
  return a;
}

// All of it, in one write when the terminal takes it so.
void WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += size_t(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd output{fd, POLLOUT, 0};
      ::poll(&output, 1, 1000);
    } else if (n < 0 && errno == EINTR && g_signal == 0) {
      continue;
    } else {
      return;  // the terminal is gone: the next wait for a key says so
    }
  }
}

}  // namespace

struct TerminalFrontend::State {
  FILE* in = stdin;
  FILE* out = stdout;
  SCREEN* term = nullptr;
  bool tooSmall = false;
  std::unique_ptr<TerminalPainter> painter;
  std::chrono::steady_clock::time_point lastLook;
  // Keys put back into curses, which it gives without the terminal's input
  // being readable.
  bool keysPutBack = false;
  struct sigaction oldInt {}, oldTerm {}, oldHup {}, oldStop {};

  // Curses' own output goes first, so the two never interleave.
  void Send(const std::string& bytes) const {
    std::fflush(out);
    WriteAll(fileno(out), bytes);
  }

  // Stopped as the signal asks, with the terminal given back meanwhile and
  // drawn again afterwards.
  void StopIfAsked() {
    if (g_stop == 0) return;
    g_stop = 0;
    Send(painter->Restore());
    endwin();
    struct sigaction stop {}, ours {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
    ::raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
    refresh();
    painter->Forget();
    tooSmall = false;
  }
};

TerminalFrontend::TerminalFrontend(FILE* in, FILE* out) : state_(std::make_unique<State>()) {
  state_->in = in;
  state_->out = out;
  std::setlocale(LC_ALL, "");
  bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a wait returns at once
  sigaction(SIGINT, &action, &state_->oldInt);
  sigaction(SIGTERM, &action, &state_->oldTerm);
  sigaction(SIGHUP, &action, &state_->oldHup);
  // Taken before curses, which then leaves stopping to this front end.
  struct sigaction stop = action;
  stop.sa_handler = OnStop;
  sigaction(SIGTSTP, &stop, &state_->oldStop);
  // Started where stopping is ignored (no job control to continue it), it stays so.
  if (state_->oldStop.sa_handler == SIG_IGN) sigaction(SIGTSTP, &state_->oldStop, nullptr);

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
  // Curses takes the terminal over and reads its keys; the screen itself is
  // drawn by the painter, which knows the cells and sends the least.
  refresh();
  const char* term = std::getenv("TERM");
  state_->painter = std::make_unique<TerminalPainter>(AbilitiesOfThisTerminal(utf8, term ? term : ""));
}

TerminalFrontend::~TerminalFrontend() {
  if (state_->term) {
    state_->Send(state_->painter->Restore());
    // Cleared by curses, which then knows where the cursor is as it leaves.
    clearok(curscr, TRUE);
    erase();
    refresh();
    endwin();
    delscreen(state_->term);
  }
  // Ending on a signal, the program's end is not reached.
  if (g_signal != 0) GiveBackWindowSize(state_->out);
  sigaction(SIGINT, &state_->oldInt, nullptr);
  sigaction(SIGTERM, &state_->oldTerm, nullptr);
  sigaction(SIGHUP, &state_->oldHup, nullptr);
  sigaction(SIGTSTP, &state_->oldStop, nullptr);
}

void TerminalFrontend::Show(const Screen& screen) {
  CheckSignal();
  State& s = *state_;
  s.StopIfAsked();
  if (!HasRoom()) {
    if (!s.tooSmall) {
      s.tooSmall = true;
      s.Send(s.painter->Message(CutToWidth(kTooSmall, COLS)));
    }
    return;
  }
  s.tooSmall = false;
  s.painter->SetSize(LINES, COLS);
  s.Send(s.painter->Paint(screen));
}

std::optional<std::string> TerminalFrontend::ReadKey(int timeoutMs) {
  CheckSignal();
  const auto now = std::chrono::steady_clock::now();
  if (timeoutMs == 0 && g_stop == 0 && !state_->keysPutBack && now - state_->lastLook < kLookEvery)
    return std::nullopt;
  state_->lastLook = now;
  timeout(timeoutMs);
  wint_t ch = 0;
  int kind = get_wch(&ch);
  CheckSignal();
  if (kind == ERR) state_->keysPutBack = false;
  if (g_stop != 0) {
    state_->StopIfAsked();
    if (kind == ERR) return std::nullopt;
  }
  if (kind == ERR) {
    // A terminal that is gone would answer every wait at once: end as on a
    // hang-up rather than spin.
    if (InputGone(fileno(state_->in))) throw Interrupted(SIGHUP);
    return std::nullopt;
  }
  std::string key;
  if (kind == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      // Curses redraws its own idea of the screen now, not at some later
      // read over the painter's; the next Show draws everything again, or
      // the message that the terminal is still too small.
      refresh();
      state_->painter->Forget();
      state_->tooSmall = false;
      return std::nullopt;
    }
    key = CursesKey(ch);
  } else if (ch == 0x1b) {
    bool& putBack = state_->keysPutBack;
    key = KeyAfterEsc(
        [&putBack](int waitMs) -> std::optional<char32_t> {
          timeout(waitMs);
          wint_t next = 0;
          int got = get_wch(&next);
          if (got == ERR) return std::nullopt;
          // A key curses decoded ends what came before; it is read next.
          if (got == KEY_CODE_YES) {
            ungetch(int(next));
            putBack = true;
            return std::nullopt;
          }
          return char32_t(next);
        },
        [&putBack](std::u32string_view back) {
          for (auto c = back.rbegin(); c != back.rend(); ++c) unget_wch(wchar_t(*c));
          if (!back.empty()) putBack = true;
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
  // Keys typed while the screen cannot be shown would act unseen; the
  // message's own keys end the program where it stands, saving nothing.
  if (state_->tooSmall) {
    if (LeavesTooSmall(key)) throw LeftTooSmall();
    return std::nullopt;
  }
  return key;
}

void TerminalFrontend::Beep() { beep(); }

// A terminal cannot play a pitch; the bell stands in for the tone.
void TerminalFrontend::Tone(int, int) { beep(); }

bool TerminalFrontend::HasRoom() const { return LINES >= kRows && COLS >= kColumns; }

bool TerminalFrontend::IsMonochrome() const { return state_->painter->monochrome(); }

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
