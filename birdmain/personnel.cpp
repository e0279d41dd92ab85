// The personnel records: one golfer's personal block on screen and on paper,
// the browse through them, and the printed list of every golfer.
#include "birdmain/birdmain.h"
#include "birdmain/golfer_browse.h"
#include "birdmain/screen_text.h"
#include "console/keys.h"
#include "console/printer_lines.h"
#include "league/golfer_rows.h"
#include "kit/question_screen.h"
#include "league/record_bytes.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;
using console::PrintAt;
using console::PrintNext;
using console::PrintNumberNext;
using console::PrintRule;

// Draws whatever golfer the record buffer holds and reads nothing from the file, so the entry has
// to be in the buffer before the call. BrowsePersonnel hands this function to BrowseGolfers as the
// drawing step.
void ShowPersonnel(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const league::GolferRecord& golfer = program.golfers.record;
  kit.SetColorScheme();
  kit.ClearWorkArea();
  BlanksAt(con, 19, 2, 77);
  BlanksAt(con, 4, 3, 75);
  PutAt(con, 4, 3, "Last Name: " + UpperText(golfer.LastName));
  PutAt(con, 4, 35, "First Name: " + UpperText(golfer.FirstName));
  // From here to the count the pieces share one line: each kStayOnLine leaves the cursor where the
  // next piece goes on, and kEndLine on the count closes it.
  PutAt(con, 4, 61, "Record #:", kStayOnLine);
  con.PutNumber(program.golfers.CurrentEntry, kStayOnLine);
  con.PutText("of", kStayOnLine);
  con.PutNumber(program.golfers.Count, kEndLine);
  PutAt(con, 5, 3, "Street Address: " + golfer.StreetAddress);
  PutAt(con, 5, 60, "Phone: " + golfer.Phone);
  PutAt(con, 6, 3, "City, State, Zip: " + golfer.CityStateZip);
  kit.DrawRule(8);
}


namespace {

constexpr int kRuleLength = 78;

// Takes the row and the count rather than the program, so the single print and the full list share
// one layout. Each block opens and closes with a rule of its own, so in the list two '=' rules
// stand between neighbouring golfers.
void PrintGolferBlock(console::Console& con, const league::GolferRow& row, int golferCount) {
  const league::GolferRecord& golfer = row.Golfer;
  namespace w = league::golfer_width;
  PrintRule(con, 1, kRuleLength, '=');
  PrintAt(con, 1, "Last Name: ");
  PrintNext(con, league::Fit(UpperText(golfer.LastName), w::LastName));
  PrintNext(con, "First Name: ");
  PrintNext(con, league::Fit(UpperText(golfer.FirstName), w::FirstName));
  PrintNext(con, "Record #:");
  PrintNumberNext(con, row.Position);
  PrintNext(con, "of");
  PrintNumberNext(con, golferCount, kEndLine);
  PrintAt(con, 1, "Street Address: ");
  PrintNext(con, league::Fit(golfer.StreetAddress, w::StreetAddress));
  PrintNext(con, "Phone: ");
  PrintNext(con, golfer.Phone, kEndLine);
  PrintAt(con, 1, "City, State, Zip: ");
  PrintNext(con, golfer.CityStateZip, kEndLine);
  PrintRule(con, 1, kRuleLength, '=');
}

// The golfer in the buffer as a row; the personal block reckons on no course.
league::GolferRow PersonnelRow(const Birdmain& program, int position) {
  // The position is only a number to print; the data comes from the buffer. The caller must pass
  // the position of the entry that was read last, or the block shows one golfer under another's
  // record number.
  return league::GolferRowOf(position, program.golfers.record, program.handicaps, {});
}

}  // namespace

// Each key handler returns Stay, so the browse remains open after a deletion too, where the score
// browse asks for a golfer again.
void BrowsePersonnel(Birdmain& program) {
  const char* const title = " B R O W S E  P E R S O N N E L  D A T A ";
  // Deleting and printing draw screens of their own, and the golfer loop
  // does not redraw the header: put the frame and this browse's title back.
  auto backToBrowse = [&] {
    program.kit.DrawMainFrame();
    program.kit.ShowTitle(title);
  };
  BrowseGolfers(program, title, ShowPersonnel,
                {" <PgUp> = Previous Record, <PgDn> = Next Record.",
                 " <P>rint a Record or Records, <D> = Mark a record for deletion.",
                 " <E>dit a Record, <Esc> = go to MAIN MENU."},
                {
                    {"D", [&] { DeleteGolfer(program); backToBrowse(); return kit::BrowseNext::Stay; }},
                    {"E", [&] { EditGolfer(program, EditMode::Edit); return kit::BrowseNext::Stay; }},
                    {"P", [&] { PrintGolfers(program); backToBrowse(); return kit::BrowseNext::Stay; }},
                });
}

