/*
 * Runs the configuration menu. ConfigMenu sets up the screen once, then hands kit::RunMenu a draw
 * routine and a table of keys. Choices 1 to 3 work on the shared Birdteam and ask for a redraw,
 * while Esc ends the program through EndProgram.
 */
#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "kit/menu.h"

namespace birdteam {

using console::kEndLine;

namespace {

void DrawConfigMenu(kit::Kit& kit) {
  console::Console& con = kit.con;
  kit.ShowTitle(" I N I T I A L  C O N F I G  M E N U  ");
  kit.CenterText(5, " Press a Selection (1 - 4 ");
  kit.CenterText(6, " Press <Esc> to quit program ");
  for (int row : {7, 14}) {
    kit.DrawRule(row);
  }
  // Five lines from row 9 end on row 13, just above the rule on row 14; a sixth would run into it.
  const char* const items[] = {
      "1 - Configure league, select league parameters such as name",
      "1 - of League, Number of teams, number of weeks, number of points etc.",
      "2 - Display present league configuration.",
      "3 - Display and/or Print League match schedule.",
      "4 - Return to Main Menu.",
  };
  console::PutLines(con, 9, 7, items);
}

}  // namespace

// Comes back empty when the secretary returns to the main menu; otherwise TeamMainMenu must pass
// the Ending on.
std::optional<console::Ending> ConfigMenu(Birdteam& program) {
  kit::Kit& kit = program.kit;
  using kit::MenuNext;
  kit.con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  // The options clear the screen and redraw the frame before they return.
  return kit::RunMenu(kit, {
      .draw = [&] { DrawConfigMenu(kit); },
      .choices = {
          {{console::keys::Esc}, [&] { return MenuNext::End(EndProgram(program)); }},
          {{"1", "C"}, kit::ThenRedraw([&] { SetupLeague(program); })},
          {{"2"}, kit::ThenRedraw([&] { ShowConfiguration(program); })},
          {{"3"}, kit::ThenRedraw([&] { ShowSchedule(program); })},
          {{"4", "P"}, [] { return MenuNext::Back(); }},
      },
      .otherKey = [&] {
        kit.PressAnyKey("Press 1 - 4");
        return MenuNext::KeepScreen();
      },
  });
}

}  // namespace birdteam
