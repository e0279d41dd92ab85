/*
 * Builds the program's state, starts it up and runs its menu. Run keeps one Birdsort object on its
 * stack, and the start-up and menu callbacks all work on it by reference, so it has to outlive
 * StartProgram. The handicap order must be built before the menu runs, because the menu shows the
 * golfer count and its choices read that order. A choice either runs a screen and redraws the
 * menu, or closes the golfer file and yields the Ending that Run returns.
 */
#include "birdsort/birdsort.h"
#include "console/keys.h"
#include "kit/menu.h"
#include "kit/program_start.h"
#include "league/program_start.h"

namespace birdsort {

using console::Ending;
using console::kEndLine;
using console::kStayOnLine;

namespace {

void DrawMenu(Birdsort& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle("     G O L F   H A N D I C A P     ");
  kit.PutRecordCount(4, 20, program.GolferCount, "records in the file");
  kit.CenterText(6, "Enter a Selection (1 - 6), or press <Esc> to quit");
  con.MoveCursor(7, 2);
  con.PutText(std::string(77, '='), kEndLine);
  const char* const items[] = {
      "1 - <P>rint A list of All Handicaps in Ascending order",
      "2 - <M>ake a list by Handicap by flight.(up to 5 flights)",
      "3 - <B>rowse a list of records sorted by Handicap.",
      "4 - <G>o back to Main Program Module.(Birdmain)",
      "5 - <E>xit Program.",
  };
  console::PutLines(con, 9, 12, items);
}

}  // namespace

Ending HandicapSortMenu(Birdsort& program) {
  kit::Kit& kit = program.kit;
  // Both ways out pass through here, so the golfer file is closed before the menu loop gets its
  // Ending.
  auto leave = [&](Ending ending) {
    program.file.Close();
    return kit::MenuNext::End(std::move(ending));
  };
  return kit::RunMenu(kit, {
      .draw = [&] { DrawMenu(program); },
      .choices = {
          {{"1", "P"}, kit::ThenRedraw([&] { PrintAllHandicaps(program); })},
          {{"2", "M"}, kit::ThenRedraw([&] { PrintFlights(program); })},
          {{"3", "B"}, kit::ThenRedraw([&] { BrowseByHandicap(program); })},
          {{"4", "G"}, [&] { return leave(Ending::HandOver(console::programs::Birdmain)); }},
          {{"5", "E", console::keys::Esc}, [&] {
             // The result is held in next so that the file is closed first and the screen cleared
             // after it, before the loop ends.
             kit::MenuNext next = leave(Ending::Exit());
             kit.con.ClearScreen();
             return next;
           }},
      },
  }).value();
}

Ending Run(console::Console& console) {
  Birdsort program(console);
  return kit::StartProgram(program.kit, {
      .welcome = " Welcome to Golf Handicap ",
      .openFiles = [&] { BuildHandicapOrder(program); },
      .leagueStart = league::StartOfProgram,
      .pauseSeconds = 2,
      .menu = [&] { return HandicapSortMenu(program); },
  });
}

}  // namespace birdsort
