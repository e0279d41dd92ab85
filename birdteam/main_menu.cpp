/*
 * Starts the program and runs its main menu. Run builds the one Birdteam that the screens share,
 * supplies the step that indexes the teams, and leaves the keys to TeamMainMenu. Each choice that
 * leaves the menu closes the team file first and yields an Ending, which travels back through Run.
 */
#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "kit/menu.h"
#include "kit/program_start.h"
#include "league/program_start.h"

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

}  // namespace

// Shared by Esc in both menus and by 8 or X in the main one, so that the team file is closed
// before the Ending goes out.
Ending EndProgram(Birdteam& program) {
  program.teams.Close();
  program.kit.con.ClearScreen();
  return Ending::Exit();
}

Ending TeamMainMenu(Birdteam& program) {
  kit::Kit& kit = program.kit;
  using kit::MenuNext;
  // Without teams a notice says so and the menu stays for the next key.
  auto withTeams = [&](const std::string& message, void (*action)(Birdteam&)) {
    // The message and action are captured by value because they are parameters of withTeams, gone
    // by the time a key is pressed; one message is even a temporary string.
    return [&program, &kit, message, action] {
      // Count is looked at when the key is pressed, not when the table is built, so teams added
      // during this menu are taken into account.
      if (program.teams.Count == 0) {
        kit.PressAnyKey(message);
        return MenuNext::KeepScreen();
      }
      action(program);
      return MenuNext::Redraw();
    };
  };
  auto end = [&] { return MenuNext::End(EndProgram(program)); };
  // No choice here goes Back, which is how ConfigMenu comes out empty, so value() finds an Ending;
  // a Back added to this table would make it throw.
  return kit::RunMenu(kit, {
      .draw = [&] { DrawMainMenu(program); },
      .choices = {
          {{console::keys::Esc}, end},
          {{"1", "C"}, [&] {
             if (auto ending = ConfigMenu(program)) return MenuNext::End(*ending);
             return MenuNext::Redraw();
           }},
          {{"2", "A"}, kit::ThenRedraw([&] { AddOrEditTeam(program, EntryMode::Add); })},
          {{"3", "V"}, withTeams(texts::NoRecords, BrowseTeams)},
          {{"4", "P"}, withTeams(texts::NoRecords, PrintTeamList)},
          {{"5", "U"}, withTeams(texts::NoRecords + " ", PostMatches)},
          {{"6", "D"}, kit::ThenRedraw([&] { DeleteMarkedTeams(program); })},
          {{"7"}, [&] {
             // Closed directly, since EndProgram would return an exit instead of the hand-over to
             // Birdmain.
             program.teams.Close();
             return MenuNext::End(Ending::HandOver(console::programs::Birdmain));
           }},
          {{"8", "X"}, end},
      },
      .otherKey = [&] {
        kit.PressAnyKey("Press 1 - 8 or <LETTER> of selection");
        return MenuNext::KeepScreen();
      },
  }).value();
}

Ending Run(console::Console& console) {
  // Lives in this frame because the lambdas below refer to it for as long as StartProgram runs.
  Birdteam program(console);
  kit::Kit& kit = program.kit;
  return kit::StartProgram(kit, {
      .welcome = " Welcome to Caddora ",
      .openFiles = [&] { league::IndexTeams(kit.con.files(), program.teams, kit::IndexReport(kit, texts::TeamIndexMessages)); },
      .leagueStart = league::StartOfProgram,
      .pauseSeconds = 2,
      .menu = [&] { return TeamMainMenu(program); },
  });
}

}  // namespace birdteam
