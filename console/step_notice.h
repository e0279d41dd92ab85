#pragma once
// A program's start after a kill: a step over several files that was cut
// short is finished or undone before anything reads the league, and one
// screen says which.
#include "console/console.h"

namespace console {

void FinishCutShortStep(Console& console);

}  // namespace console
