#pragma once
// What every program does to the league's files at its start, once it has
// opened its own: the one place for work at the start of any program.
#include "console/console.h"

namespace league {

// The day's backup, unless one was taken that day.
void StartOfProgram(console::Console& con);

}  // namespace league
