#pragma once
// The real terminal, through ncursesw: draws the screen's changes, maps code
// page 437, reads keys as the keyboard of the programs gives them.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>

#include "console/frontend.h"

namespace console {

// A terminal signal (interrupt, hang-up, terminate) ends the program; the
// terminal is restored on the way out.
struct Interrupted : std::runtime_error {
  explicit Interrupted(int signal) : std::runtime_error("interrupted"), signal(signal) {}
  int signal;
};

// The user left a window too small for the screens (Esc, q or Ctrl-C at the
// message that says so).
struct LeftTooSmall : std::runtime_error {
  LeftTooSmall() : std::runtime_error("the window is smaller than 80 columns by 25 rows") {}
};

// Why this terminal cannot show the suite (not a terminal, TERM unset or
// unknown, no cursor positioning, a window too small that the user left), or
// nothing when it can. Reads the terminal description; only a window too
// small is taken over (see WaitForRoom), and given back.
std::optional<std::string> TerminalProblem();

// Room for the screens, 80 by 25, before any file is touched. A smaller
// xterm is asked once to grow (its window size request); otherwise, or when
// it does not, the window shows how to go on or leave until the user makes
// it larger (nothing) or leaves (why).
std::optional<std::string> WaitForRoom(FILE* in = stdin, FILE* out = stdout);

// The window's size given back as it was before it was asked to grow, if it
// still has the size asked for (the user's own resizing is kept). Done at
// the program's end; a program handed over to does it in its place.
void GiveBackWindowSize(FILE* out = stdout);

class TerminalFrontend : public Frontend {
 public:
  // Takes over the terminal (the program's own unless told another).
  explicit TerminalFrontend(FILE* in = stdin, FILE* out = stdout);
  ~TerminalFrontend() override;  // gives it back exactly as it was
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  void Show(const Screen& screen) override;
  std::optional<std::string> ReadKey(int timeoutMs) override;
  void Beep() override;
  void Tone(int hertz, int ticks) override;
  bool IsMonochrome() const override;
  LocalTime Now() override;
  // Whether the window is large enough for the screens now.
  bool HasRoom() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace console