void PrintGolfers(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle("P R I N T  A  R E C O R D  O R  R E C O R D S");
  PutAt(con, 5, 3, "Press <S> to print the selected record");
  const console::Answer choice =
      kit::AskInPlace(kit, 6, 3, "Press <A> to print all records in file. ", console::AskKind::Text);
  // Every other answer prints the selected record; Esc is the way out.
  if (choice.Escaped()) return;
  // Upper-casing lets a typed "a" choose the list as well. An empty answer becomes "" and so falls
  // through to the selected record.
  if (UpperText(choice.TextOr("")) == "A") {
    PrintGolferList(program);
    return;
  }
  PutAt(con, 4, 3, "Make sure that printer power is on and Lprinter is ON LINE!!");
  // No key is awaited before this print, so the pause is the user's time to read the message and
  // ready the printer.
  con.PauseSeconds(2);
  // Prints straight from the buffer without reading the entry again, so CurrentEntry and the
  // buffer must still belong to the same golfer.
  PrintGolferBlock(con, PersonnelRow(program, program.golfers.CurrentEntry), program.golfers.Count);
}

// Runs in two parts: questions that can still be left with Esc, then the printing. The printing
// reads every entry through the one record buffer, so the golfer who was in it before is gone
// afterwards.
void PrintGolferList(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::GolferFile& golfers = program.golfers;
  kit.SetColorScheme();
  con.ClearScreen();
  kit.ClearWorkArea();
  kit.DrawMainFrame();
  kit.ShowTitle("  P R I N T  E N T I R E  L I S T  ");
  kit.CenterText(4, "Press <Enter> to print a list of all records");
  kit.CenterText(5, "Press <Esc> to return to Main Menu");
  // The screen offers Esc to return: at either question too, nothing is printed.
  const console::Answer group = kit::AskInPlace(kit, 7, 7, "Input Name of your golf group:", console::AskKind::Text);
  if (group.Escaped()) return;
  const console::Answer listDate =
      kit::AskInPlace(kit, 8, 7, "Enter Date to be put on list.", console::AskKind::Text);
  // The order matters: Esc at the date returns at once, while an accepted date waits for one more
  // key, the <Enter> or <Esc> offered at the top of the screen.
  if (listDate.Escaped() || kit.WaitKeyShowClock() == console::keys::Esc) return;
  PutAt(con, 9, 3, "Put paper in printer on first line below perforation.");
  PutAt(con, 10, 3, "Make sure that printer power is on and that printer is ON LINE!!");
  PutAt(con, 11, 3, " Press <CR> to begin printing.");
  // The key itself is not looked at; whichever is pressed, the printing begins.
  kit.WaitKeyShowClock();
  kit.ClearWorkArea();

  PrintRule(con, 1, kRuleLength, '=');
  PrintAt(con, 20, " * * * " + UpperText(group.TextOr("")) + " * * * ", kEndLine);
  PrintRule(con, 1, kRuleLength, '-');
  PrintAt(con, 1, " LIST DATE :" + listDate.TextOr(""), kEndLine);
  // An entry that cannot be read prints no block and the list goes on. Numbers are not closed up:
  // with 12 entries and the fifth unreadable, "4 of 12" is followed by "6 of 12".
  for (int i = 1; i <= golfers.Count; ++i) {
    golfers.CurrentEntry = i;
    // The entry's own record: an old file may hold two golfers under one key.
    if (golfers.ReadEntry(i)) PrintGolferBlock(con, PersonnelRow(program, i), golfers.Count);
  }
  // Leaves the position one past the last entry: 13 after 12 golfers, 1 when the file is empty.
  golfers.CurrentEntry = golfers.Count + 1;
  PrintRule(con, 1, kRuleLength, '=');
}

}  // namespace birdmain
