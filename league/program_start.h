#pragma once
// A program's start as far as the league's files go: the one place for work
// every program does to them when it starts.
#include <functional>
#include <optional>
#include <string>

#include "console/console.h"

namespace league {

// What a step of the suite's own left behind when it was killed is cleared;
// the program opens its own files (openFiles, with its row-18 messages),
// then the day's backup is taken unless one was that day: a backup of files
// as the opening left them, journals rolled back. Gives what the start
// should say when that backup could not be taken (a full disk, say).
std::optional<std::string> StartOfProgram(console::Console& con, const std::function<void()>& openFiles);

}  // namespace league
