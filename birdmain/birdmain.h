#pragma once
// Birdmain: golfers, scores, handicaps and the home course.
#include "console/console.h"
#include "console/ending.h"
#include "kit/kit.h"
#include "league/golfer_file.h"

namespace birdmain {

// Everything Birdmain keeps while it runs.
struct Birdmain {
  explicit Birdmain(console::Console& console) : kit(console) {}
  kit::Kit kit;
  league::GolferFile golfers;
};

// Start-up, then the main menu until the user leaves or hands over.
console::Ending Run(console::Console& console);

// The main menu loop, on a program already started.
console::Ending MainMenu(Birdmain& program);

}  // namespace birdmain
