#pragma once
// Runs a program on a console and ends it the orderly way when a file or
// printer failure reaches the top: the failure's text, then a key.
#include <functional>

#include "console/console.h"
#include "console/ending.h"

namespace console {

using ProgramBody = std::function<Ending(Console&)>;

Ending RunProgram(Console& console, const ProgramBody& body);

// What a real program's main does: answers --help and --version, refuses a
// terminal that cannot show the screens (both before any file is touched),
// runs it on the terminal in the current folder, restores the terminal,
// names the league folder, and starts the program it handed over to.
int ProgramMain(int argc, char** argv, const char* program, const ProgramBody& body);

}  // namespace console
