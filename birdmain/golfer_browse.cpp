/*
 * Finds a golfer by the start of the KeyName and lets the user page on from there. AskForGolfer
 * leaves its result in CurrentEntry, which the browse then reads for each golfer it shows. The two
 * alternate until the prompt is left empty or escaped, or the browse itself says to leave.
 */
#include "birdmain/golfer_browse.h"

#include "birdmain/screen_text.h"
#include "console/keys.h"
#include "league/record_bytes.h"

namespace birdmain {

bool AskForGolfer(Birdmain& program, std::string_view title) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::GolferFile& golfers = program.golfers;
  for (;;) {
    kit.SetColorScheme();
    kit.ClearWorkArea();
    kit.ShowTitle(title);
    kit.CenterText(4, "Enter the first characters of Key Name or enter 1 for first record");
    kit.CenterText(5, "Press Carriage Return to Exit this subroutine.");
    con.MoveCursor(7, 7);
    const console::Answer typed =
        con.AskLine("         Key Name: ", console::AskKind::Text, {.wholeLine = true});
    // Esc leaves like the empty line the screen asks for; it is no key to look for.
    if (typed.Escaped()) return false;
    std::string answer = UpperText(typed.TextOr(""));
    if (answer.empty()) return false;
    // The prefix search comes first, so a KeyName that begins with 1 wins over the first-record
    // shortcut below.
    if (golfers.FindByPrefix(answer)) {
      golfers.CurrentEntry = golfers.FoundEntry;
      return true;
    }
    if (answer == "1") {
      golfers.CurrentEntry = 1;
      golfers.ReadEntry(1);
      return true;
    }
    kit.PressAnyKey(texts::KeyNameNotFound);
  }
}

void BrowseGolfers(Birdmain& program, std::string_view title, void (*show)(Birdmain&),
                   const std::array<const char*, 3>& help,
                   std::vector<std::pair<std::string, std::function<kit::BrowseNext()>>> keys) {
  kit::Kit& kit = program.kit;
  league::GolferFile& golfers = program.golfers;
  // Built once and used again for each golfer asked for; show looks up CurrentEntry afresh on
  // every call.
  kit::Browse browse{
      .position = golfers.CurrentEntry,
      .count = [&] { return golfers.Count; },
      .show =
          [&] {
            // When the entry cannot be read, only the help lines are drawn.
            if (golfers.ReadEntry(golfers.CurrentEntry)) show(program);
            for (int line = 0; line < 3; ++line) kit.CenterText(21 + line, help[std::size_t(line)]);
          },
      .keys = std::move(keys),
  };
  while (AskForGolfer(program, title))
    if (kit::RunBrowse(kit, browse) == kit::BrowseNext::Leave) return;
}

}  // namespace birdmain
