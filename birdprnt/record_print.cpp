#include "birdprnt/birdprnt.h"
#include "birdprnt/dialogue.h"
#include "birdprnt/golfer_values.h"
#include "console/printer_lines.h"
#include "birdprnt/texts.h"
#include "console/numbers.h"
#include "league/handicap.h"
#include "league/record_bytes.h"

namespace birdprnt {

using console::kEndLine;
using console::kStayOnLine;

namespace {

void PrintRecordHead(console::Console& con, const league::HandicapMethod& method,
                     const league::GolferFile& golfers, const league::CourseRatings& home) {
  const league::GolferRecord& golfer = golfers.record;
  // The home values of the golfer's tee; none selected reads as zeros.
  auto tee = league::TeeOf(golfer.TeeType);
  const float rating = tee ? home.RatingOf(*tee) : 0.0f;
  const float slope = tee ? home.SlopeOf(*tee) : 0.0f;
  const league::TeeRatings teeRatings{rating, slope, tee ? home.ParOf(*tee) : 0};
  const std::string handicap = method.HasIndex(golfer)
                                   ? console::FormatUsing("##", method.CourseHandicap(golfer.HandicapIndex, teeRatings))
                                   : league::NoHandicapText("##");

  PrintRule(con, 1, 78, '=');
  PrintAt(con, 3, "RECORD #:");
  con.PrinterNumber(golfers.CurrentEntry, kStayOnLine);
  con.PrinterText("OF", kStayOnLine);
  con.PrinterNumber(golfers.Count, kStayOnLine);
  PrintAt(con, 24, "USGA HCAP NDX: ");
  PrintAt(con, 40, method.IndexText(golfer, "##.#"));
  PrintAt(con, 47, "TEE TYPE: " + TeeLetter(golfer));
  PrintAt(con, 61, "DATE: " + con.TodayText(), kEndLine);
  PrintAt(con, 3, "LAST NAME: " + UpperText(golfer.LastName));
  PrintAt(con, 40, "FIRST NAME: ");
  PrintAt(con, 56, UpperText(golfer.FirstName), kEndLine);
  PrintAt(con, 3, "HOME COURSE: ");
  PrintAt(con, 16, UpperText(home.Name));
  PrintAt(con, 52, "HOME CSE HCAP: " + handicap, kEndLine);
  PrintAt(con, 3, "HOME COURSE RATING: ");
  con.PrinterNumber(rating, kStayOnLine);
  PrintAt(con, 41, "HOME COURSE SLOPE RATING: ");
  con.PrinterNumber(slope, kEndLine);
  PrintAt(con, 3, "Handicaps are based on ");
  con.PrinterNumber(method.CountedDifferentials(golfer.ScoreCountValue()), kStayOnLine);
  con.PrinterText(" lowest scores.", kStayOnLine);
  PrintAt(con, 53, "TOTAL SCORES: " + golfer.ScoreCount, kEndLine);
  PrintRule(con, 2, 77, '=');
}

void PrintSlotLines(console::Console& con, const league::GolferRecord& golfer) {
  for (int k = 1; k <= league::kScoreSlots; ++k) {
    const league::ScoreSlot& slot = golfer.Slot(k);
    PrintAt(con, 3, SlotLabel("Date", k));
    con.PrinterNumber(slot.ScoreDate, kStayOnLine);
    PrintAt(con, 23, SlotLabel("Score", k));
    con.PrinterNumber(slot.Score, kStayOnLine);
    PrintAt(con, 43, SlotLabel("Crs Rtg", k));
    con.PrinterNumber(slot.Rating, kStayOnLine);
    PrintAt(con, 63, SlotLabel("Slope", k));
    con.PrinterNumber(slot.Slope, kEndLine);
  }
}

}  // namespace

void PrintScoreRecord(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const league::GolferRecord& golfer = program.golfers.record;
  kit.SetColorScheme();
  league::CourseRatings home = league::ReadHomeCourse(con.files());

  con.ClearScreen();
  con.MoveCursor(1, 1);
  con.PutText("Printing record of " + golfer.KeyName, kEndLine);
  con.PutText("", kEndLine);
  con.PutText(std::string(77, '-'), kEndLine);
  con.PutText(texts::PrinterIsOnLine, kEndLine);
  con.PutText("Enter <A>ll to print all personal and score data.", kEndLine);
  con.PutText("Enter <P>artial to print only name and handicap data", kEndLine);
  // Esc is the empty choice: nothing is printed.
  std::string choice = con.AskText("Enter choice").TextOr("");
  con.ClearScreen();

  if (!choice.empty()) {
    const bool partial = choice == "P" || choice == "p";
    PrintRecordHead(con, program.handicaps, program.golfers, home);
    kit.DrawMainFrame();
    kit.ShowTitle("  P R I N T  A  R E C O R D  ");
    kit.ClearWorkArea();
    if (!partial) PrintSlotLines(con, golfer);
    con.MoveCursor(10, 10);
    con.PutText("Now printing individual record of " + league::TrimRight(golfer.FirstName) + " " +
                    TrimLeft(golfer.LastName),
                kEndLine);
    con.PauseSeconds(partial ? 4 : 15);
    if (!partial) {
      PrintRule(con, 1, 79, '=');
      PrintBlankLines(con, 2);
    }
  }
  kit.DrawMainFrame();
  kit.ShowTitle(" B  R  O  W  S  E   R  E  C  O  R  D  S ");
}

}  // namespace birdprnt
