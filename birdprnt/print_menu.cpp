/*
 * Runs the print menu, from which lists, cards and typed schedules for the whole league are
 * started. PrintMenu sets up the frame and colors, then leaves key handling to kit::RunMenu, which
 * draws through DrawPrintMenu. A choice calls its printing function with the shared program and
 * the menu is drawn again afterwards; Esc or 7 goes back to the caller.
 */
#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "kit/menu.h"

namespace birdprnt {

using console::kEndLine;

namespace {

void DrawPrintMenu(kit::Kit& kit) {
  console::Console& con = kit.con;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle("   G O L F  P R I N T  M E N U   ");
  kit.CenterText(4, "Enter a Selection (1 - 6) or press <Esc> to quit");
  const char* const items[] = {
      "1 - Print a list of score data on all players.",
      "2 - Print Home Course Handicap Cards on all players.",
      "3 - Print Away Course Handicap Cards on all players.",
      "4 - Type your own schedule for 1st Tee only starts.",
      "5 - Type your own schedule for starts on 1st Tee and 10th Tee.",
      "6 - Type your own schedule for shotgun starts.",
      "7 - Exit to Main Menu.",
  };
  console::PutLines(con, 5, 10, items);
  kit.DrawRule(12);
  con.MoveCursor(14, 10);
  con.PutText("To print individual data records or handicap cards", kEndLine);
  con.MoveCursor(15, 10);
  con.PutText("select from the Browse option in the main menu.", kEndLine);
}

}  // namespace

void PrintMenu(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  kit.con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  // Wraps a printing function as a menu action. The function pointer is captured by value because
  // the inner lambda is used after this call has returned and its parameter is gone.
  auto print = [&](void (*printout)(Birdprnt&)) {
    return kit::ThenRedraw([&program, printout] { printout(program); });
  };
  kit::RunMenu(kit, {
      .draw = [&] { DrawPrintMenu(kit); },
      .choices = {
          {{console::keys::Esc, "7"}, [] { return kit::MenuNext::Back(); }},
          {{"1"}, print(PrintScoreList)},
          {{"2"}, print(PrintHomeCards)},
          {{"3"}, print(PrintAwayCards)},
          {{"4"}, print(PrintFirstTeeSchedule)},
          {{"5"}, print(PrintTwoTeeSchedule)},
          {{"6", "C"}, print(PrintShotgunSchedule)},
      },
  });
}

}  // namespace birdprnt
