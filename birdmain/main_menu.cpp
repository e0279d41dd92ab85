#include "birdmain/birdmain.h"
#include "birdmain/screen_text.h"
#include "console/failure.h"
#include "console/keys.h"
#include "kit/index_report.h"
#include "league/course_ratings.h"
#include "league/backups.h"
#include "league/leftovers.h"

namespace birdmain {

using console::Ending;
using console::kEndLine;
using console::kStayOnLine;

namespace {

void DrawMainMenu(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle(" C A D D O R A ");
  kit.PutRecordCount(4, 20, program.golfers.Count, "records in the file");
  kit.CenterText(5, "Enter a Selection (1 - 8)  or <Letter> of selection");
  kit.CenterText(6, "Or press <Esc> to quit");
  kit.DrawRule(7);
  const char* const items[] = {
      "1 - Set and View HOME and AWAY Course parameters.",
      "2 - <P>ut a new golfer into data record.",
      "3 - <B>rowse, Delete, Correct or Add Golf Scores.",
      "4 - <V)iew, Edit, Print or Delete Personnel and Data records.",
      "5 - <J>ump to print menu.(Birdprnt)",
      "6 - <C>all Sort Handicap Routines.(Birdsort)",
      "7 - <G>o to Team Data Module.(Birdteam)",
      "8 - <X>it Program.",
  };
  console::PutLines(con, 8, 7, items);
  con.MoveCursor(16, 2);
  con.PutText(std::string(78, ' '), kEndLine);
  con.MoveCursor(17, 7);
  con.PutText("Execute Option #1 on initial entry of data into program or change in ", kEndLine);
  con.MoveCursor(18, 7);
  con.PutText("home or away course. This is essential to establish proper handicaps.", kEndLine);
}

// A golfer and scores take the course handicaps from both course files: when
// one is missing, say so before anything is typed.
bool CourseFilesReady(kit::Kit& kit) {
  const console::Files& files = kit.con.files();
  if (files.Exists(league::kHomeCourseFileName) && files.Exists(league::kCurrentAwayCourseFileName))
    return true;
  kit.PressAnyKey(texts::SetCoursesFirst);
  return false;
}

}  // namespace

bool FolderTakesWrites(Birdmain& program) {
  if (!program.golfers.file.IsReadOnly()) return true;
  program.kit.PressAnyKey(console::ReadOnlyFolder().what());
  return false;
}

Ending MainMenu(Birdmain& program) {
  kit::Kit& kit = program.kit;
  for (;;) {
    DrawMainMenu(program);
    std::string key = kit.WaitMenuKey();
    if (key == console::keys::Esc) {
      program.golfers.Close();
      kit.con.ClearScreen();
      return Ending::Exit();
    }
    if (key == "1" || key == "S") {
      if (auto ending = HomeCourseMenu(program)) return *ending;
    } else if (key == "2" || key == "P") {
      if (CourseFilesReady(kit) && FolderTakesWrites(program)) EditGolfer(program, EditMode::Add);
    } else if (key == "3" || key == "B" || key == "E") {
      if (CourseFilesReady(kit)) BrowseScores(program);
    } else if (key == "4" || key == "V") {
      BrowsePersonnel(program);
    } else if (key == "5" || key == "J") {
      program.golfers.Close();
      return Ending::HandOver(console::programs::Birdprnt);
    } else if (key == "6" || key == "C") {
      program.golfers.Close();
      return Ending::HandOver(console::programs::Birdsort);
    } else if (key == "7" || key == "G") {
      program.golfers.Close();
      return Ending::HandOver(console::programs::Birdteam);
    } else if (key == "8" || key == "X") {
      program.golfers.Close();
      kit.con.ClearScreen();
      return Ending::Exit();
    } else {
      kit.WrongKey();
    }
  }
}

Ending Run(console::Console& console) {
  Birdmain program(console);
  kit::Kit& kit = program.kit;
  kit.SetColorScheme();
  console.ClearScreen();
  kit.DrawBannerBox(10, 20, 14, 61);
  kit.CenterText(12, "Welcome to Caddora");
  league::IndexGolfers(console.files(), program.golfers, kit::IndexReport(kit));
  league::ClearLeftovers(console.files());
  if (auto notice = league::TakeDailyBackup(console.files(), console)) kit.CenterText(16, *notice);
  console.PauseSeconds(1);
  return kit::RunMenu(kit, [&] { return MainMenu(program); });
}

}  // namespace birdmain
