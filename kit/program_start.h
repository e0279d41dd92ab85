#pragma once
// Every program's start, the same in all five: its colours, the banner box
// with its welcome, its own files opened and indexed (the row-18 messages),
// the league's work at every start, the pause that lets the banner be read,
// and its menu until the program ends.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/ending.h"
#include "kit/kit.h"

namespace kit {

struct ProgramStart {
  // In the banner box; none, no banner (Birdprnt shows only its index).
  std::string_view welcome = {};
  std::function<void()> openFiles;
  // The league's own work at every start, around the opening of those files
  // (league::StartOfProgram: the kit sees no league, so the program names it);
  // what it gives is shown below the banner while the start pauses.
  std::function<std::optional<std::string>(console::Console&, const std::function<void()>& openFiles)> leagueStart;
  double pauseSeconds = 0;
  // Birdaway pauses on its banner before it opens its files.
  bool pauseFirst = false;
  std::function<console::Ending()> menu;
};

// Runs the start, then the menu until the program ends. A write that a
// read-only league folder refuses is said, and the menu starts again.
console::Ending StartProgram(Kit& kit, const ProgramStart& start);

}  // namespace kit
