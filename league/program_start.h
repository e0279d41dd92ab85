#pragma once
// A program's start as far as the league's files go: the one place for work
// every program does to them when it starts.
#include <functional>

#include "console/console.h"

namespace league {

// The program opens its own files (openFiles, with its row-18 messages),
// then the day's backup is taken unless one was that day: a backup of files
// as the opening left them, journals rolled back.
void StartOfProgram(console::Console& con, const std::function<void()>& openFiles);

}  // namespace league
