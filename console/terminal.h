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

// Why this terminal cannot show the suite (not a terminal, TERM unset or
// unknown, no cursor positioning), or nothing when it can. Reads only the
// terminal description; the terminal itself is left as it is.
std::optional<std::string> TerminalProblem();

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

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace console
