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
    if (golfers.FindGolferByPrefix(answer)) {
      golfers.CurrentEntry = golfers.FoundEntry();
      return true;
    }
    if (answer == "1") {
      golfers.CurrentEntry = 1;
      if (golfers.GolferCount > 0) golfers.FindGolfer(league::TrimRight(golfers.index[1].Key));
      return true;
    }
    kit.PressAnyKey(texts::KeyNameNotFound);
  }
}

bool ReadCurrentGolfer(Birdmain& program) {
  league::GolferFile& golfers = program.golfers;
  if (golfers.CurrentEntry < 1 || golfers.CurrentEntry > golfers.GolferCount) return false;
  return golfers.FindGolfer(league::TrimRight(golfers.index[golfers.CurrentEntry].Key));
}

void WrapCurrentEntry(league::GolferFile& golfers) {
  if (golfers.CurrentEntry > golfers.GolferCount) golfers.CurrentEntry = 1;
  if (golfers.CurrentEntry < 1) golfers.CurrentEntry = golfers.GolferCount;
}

void BrowseGolfers(Birdmain& program, std::string_view title, void (*show)(Birdmain&),
                   const std::array<const char*, 3>& help,
                   const std::function<bool(const std::string& key)>& screenKeys) {
  kit::Kit& kit = program.kit;
  league::GolferFile& golfers = program.golfers;
  while (AskForGolfer(program, title)) {
    for (bool browsing = true; browsing;) {
      if (golfers.GolferCount == 0) return;
      if (ReadCurrentGolfer(program)) show(program);
      for (int line = 0; line < 3; ++line) kit.CenterText(21 + line, help[std::size_t(line)]);
      std::string key = kit.WaitMenuKey();
      if (key == console::keys::Esc) return;
      if (key == console::keys::PgDn) {
        kit.ClearWorkArea();
        ++golfers.CurrentEntry;
      } else if (key == console::keys::PgUp) {
        kit.ClearWorkArea();
        --golfers.CurrentEntry;
      } else {
        browsing = screenKeys(key);
      }
      WrapCurrentEntry(golfers);
    }
  }
}

}  // namespace birdmain
