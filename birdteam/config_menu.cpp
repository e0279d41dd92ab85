#include "birdteam/birdteam.h"
#include "console/keys.h"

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

bool ConfigMenu(Birdteam& program) {
  kit::Kit& kit = program.kit;
  kit.con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  for (;;) {
    // The options clear the screen and redraw the frame before they return.
    DrawConfigMenu(kit);
    for (bool redraw = false; !redraw;) {
      std::string key = kit.WaitMenuKey();
      redraw = true;
      if (key == console::keys::Esc) {
        return true;
      } else if (key == "1" || key == "C") {
        SetupLeague(program);
      } else if (key == "2") {
        ShowConfiguration(program);
      } else if (key == "3") {
        ShowSchedule(program);
      } else if (key == "4" || key == "P") {
        return false;
      } else {
        kit.PressAnyKey("Press 1 - 4");
        redraw = false;
      }
    }
  }
}

}  // namespace birdteam
