// What the terminal front end sends: the bytes and write() calls of a full
// repaint of Birdmain's main menu (the terminal taken over, cleared and the
// menu drawn, as at every program's start), of a clock tick, and of the
// menu drawn again over a cleared screen, on a pseudo-terminal
// of each common terminal type. The figures are counters; the times are
// only those of the drawing itself.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/league_files.h"
#include "birdmain/birdmain.h"
#include "console/scripted.h"
#include "console/terminal.h"

namespace {

// This process's write() calls and bytes written so far.
struct Written {
  long calls = 0, bytes = 0;
};
Written WrittenSoFar() {
  std::ifstream io("/proc/self/io");
  Written w;
  std::string name;
  long value;
  while (io >> name >> value) {
    if (name == "syscw:") w.calls = value;
    if (name == "wchar:") w.bytes = value;
  }
  return w;
}

// The main menu as Birdmain leaves it waiting for a key, before and after
// the header clock moves on a second.
struct MenuScreens {
  console::Screen menu, tick, blank;
};
MenuScreens BirdmainMenu() {
  console::ScriptedConsole sc;
  sc.WriteFile(league::kGolferFileName, bench::GolferFileOf(12));
  sc.Wait(5000);
  sc.Run(birdmain::Run);
  MenuScreens screens;
  screens.menu = sc.console().screen();
  sc.Wait(1000);
  sc.Run(birdmain::Run);
  screens.tick = sc.console().screen();
  screens.blank.SetColors(15, 1);
  screens.blank.Clear();
  return screens;
}

// Standard input and output on a fresh pseudo-terminal of 80 by 25 while it
// lives; what the terminal receives is read off and thrown away.
class PseudoTerminal {
 public:
  // Inside tmux when told so: there tmux is the terminal whatever TERM says.
  PseudoTerminal(const char* term, bool insideTmux, int rows, int columns) {
    std::fflush(stdout);
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(master_);
    ::unlockpt(master_);
    int slave = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    winsize size{};
    size.ws_row = (unsigned short)rows;
    size.ws_col = (unsigned short)columns;
    ::ioctl(slave, TIOCSWINSZ, &size);
    ::fcntl(master_, F_SETFL, O_NONBLOCK);
    savedIn_ = ::dup(0);
    savedOut_ = ::dup(1);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::close(slave);
    const char* old = std::getenv("TERM");
    oldTerm_ = old ? old : "";
    ::setenv("TERM", term, 1);
    // Not the multiplexer this may itself run inside.
    if (insideTmux)
      ::setenv("TMUX", "/tmp/tmux-0/default,1,0", 1);
    else
      ::unsetenv("TMUX");
    ::unsetenv("STY");
  }
  ~PseudoTerminal() {
    Drain();
    std::fflush(stdout);
    ::dup2(savedIn_, 0);
    ::dup2(savedOut_, 1);
    ::close(savedIn_);
    ::close(savedOut_);
    ::close(master_);
    ::setenv("TERM", oldTerm_.c_str(), 1);
  }
  void Drain() {
    char buffer[65536];
    while (::read(master_, buffer, sizeof buffer) > 0) {
    }
  }

 private:
  int master_, savedIn_, savedOut_;
  std::string oldTerm_;
};

void BM_Repaint(benchmark::State& state, const char* term, bool insideTmux, int rows = console::kRows,
                int columns = console::kColumns) {
  static const MenuScreens screens = BirdmainMenu();
  Written full, tick, menu;
  for (auto _ : state) {
    PseudoTerminal pty(term, insideTmux, rows, columns);
    // From taking the terminal over to the menu drawn: a program's start.
    Written before = WrittenSoFar();
    console::TerminalFrontend terminal;
    terminal.Show(screens.menu);
    Written after = WrittenSoFar();
    pty.Drain();
    terminal.Show(screens.tick);
    Written ticked = WrittenSoFar();
    // The menu drawn again over a screen cleared in its colours.
    terminal.Show(screens.blank);
    Written cleared = WrittenSoFar();
    pty.Drain();
    terminal.Show(screens.menu);
    Written redrawn = WrittenSoFar();
    full = {after.calls - before.calls, after.bytes - before.bytes};
    tick = {ticked.calls - after.calls, ticked.bytes - after.bytes};
    menu = {redrawn.calls - cleared.calls, redrawn.bytes - cleared.bytes};
  }
  state.counters["full_bytes"] = double(full.bytes);
  state.counters["full_writes"] = double(full.calls);
  state.counters["tick_bytes"] = double(tick.bytes);
  state.counters["tick_writes"] = double(tick.calls);
  state.counters["menu_bytes"] = double(menu.bytes);
  state.counters["menu_writes"] = double(menu.calls);
}
BENCHMARK_CAPTURE(BM_Repaint, xterm_256color, "xterm-256color", false)->Iterations(3);
BENCHMARK_CAPTURE(BM_Repaint, tmux_256color, "tmux-256color", false)->Iterations(3);
BENCHMARK_CAPTURE(BM_Repaint, screen_256color_in_tmux, "screen-256color", true)->Iterations(3);
BENCHMARK_CAPTURE(BM_Repaint, screen_256color, "screen-256color", false)->Iterations(3);
BENCHMARK_CAPTURE(BM_Repaint, xterm, "xterm", false)->Iterations(3);
BENCHMARK_CAPTURE(BM_Repaint, screen, "screen", false)->Iterations(3);
BENCHMARK_CAPTURE(BM_Repaint, linux, "linux", false)->Iterations(3);
// A window larger than the screen, as most are.
BENCHMARK_CAPTURE(BM_Repaint, xterm_256color_100x30, "xterm-256color", false, 30, 100)->Iterations(3);
BENCHMARK_CAPTURE(BM_Repaint, tmux_256color_100x30, "tmux-256color", false, 30, 100)->Iterations(3);
BENCHMARK_CAPTURE(BM_Repaint, screen_256color_100x30, "screen-256color", false, 30, 100)->Iterations(3);

}  // namespace
