#pragma once
// Runs a program on a console and ends it the orderly way when a file or
// printer failure reaches the top: the failure's text, then a key.
#include <functional>

#include "console/console.h"
#include "console/ending.h"

namespace console {

using ProgramBody = std::function<Ending(Console&)>;

Ending RunProgram(Console& console, const ProgramBody& body);

}  // namespace console
