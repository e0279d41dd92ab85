/*
 * Walks the golfer file for a printing screen and calls back once per golfer.
 */
#include "birdprnt/dialogue.h"

#include "birdprnt/texts.h"
#include "console/keys.h"

namespace birdprnt {

bool PrintForEachGolfer(Birdprnt& program, const std::function<void()>& printGolfer) {
  league::GolferFile& golfers = program.golfers;
  if (golfers.Count == 0) return true;
  // CurrentEntry itself is the counter, so callbacks can use it as a card number; a full run
  // leaves it at Count + 1.
  for (golfers.CurrentEntry = 1; golfers.CurrentEntry <= golfers.Count;
       ++golfers.CurrentEntry) {
    golfers.ReadEntry(golfers.CurrentEntry);
    program.kit.CenterText(14, texts::QuitPrinting);
    if (program.kit.con.PollKey() == console::keys::Esc) return false;
    printGolfer();
  }
  return true;
}

}  // namespace birdprnt
