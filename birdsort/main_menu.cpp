#include "birdsort/birdsort.h"
#include "console/keys.h"
#include "league/backups.h"
#include "league/leftovers.h"

namespace birdsort {

using console::Ending;
using console::kEndLine;
using console::kStayOnLine;

namespace {

void DrawMenu(Birdsort& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle("     G O L F   H A N D I C A P     ");
  kit.PutRecordCount(4, 20, program.GolferCount, "records in the file");
  kit.CenterText(6, "Enter a Selection (1 - 6), or press <Esc> to quit");
  con.MoveCursor(7, 2);
  con.PutText(std::string(77, '='), kEndLine);
  const char* const items[] = {
      "1 - <P>rint A list of All Handicaps in Ascending order",
      "2 - <M>ake a list by Handicap by flight.(up to 5 flights)",
      "3 - <B>rowse a list of records sorted by Handicap.",
      "4 - <G>o back to Main Program Module.(Birdmain)",
      "5 - <E>xit Program.",
  };
  console::PutLines(con, 9, 12, items);
}

}  // namespace

Ending HandicapSortMenu(Birdsort& program) {
  kit::Kit& kit = program.kit;
  for (;;) {
    DrawMenu(program);
    std::string key = kit.WaitMenuKey();
    if (key == "1" || key == "P") {
      PrintAllHandicaps(program);
    } else if (key == "2" || key == "M") {
      PrintFlights(program);
    } else if (key == "3" || key == "B") {
      BrowseByHandicap(program);
    } else if (key == "4" || key == "G") {
      program.file.Close();
      return Ending::HandOver(console::programs::Birdmain);
    } else if (key == "5" || key == "E" || key == console::keys::Esc) {
      program.file.Close();
      kit.con.ClearScreen();
      return Ending::Exit();
    } else {
      kit.WrongKey();
    }
  }
}

Ending Run(console::Console& console) {
  Birdsort program(console);
  kit::Kit& kit = program.kit;
  kit.SetColorScheme();
  console.ClearScreen();
  kit.DrawBannerBox(10, 20, 14, 61);
  kit.CenterText(12, " Welcome to Golf Handicap ");
  BuildHandicapOrder(program);
  league::ClearLeftovers(console.files());
  if (auto notice = league::TakeDailyBackup(console.files(), console)) kit.CenterText(16, *notice);
  console.PauseSeconds(2);
  kit.DrawMainFrame();
  return kit::RunMenu(kit, [&] { return HandicapSortMenu(program); });
}

}  // namespace birdsort
