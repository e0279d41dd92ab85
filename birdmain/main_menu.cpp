/*
 * Starts the program and runs its main menu until the user quits or another program takes over.
 * Run builds one Birdmain, which the menu and its screens share, and gives StartProgram the steps
 * to carry out. The golfers are indexed before the history is compared with them. Choices that
 * leave from this menu close the golfer file before their Ending is returned, while the others
 * come back to a redrawn menu.
 */
#include "birdmain/birdmain.h"
#include "birdmain/screen_text.h"
#include "console/failure.h"
#include "console/keys.h"
#include "kit/index_report.h"
#include "kit/menu.h"
#include "kit/program_start.h"
#include "league/course_ratings.h"
#include "league/program_start.h"

namespace birdmain {

using console::Ending;
using console::kEndLine;
using console::kStayOnLine;

namespace {

// The count is taken from golfers.Count at each drawing, so a redraw after a choice shows the
// current number.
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
  // Only the presence of the two files is tested, not what they hold.
  const console::Files& files = kit.con.files();
  if (files.Exists(league::kHomeCourseFileName) && files.Exists(league::kCurrentAwayCourseFileName))
    return true;
  kit.PressAnyKey(texts::SetCoursesFirst);
  return false;
}

// A change cut short between the golfer file and the history is finished in
// the history; a folder that cannot take it now is left for the next start.
void BringHistoryLevel(Birdmain& program) {
  // Only console::Failure is swallowed, so that a history that cannot be written does not stop the
  // program from starting; other exceptions pass through.
  try {
    program.history.AgreeWith(program.golfers, league::DateOf(program.kit.con));
  } catch (const console::Failure&) {
  }
}

}  // namespace

// Shows the text of the ReadOnlyFolder failure without throwing it, so the user returns to the
// menu instead of leaving the program.
bool FolderTakesWrites(Birdmain& program) {
  if (!program.golfers.file.IsReadOnly()) return true;
  program.kit.PressAnyKey(console::ReadOnlyFolder().what());
  return false;
}

Ending MainMenu(Birdmain& program) {
  kit::Kit& kit = program.kit;
  // The one way out for choices that end this menu, so none of them can forget to close the golfer
  // file.
  auto leave = [&](Ending ending) {
    program.golfers.Close();
    return kit::MenuNext::End(std::move(ending));
  };
  return kit::RunMenu(kit, {
      .draw = [&] { DrawMainMenu(program); },
      .choices = {
          {{"1", "S"}, [&] {
             // An Ending means the home course menu has already closed the golfer file for a
             // hand-over, so it is passed on without going through leave.
             if (auto ending = HomeCourseMenu(program)) return kit::MenuNext::End(*ending);
             return kit::MenuNext::Redraw();
           }},
          {{"2", "P"}, kit::ThenRedraw([&] {
             // The checks run from left to right and stop at the first that fails, so at most one
             // message appears and nothing is typed in vain.
             if (CourseFilesReady(kit) && FolderTakesWrites(program)) EditGolfer(program, EditMode::Add);
           })},
          {{"3", "B", "E"}, kit::ThenRedraw([&] { if (CourseFilesReady(kit)) BrowseScores(program); })},
          {{"4", "V"}, kit::ThenRedraw([&] { BrowsePersonnel(program); })},
          {{"5", "J"}, [&] { return leave(Ending::HandOver(console::programs::Birdprnt)); }},
          {{"6", "C"}, [&] { return leave(Ending::HandOver(console::programs::Birdsort)); }},
          {{"7", "G"}, [&] { return leave(Ending::HandOver(console::programs::Birdteam)); }},
          {{"8", "X", console::keys::Esc}, [&] {
             kit::MenuNext next = leave(Ending::Exit());
             kit.con.ClearScreen();
             return next;
           }},
      },
  }).value();
}

Ending Run(console::Console& console) {
  // Lives until StartProgram returns, which the callbacks below rely on, as they hold it by
  // reference.
  Birdmain program(console);
  kit::Kit& kit = program.kit;
  return kit::StartProgram(kit, {
      .welcome = "Welcome to Caddora",
      .openFiles =
          [&] {
            // Indexing has to come first, because BringHistoryLevel compares the history with the
            // golfers loaded here.
            league::IndexGolfers(console.files(), program.golfers, kit::IndexReport(kit));
            BringHistoryLevel(program);
          },
      .leagueStart = league::StartOfProgram,
      .pauseSeconds = 1,
      .menu = [&] { return MainMenu(program); },
  });
}

}  // namespace birdmain
