#pragma once
// What a real program's main does around its run: answers --help and
// --version and refuses a terminal that cannot show the screens (both before
// any file is touched), takes the league folder's lock, runs the program on
// the terminal in the current folder with its printouts delivered, restores
// the terminal, names the league folder, and starts the program it handed
// over to.
#include "console/run.h"

namespace shell {

int ProgramMain(int argc, char** argv, const char* program, const console::ProgramBody& body);

}  // namespace shell
