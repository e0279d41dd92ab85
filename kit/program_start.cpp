#include "kit/program_start.h"

#include "console/failure.h"

namespace kit {

console::Ending StartProgram(Kit& kit, const ProgramStart& start) {
  console::Console& con = kit.con;
  kit.SetColorScheme();
  con.ClearScreen();
  if (!start.welcome.empty()) {
    kit.DrawBannerBox(10, 20, 14, 61);
    kit.CenterText(12, start.welcome);
  }
  if (start.pauseFirst) con.PauseSeconds(start.pauseSeconds);
  start.leagueStart(con, start.openFiles);
  if (!start.pauseFirst) con.PauseSeconds(start.pauseSeconds);
  for (;;) {
    try {
      return start.menu();
    } catch (const console::ReadOnlyFolder& refused) {
      kit.PressAnyKey(refused.what());
    }
  }
}

}  // namespace kit
