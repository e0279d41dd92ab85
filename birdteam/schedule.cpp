#include "birdteam/schedule.h"

#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "league/league_config.h"

namespace birdteam {

using console::kEndLine;

std::optional<std::string> ScheduleFileName(int numberOfTeams) {
  if (numberOfTeams < 4 || numberOfTeams > 16 || numberOfTeams % 2 != 0) return std::nullopt;
  std::string digits = std::to_string(numberOfTeams);
  if (digits.size() < 2) digits = "0" + digits;
  return "B:Sch" + digits + ".seq";
}

void ShowSchedule(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  league::LeagueConfig config = league::ReadLeagueConfig(con.files());
  kit.ShowTitle("S C H E D U L E  F O R  1 6  M A T C H E S");
  std::optional<std::string> name = ScheduleFileName(config.NumberOfTeams);
  if (!name) return;
  console::SeqReader schedule = con.files().OpenInput(*name);
  for (int match = 1; match <= kScheduleMatches; ++match) {
    std::string line = schedule.ReadLine();
    con.MoveCursor(match + 3, 3);
    con.PutText(line, kEndLine);
  }
  con.MoveCursor(21, 3);
  con.PutText("Press any key to continue.", kEndLine);
  kit.WaitKeyShowClock();
  con.ClearScreen();
  kit.DrawMainFrame();
}

}  // namespace birdteam
