// Kept apart from the terminal front end: term.h defines many short names.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

#include "console/terminal.h"

namespace console {

std::optional<std::string> TerminalProblem() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return "standard input and output must be a terminal";
  const char* suggestion =
      "; set TERM to your terminal's type (such as xterm-256color) and start again";
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return std::string("TERM is not set") + suggestion;
  std::string named = std::string("TERM=") + term;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    if (error == 1) return named + " is a printing terminal" + suggestion;
    return named + " is not a terminal type known here" + suggestion;
  }
  // Screens are drawn by moving the cursor to each cell that changes.
  const char* move = tigetstr("cup");
  bool canMove = move != nullptr && move != reinterpret_cast<char*>(-1);
  del_curterm(set_curterm(nullptr));
  if (!canMove) return named + " cannot position the cursor" + suggestion;
  return WaitForRoom();
}

}  // namespace console
