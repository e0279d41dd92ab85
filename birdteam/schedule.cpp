// The match schedule of the configured number of teams, on the screen.
#include "birdteam/birdteam.h"
#include "league/league_config.h"
#include "league/match_schedule.h"

namespace birdteam {

using console::kEndLine;

void ShowSchedule(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  league::LeagueConfig config = league::ReadLeagueConfig(con.files());
  kit.ShowTitle("S C H E D U L E  F O R  1 6  M A T C H E S");
  std::optional<std::string> name = league::ScheduleFileName(config.NumberOfTeams);
  if (!name) return;
  console::SeqReader schedule = con.files().OpenInput(*name);
  // Each line shown as it is read: a short file fails below the lines before.
  league::EachScheduleRow(schedule, [&](const league::ScheduleRow& row) {
    con.MoveCursor(row.Match + 3, 3);
    con.PutText(row.Text, kEndLine);
  });
  con.MoveCursor(21, 3);
  con.PutText("Press any key to continue.", kEndLine);
  kit.WaitKeyShowClock();
  con.ClearScreen();
  kit.DrawMainFrame();
}

}  // namespace birdteam
