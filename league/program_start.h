#pragma once
// A program's start as far as the league's files go: the one place for work
// every program does to them when it starts.
#include <functional>
#include <optional>
#include <string>

#include "console/console.h"

namespace league {

// What a step of the suite's own left behind when it was killed is cleared;
// the day's backup is taken unless one was that day, of the files as they
// are with their journals rolled back, and the program opens its own files
// (openFiles, with its row-18 messages) while the disk writes the backup's
// copies. Gives what the start should say when that backup could not be
// taken (a full disk, say).
std::optional<std::string> StartOfProgram(console::Console& con, const std::function<void()>& openFiles);

}  // namespace league
