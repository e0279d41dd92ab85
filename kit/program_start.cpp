#include "kit/program_start.h"

#include <algorithm>

#include "console/failure.h"

namespace kit {

namespace {
constexpr int kNoticeRow = 16;  // below the banner box, above the index messages
constexpr double kNoticeSeconds = 2;
}  // namespace

console::Ending StartProgram(Kit& kit, const ProgramStart& start) {
  console::Console& con = kit.con;
  kit.SetColorScheme();
  con.ClearScreen();
  if (!start.welcome.empty()) {
    kit.DrawBannerBox(10, 20, 14, 61);
    kit.CenterText(12, start.welcome);
  }
  if (start.pauseFirst) con.PauseSeconds(start.pauseSeconds);
  const std::optional<std::string> notice = start.leagueStart(con, start.openFiles);
  if (notice) {
    // Long enough to be read, even where the start has no pause of its own.
    kit.CenterText(kNoticeRow, *notice);
    con.PauseSeconds(std::max(start.pauseFirst ? 0.0 : start.pauseSeconds, kNoticeSeconds));
  } else if (!start.pauseFirst) {
    con.PauseSeconds(start.pauseSeconds);
  }
  for (;;) {
    try {
      return start.menu();
    } catch (const console::ReadOnlyFolder& refused) {
      kit.PressAnyKey(refused.what());
    }
  }
}

}  // namespace kit
