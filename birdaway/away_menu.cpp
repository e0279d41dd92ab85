#include "birdaway/birdaway.h"
#include "console/keys.h"
#include "league/backups.h"
#include "league/leftovers.h"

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
      "4 - Go to Main Parvane Module.(Birdmain)",
      "5 - Exit Program.",
  };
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
  for (;;) {
    DrawMenu(program);
    std::string key = kit.WaitMenuKey();
    if (key == console::keys::Esc || key == "5") {
      program.courses.Close();
      return Ending::Exit();
    }
    if (key == "1") {
      EditAwayCourse(program, FormMode::Add);
    } else if (key == "2") {
      ViewSelectAwayCourse(program);
    } else if (key == "3") {
      BrowseAwayCourses(program);
    } else if (key == "4") {
      program.courses.Close();
      return Ending::HandOver(console::programs::Birdmain);
    } else {
      kit.con.ClearScreen();
    }
  }
}

Ending Run(console::Console& console) {
  Birdaway program(console);
  kit::Kit& kit = program.kit;
  kit.SetColorScheme();
  console.ClearScreen();
  kit.DrawBannerBox(10, 20, 14, 61);
  kit.CenterText(12, " Welcome to Away Course Data Base");
  console.PauseSeconds(1);
  league::IndexAwayCourses(console.files(), program.courses, kit::IndexReport(kit, CourseIndexMessages));
  league::ClearLeftovers(console.files());
  if (auto notice = league::TakeDailyBackup(console.files(), console)) {
    kit.CenterText(16, *notice);
    console.PauseSeconds(2);
  }
  return kit::RunMenu(kit, [&] { return AwayCourseMenu(program); });
}

}  // namespace birdaway
