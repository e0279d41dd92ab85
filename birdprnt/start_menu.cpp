/*
 * Starts the program and runs its first menu. Run creates the Birdprnt object, and
 * kit::StartProgram receives the steps to index the golfer file, start the league part and show
 * the menu. The menu either opens a screen and is drawn again afterwards, or ends with an Ending
 * that exits or names the program to go to next. The golfer file stays open while the menu runs
 * and is closed on the way out.
 */
#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "kit/index_report.h"
#include "kit/menu.h"
#include "kit/program_start.h"
#include "league/program_start.h"

namespace birdprnt {

using console::Ending;
using console::kEndLine;
using console::kStayOnLine;

namespace {

// Birdprnt names its golfer file when it finds it empty.
kit::IndexMessages StartMessages() {
  // Only the text for an empty file is replaced; the other messages keep their defaults.
  kit::IndexMessages messages;
  messages.empty = "There are no records in the LeagData.Ran file";
  return messages;
}

void DrawStartMenu(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle(" G O L F  L E A G U E  P R I N T  M E N U  ");
  kit.PutRecordCount(4, 10, program.golfers.Count, "records in the file.");
  kit.CenterText(5, "Enter a Selection (1 - 7) or press <Esc> to quit");
  kit.DrawRule(6);
  const char* const items[] = {
      "1 - <J>ump to Print Menu.",
      "2 - (B>rowse score records, print a Hcap card, print a record.",
      "3 - <C>all Sort by Handicap Routines(Birdsort).",
      "4 - <G>o to Team Data Module(Birdteam).",
      "5 - <R>eturn to Main Module(Birdmain).",
      "6 - <X>it Program.",
  };
  console::PutLines(con, 8, 10, items);
  kit.DrawRule(14);
}

}  // namespace

Ending PrintStartMenu(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  // Every choice that ends the menu goes through here, so the golfer file is closed before an exit
  // or a hand-over. A new way out has to do the same.
  auto leave = [&](Ending ending) {
    program.golfers.Close();
    return kit::MenuNext::End(std::move(ending));
  };
  // No choice here goes Back, so the menu finishes with an Ending and value() has something to
  // return.
  return kit::RunMenu(kit, {
      .draw = [&] { DrawStartMenu(program); },
      .choices = {
          {{console::keys::Esc, "6", "X"}, [&] {
             kit::MenuNext next = leave(Ending::Exit());
             kit.con.ClearScreen();
             return next;
           }},
          {{"1", "J"}, kit::ThenRedraw([&] { PrintMenu(program); })},
          {{"2", "B"}, kit::ThenRedraw([&] { BrowseScoreRecords(program); })},
          {{"3", "C"}, [&] { return leave(Ending::HandOver(console::programs::Birdsort)); }},
          {{"4", "G"}, [&] { return leave(Ending::HandOver(console::programs::Birdteam)); }},
          {{"5", "R"}, [&] { return leave(Ending::HandOver(console::programs::Birdmain)); }},
      },
  }).value();
}

Ending Run(console::Console& console) {
  // The lambdas below hold references to this local object, so it has to live until StartProgram
  // returns.
  Birdprnt program(console);
  kit::Kit& kit = program.kit;
  return kit::StartProgram(kit, {
      .openFiles =
          [&] { league::IndexGolfers(console.files(), program.golfers, kit::IndexReport(kit, StartMessages())); },
      .leagueStart = league::StartOfProgram,
      .menu = [&] { return PrintStartMenu(program); },
  });
}

}  // namespace birdprnt
