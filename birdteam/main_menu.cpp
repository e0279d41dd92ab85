#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "league/backups.h"
#include "league/leftovers.h"

namespace birdteam {

using console::Ending;
using console::kEndLine;

namespace {

void DrawMainMenu(Birdteam& program) {
  kit::Kit& kit = program.kit;
  kit.SetColorScheme();
  kit.ClearWorkArea();
  // Each visit to an entry screen from the menu starts in insert mode.
  kit.InsertMode = true;
  kit.DrawMainFrame();
  kit.ShowTitle("T E A M  D A T A  R E C O R D S  M E N U");
  kit.CenterText(4, "There are" + console::NumberToText(program.teams.Count) + " records in the " +
                        texts::FileLabel + " file");
  kit.CenterText(5, " Press a Selection (1 - 8 or <LETTER> of selection) ");
  kit.CenterText(6, " Press <Esc> to quit ");
  kit.CenterText(7, " On initial installation, execute Option #1 first or error will result.");
  const char* const items[] = {
      "1 - <C>onfigure or Re-configure league, View Schedule.",
      "2 - <A>dd Teams and assign Players to Teams ",
      "3 - <V>iew, Edit, Print, Mark or Unmark a record for deletion.",
      "4 - <P>rint a list of all golf records  ",
      "5 - <U>pdate and Print Standings and Schedule ",
      "6 - <D>elete a Marked Record ",
      "7 - <R>eturn to Main Program.(Birdmain).",
      "8 - <X>it to Operating system.",
  };
  console::PutLines(kit.con, 8, 10, items);
}

Ending EndProgram(Birdteam& program) {
  program.teams.Close();
  program.kit.con.ClearScreen();
  return Ending::Exit();
}

}  // namespace

Ending TeamMainMenu(Birdteam& program) {
  kit::Kit& kit = program.kit;
  auto haveTeams = [&](const std::string& message) {
    if (program.teams.Count > 0) return true;
    kit.PressAnyKey(message);
    return false;
  };
  for (;;) {
    DrawMainMenu(program);
    // A notice leaves the menu on screen for the next key.
    for (bool redraw = false; !redraw;) {
      std::string key = kit.WaitMenuKey();
      redraw = true;
      if (key == console::keys::Esc) {
        return EndProgram(program);
      } else if (key == "1" || key == "C") {
        if (ConfigMenu(program)) return EndProgram(program);
      } else if (key == "2" || key == "A") {
        AddOrEditTeam(program, EntryMode::Add);
      } else if (key == "3" || key == "V") {
        if ((redraw = haveTeams(texts::NoRecords))) BrowseTeams(program);
      } else if (key == "4" || key == "P") {
        if ((redraw = haveTeams(texts::NoRecords))) PrintTeamList(program);
      } else if (key == "5" || key == "U") {
        if ((redraw = haveTeams(texts::NoRecords + " "))) PostMatches(program);
      } else if (key == "6" || key == "D") {
        DeleteMarkedTeams(program);
      } else if (key == "7") {
        program.teams.Close();
        return Ending::HandOver(console::programs::Birdmain);
      } else if (key == "8" || key == "X") {
        return EndProgram(program);
      } else {
        kit.PressAnyKey("Press 1 - 8 or <LETTER> of selection");
        redraw = false;
      }
    }
  }
}

Ending Run(console::Console& console) {
  Birdteam program(console);
  kit::Kit& kit = program.kit;
  kit.SetColorScheme();
  console.ClearScreen();
  kit.DrawBannerBox(10, 20, 14, 61);
  kit.CenterText(12, " Welcome to Caddora ");
  league::IndexTeams(kit.con.files(), program.teams, kit::IndexReport(kit, texts::TeamIndexMessages));
  league::ClearLeftovers(console.files());
  if (auto notice = league::TakeDailyBackup(console.files(), console)) kit.CenterText(16, *notice);
  console.PauseSeconds(2);
  return kit::RunMenu(kit, [&] { return TeamMainMenu(program); });
}

}  // namespace birdteam
