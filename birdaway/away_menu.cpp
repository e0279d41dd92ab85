/*
 * Puts up the away course menu and turns each key into a visit to a form or an end of the program.
 * Run builds the one Birdaway whose kit and course buffer the forms share, and its start-up
 * callbacks index the course file and enter the menu. Choices 1 to 3 come back to a redrawn menu;
 * Esc, 4 and 5 close the course file and end it.
 */
#include "birdaway/birdaway.h"
#include "console/keys.h"
#include "kit/menu.h"
#include "kit/program_start.h"
#include "league/program_start.h"

namespace birdaway {

using console::Ending;
using console::kEndLine;

namespace {

void DrawMenu(Birdaway& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.ClearWorkArea();
  // Each visit to a form from the menu starts in insert mode.
  kit.InsertMode = true;
  kit.DrawMainFrame();
  kit.ShowTitle(" A W A Y  C O U R S E  S T A T S  M E N U  ");
  kit.CenterText(4, "Enter a Selection (1 - 5) or press <Esc> to quit program");
  const char* const about[] = {
      "Option #1 set up parameters for up to 24 AWAY courses.",
      "Options #2 displays and selects AWAY courses for handicapping purposes.",
      "Option #3 selects an AWAY course and permits editing of parameters.",
      "Option #4 returns control to Main handicap module.",
      "Option #5 exits to operating system.",
  };
  const char* const items[] = {
      "1 - Set AWAY Course parameters.",
      "2 - View AWAY Course parameters and/or select AWAY course.",
      "3 - Edit AWAY Course parameters.",
      "4 - Go to Main Program Module.(Birdmain)",
      "5 - Exit Program.",
  };
  // The rule on row 5 has its texts from row 6 and the one on row 11 from row 12, so five lines
  // just fill the gap between the rules. The array reference takes exactly five texts; a list of
  // another length does not compile.
  auto lines = [&](int ruleRow, const char* const (&texts)[5]) {
    kit.DrawRule(ruleRow);
    console::PutLines(con, ruleRow + 1, 7, texts);
  };
  lines(5, about);
  lines(11, items);
}

}  // namespace

Ending AwayCourseMenu(Birdaway& program) {
  kit::Kit& kit = program.kit;
  // Both ways out, the exit and the hand-over to Birdmain, go through here so that the course file
  // is closed before the menu ends.
  auto leave = [&](Ending ending) {
    program.courses.Close();
    return kit::MenuNext::End(std::move(ending));
  };
  return kit::RunMenu(kit, {
      .draw = [&] { DrawMenu(program); },
      .choices = {
          {{console::keys::Esc, "5"}, [&] { return leave(Ending::Exit()); }},
          {{"1"}, kit::ThenRedraw([&] { EditAwayCourse(program, FormMode::Add); })},
          {{"2"}, kit::ThenRedraw([&] { ViewSelectAwayCourse(program); })},
          {{"3"}, kit::ThenRedraw([&] { BrowseAwayCourses(program); })},
          {{"4"}, [&] { return leave(Ending::HandOver(console::programs::Birdmain)); }},
      },
      // A key of no choice shows the menu again on a cleared screen.
      .otherKey = kit::ThenRedraw([&] { kit.con.ClearScreen(); }),
  }).value();
}

Ending Run(console::Console& console) {
  Birdaway program(console);
  kit::Kit& kit = program.kit;
  return kit::StartProgram(kit, {
      .welcome = " Welcome to Away Course Data Base",
      .openFiles = [&] { league::IndexAwayCourses(console.files(), program.courses, kit::IndexReport(kit, CourseIndexMessages)); },
      .leagueStart = league::StartOfProgram,
      .pauseSeconds = 1,
      .pauseFirst = true,
      .menu = [&] { return AwayCourseMenu(program); },
  });
}

}  // namespace birdaway
