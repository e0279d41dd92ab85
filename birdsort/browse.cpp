// Paging through the golfers from the lowest handicap to the highest.
#include "birdsort/birdsort.h"
#include "birdsort/printed_list.h"
#include "console/keys.h"
#include "kit/browse.h"

namespace birdsort {

using console::kEndLine;
using console::kStayOnLine;

void ShowGolferHandicap(Birdsort& program, const league::HandicapRow& golfer) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  kit.ClearWorkArea();
  con.MoveCursor(4, 7);
  con.PutText(std::string(65, ' '), kEndLine);
  con.MoveCursor(7, 7);
  con.PutText("(1) Handicap: " + HandicapText(golfer), kEndLine);
  con.MoveCursor(9, 7);
  con.PutText("(2) Last Name: " + golfer.LastName, kEndLine);
  con.MoveCursor(11, 7);
  con.PutText("(3) First Name: " + golfer.FirstName, kEndLine);
}

void BrowseByHandicap(Birdsort& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const kit::Browse browse{
      .position = program.CurrentPosition,
      .count = [&] { return program.GolferCount; },
      .show =
          [&] {
            if (FindHandicap(program, program.CurrentPosition))
              ShowGolferHandicap(program, program.HandicapOrder[std::size_t(program.CurrentPosition - 1)]);
            con.MoveCursor(4, 3);
            con.PutText(std::string(75, ' '), kEndLine);
            con.MoveCursor(4, 7);
            con.PutText("    Record Number:", kStayOnLine);
            // The position in handicap order, not the record's place in the file.
            con.PutNumber(program.CurrentPosition, kStayOnLine);
            con.PutText("of", kStayOnLine);
            con.PutNumber(program.GolferCount, kEndLine);
            kit.CenterText(21, " Press <PgUp> for Previous record, <PgDn> for Next record. ");
            kit.CenterText(22, " Press <Esc> to exit to MAIN MENU.");
          },
      .keys = {},  // paging and Esc only
  };
  kit.SetColorScheme();
  // Any key but the browse's own starts it again at position 1.
  do {
    kit.ClearWorkArea();
    kit.ShowTitle("   B R O W S E  S O R T  R E C O R D S   ");
    kit.ClearWorkArea();
    program.CurrentPosition = 1;
  } while (kit::RunBrowse(kit, browse) != kit::BrowseNext::Leave);
}

}  // namespace birdsort
