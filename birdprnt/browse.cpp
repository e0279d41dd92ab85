/*
 * Shows a golfer's scores on the screen, pages through the golfers and starts the prints for the
 * one shown. BrowseScoreRecords asks for a Key Name, ChoosePosition turns the reply into
 * golfers.CurrentEntry, and kit::RunBrowse works through callbacks that read that entry and draw
 * it with ShowScoreRecord. The position and the single record buffer are shared by all these
 * steps. The drawing and print routines are handed only the program, so the entry must have been
 * read before they run.
 */
#include "birdprnt/birdprnt.h"
#include "birdprnt/dialogue.h"
#include "birdprnt/golfer_values.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "kit/browse.h"
#include "kit/golfer_heading.h"
#include "league/handicap.h"

namespace birdprnt {

using console::kEndLine;
using console::kStayOnLine;

namespace {

// Said instead of printing when the screen shows no golfer.
const char* const kNoGolferToPrint = "There is no golfer on the screen to print";

// A new Key Name blanks the personal fields; the slots stay.
void BlankPersonalFields(league::GolferRecord& record) {
  namespace w = league::golfer_width;
  // A blank field is spaces to its full width in the record, not an empty string.
  auto blank = [](int width) { return std::string(std::size_t(width), ' '); };
  record.KeyName = blank(w::KeyName);
  record.EntryDate = blank(w::EntryDate);
  record.LastName = blank(w::LastName);
  record.FirstName = blank(w::FirstName);
  record.StreetAddress = blank(w::StreetAddress);
  record.CityStateZip = blank(w::CityStateZip);
  record.Phone = blank(w::Phone);
  record.ScoreCount = blank(w::ScoreCount);
  record.TeeType = blank(w::TeeType);
  record.HandicapIndex = 0;
}

// The browse position from a Key Name reply (upper-cased already).
void ChoosePosition(Birdprnt& program, const std::string& reply) {
  // The name search comes before the test for "1", so a Key Name that begins with 1 wins over the
  // first record. The two refusals leave CurrentEntry alone, and the browse then opens at the
  // position it had.
  league::GolferFile& golfers = program.golfers;
  if (reply.empty()) {
    program.kit.PressAnyKey("You MUST enter a Key Name or 1");
  } else if (golfers.FindByPrefix(reply, league::PrefixOptions{true})) {
    golfers.CurrentEntry = golfers.FoundEntry;
  } else if (reply == "1") {
    golfers.CurrentEntry = 1;
  } else {
    program.kit.PressAnyKey("That Key Name was not Found");
  }
}

void PutNumberAt(console::Console& con, int row, int column, std::string_view label,
                 double value) {
  PutAt(con, row, column, label, kStayOnLine);
  con.PutNumber(value, kEndLine);
}

// The columns of D, S, C and R in each half of the slot rows; the halves
// are not spaced alike.
constexpr int kLeftSlotColumns[] = {2, 13, 21, 31};
constexpr int kRightSlotColumns[] = {40, 51, 60, 71};

// The columns come as a reference to an array of exactly four, so a table of another length does
// not compile.
void ShowSlot(console::Console& con, int row, const int (&columns)[4],
              const league::ScoreSlot& slot, int k) {
  PutNumberAt(con, row, columns[0], SlotLabel("D", k), slot.ScoreDate);
  PutNumberAt(con, row, columns[1], SlotLabel("S", k), slot.Score);
  PutNumberAt(con, row, columns[2], SlotLabel("C", k), slot.Rating);
  PutNumberAt(con, row, columns[3], SlotLabel("R", k), slot.Slope);
}

}  // namespace

// Draws from the buffer and leaves reading the entry to the caller. Both courses are read again
// for each golfer drawn, as the row and the heading are built from them.
void ShowScoreRecord(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const league::GolferFile& golfers = program.golfers;
  const league::GolferRecord& golfer = golfers.record;
  kit.SetColorScheme();
  league::CourseRatings home = league::ReadHomeCourse(con.files());
  league::CurrentAwayCourse away = league::ReadCurrentAwayCourse(con.files());
  kit.ClearWorkArea();
  const league::GolferRow row = CurrentGolferRow(program, {home, away.Ratings});

  kit::ShowGolferHeading(kit, kit::GolferHeadingOf(row, golfers.Count, home, away.Ratings));
  kit.CenterText(9, "* * D = Date - S = Score - C = Course Rating - R = Slope Rating * *");
  constexpr int kHalf = league::kScoreSlots / 2;
  // Each row carries two slots, one from each half: k = 1 puts slots 1 and 11 on row 10, and k =
  // 10 puts slots 10 and 20 on row 19, clear of the key help from row 21.
  for (int k = 1; k <= kHalf; ++k) {
    ShowSlot(con, 9 + k, kLeftSlotColumns, golfer.Slot(k), k);
    ShowSlot(con, 9 + k, kRightSlotColumns, golfer.Slot(k + kHalf), k + kHalf);
  }
}

void BrowseScoreRecords(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::GolferFile& golfers = program.golfers;
  bool shown = false;
  // Nothing of a golfer is on the screen, so nothing is printed.
  auto print = [&](void (*print)(Birdprnt&), kit::BrowseNext after) {
    // The flag is set by the show callback each time it draws. With no golfer shown the answer is
    // Stay for every print key, even for the two cards that otherwise leave the browse.
    if (!shown) {
      kit.PressAnyKey(kNoGolferToPrint);
      return kit::BrowseNext::Stay;
    }
    // Inside the lambda this name is the parameter, the routine passed in, not the lambda itself.
    print(program);
    return after;
  };
  kit::Browse browse{
      .position = golfers.CurrentEntry,
      .count = [&] { return golfers.Count; },
      .show =
          [&] {
            shown = golfers.ReadEntry(golfers.CurrentEntry);
            // With no golfer to show, the Key Name question must not stay
            // behind above the browse keys.
            if (shown)
              ShowScoreRecord(program);
            else
              kit.ClearWorkArea();
            kit.CenterText(21, "<PgUp> for Previous record, <PgDn> for Next record. ");
            kit.CenterText(22, "<H> to print a home course hcap card, <P> to print a record.");
            kit.CenterText(23, "<A> to print an away course hcap card. <Esc> to exit.");
          },
      .keys =
          {
              {"P", [&] { return print(PrintScoreRecord, kit::BrowseNext::Stay); }},
              {"H", [&] { return print(PrintHomeCard, kit::BrowseNext::Leave); }},
              {"A", [&] { return print(PrintAwayCard, kit::BrowseNext::Leave); }},
          },
  };
  kit.SetColorScheme();
  // Only Leave ends the loop; after another result the Key Name is asked for again.
  for (;;) {
    kit.ClearWorkArea();
    kit.ShowTitle("  B R O W S E  S C O R E  R E C O R D S   ");
    kit.CenterText(4, "Enter the first characters of Key Name or enter 1 for first record");
    con.MoveCursor(5, 7);
    // Esc is the empty line, which is refused.
    std::string reply = con.AskText("         Key Name: ", {.wholeLine = true}).TextOr("");
    // Done before the new entry is read, so the former golfer's name and address are out of the
    // buffer even if the reply finds nobody.
    BlankPersonalFields(golfers.record);
    ChoosePosition(program, UpperText(reply));

    if (kit::RunBrowse(kit, browse) == kit::BrowseNext::Leave) return;
  }
}

}  // namespace birdprnt
