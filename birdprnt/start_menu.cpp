#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "kit/index_report.h"
#include "league/backups.h"
#include "league/leftovers.h"

namespace birdprnt {

using console::Ending;
using console::kEndLine;
using console::kStayOnLine;

namespace {

// Birdprnt names its golfer file when it finds it empty.
kit::IndexMessages StartMessages() {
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
  auto handOver = [&](const char* name) {
    program.golfers.Close();
    return Ending::HandOver(name);
  };
  for (;;) {
    DrawStartMenu(program);
    std::string key = kit.WaitMenuKey();
    if (key == console::keys::Esc || key == "6" || key == "X") {
      program.golfers.Close();
      kit.con.ClearScreen();
      return Ending::Exit();
    }
    if (key == "1" || key == "J") {
      PrintMenu(program);
    } else if (key == "2" || key == "B") {
      BrowseScoreRecords(program);
    } else if (key == "3" || key == "C") {
      return handOver(console::programs::Birdsort);
    } else if (key == "4" || key == "G") {
      return handOver(console::programs::Birdteam);
    } else if (key == "5" || key == "R") {
      return handOver(console::programs::Birdmain);
    } else {
      kit.WrongKey();
    }
  }
}

Ending Run(console::Console& console) {
  Birdprnt program(console);
  kit::Kit& kit = program.kit;
  kit.SetColorScheme();
  console.ClearScreen();
  league::IndexGolfers(kit.con.files(), program.golfers, kit::IndexReport(kit, StartMessages()));
  league::ClearLeftovers(console.files());
  if (auto notice = league::TakeDailyBackup(console.files(), console)) {
    kit.CenterText(16, *notice);
    console.PauseSeconds(2);
  }
  kit.DrawMainFrame();
  return kit::RunMenu(kit, [&] { return PrintStartMenu(program); });
}

}  // namespace birdprnt
