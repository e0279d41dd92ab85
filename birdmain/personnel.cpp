// The personnel records: one golfer's personal block on screen and on paper,
// the browse through them, and the printed list of every golfer.
#include "birdmain/birdmain.h"
#include "birdmain/screen_text.h"
#include "console/keys.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;

void ShowPersonnel(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const league::GolferRecord& golfer = program.golfers.record;
  program.FirstNameText = UpperText(golfer.FirstName);
  kit.SetColorScheme();
  kit.ClearWorkArea();
  BlanksAt(con, 19, 2, 77);
  BlanksAt(con, 4, 3, 75);
  PutAt(con, 4, 3, "Last Name: " + UpperText(golfer.LastName));
  PutAt(con, 4, 35, "First Name: " + program.FirstNameText);
  PutAt(con, 4, 61, "Record #:", kStayOnLine);
  con.PutNumber(program.golfers.CurrentEntry, kStayOnLine);
  con.PutText("of", kStayOnLine);
  con.PutNumber(program.golfers.GolferCount, kEndLine);
  PutAt(con, 5, 3, "Street Address: " + golfer.StreetAddress);
  PutAt(con, 5, 60, "Phone: " + golfer.Phone);
  PutAt(con, 6, 3, "City, State, Zip: " + golfer.CityStateZip);
  PutAt(con, 8, 2, std::string(78, '='));
}

}  // namespace birdmain
