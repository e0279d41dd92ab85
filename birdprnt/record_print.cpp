/*
 * Prints the stored record of the golfer being browsed, in full or only its head. PrintScoreRecord
 * asks for the extent, has the head printed from a row worked out for the home course, and adds
 * one line per score slot for a full printout. It works on the record already in program.golfers
 * and reads no golfer itself, so the caller must have loaded the right one. On the way out it puts
 * the browse screen's frame and title back.
 */
#include "birdprnt/birdprnt.h"
#include "birdprnt/dialogue.h"
#include "birdprnt/golfer_values.h"
#include "kit/question_screen.h"
#include "console/printer_lines.h"
#include "birdprnt/texts.h"
#include "console/numbers.h"
#include "league/record_bytes.h"

namespace birdprnt {

using console::kEndLine;
using console::PrintNext;
using console::PrintNumberNext;

namespace {

void PrintRecordHead(console::Console& con, const league::GolferRow& row, int golferCount,
                     const league::CourseRatings& home) {
  const league::GolferRecord& golfer = row.Golfer;
  PrintRule(con, 1, 78, '=');
  PrintAt(con, 3, "RECORD #:");
  PrintNumberNext(con, row.Position);
  PrintNext(con, "OF");
  PrintNumberNext(con, golferCount);
  PrintAt(con, 24, "USGA HCAP NDX: ");
  PrintAt(con, 40, league::IndexText(row, "##.#"));
  PrintAt(con, 47, "TEE TYPE: " + TeeLetter(golfer));
  PrintAt(con, 61, "DATE: " + con.TodayText(), kEndLine);
  // The label takes 11 characters from column 3, so the name has columns 14 to 39. A name of more
  // than 26 characters puts the head past column 40, and the first name then starts a new printer
  // line.
  PrintAt(con, 3, "LAST NAME: " + UpperText(golfer.LastName));
  PrintAt(con, 40, "FIRST NAME: ");
  PrintAt(con, 56, UpperText(golfer.FirstName), kEndLine);
  PrintAt(con, 3, "HOME COURSE: ");
  PrintAt(con, 16, UpperText(home.Name));
  PrintAt(con, 52, "HOME CSE HCAP: " + league::CourseHandicapText(row, row.HomeCourseHandicap, "##"), kEndLine);
  // The home values of the golfer's tee; none selected reads as zeros.
  PrintAt(con, 3, "HOME COURSE RATING: ");
  PrintNumberNext(con, row.HomeTeeRatings.Rating);
  PrintAt(con, 41, "HOME COURSE SLOPE RATING: ");
  PrintNumberNext(con, row.HomeTeeRatings.Slope, kEndLine);
  PrintAt(con, 3, "Handicaps are based on ");
  PrintNumberNext(con, row.CountedScores);
  PrintNext(con, " lowest scores.");
  PrintAt(con, 53, "TOTAL SCORES: " + golfer.ScoreCount, kEndLine);
  PrintRule(con, 2, 77, '=');
}

// Every slot gets its line, whether or not it holds a score; the slope is printed last and ends
// the line.
void PrintSlotLines(console::Console& con, const league::GolferRecord& golfer) {
  for (int k = 1; k <= league::kScoreSlots; ++k) {
    const league::ScoreSlot& slot = golfer.Slot(k);
    PrintAt(con, 3, SlotLabel("Date", k));
    PrintNumberNext(con, slot.ScoreDate);
    PrintAt(con, 23, SlotLabel("Score", k));
    PrintNumberNext(con, slot.Score);
    PrintAt(con, 43, SlotLabel("Crs Rtg", k));
    PrintNumberNext(con, slot.Rating);
    PrintAt(con, 63, SlotLabel("Slope", k));
    PrintNumberNext(con, slot.Slope, kEndLine);
  }
}

}  // namespace

void PrintScoreRecord(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  // A reference to the record buffer, not a copy: reading another entry before the end would
  // change what is printed.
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
  std::string choice =
      kit::AskInPlace(kit, con.CursorRow(), con.CursorColumn(), "Enter choice", console::AskKind::Text).TextOr("");
  con.ClearScreen();

  if (!choice.empty()) {
    // Only P or p shortens the printout; any other answer that isn't empty prints everything.
    const bool partial = choice == "P" || choice == "p";
    // No away course is given, since the head shows the home handicap alone.
    PrintRecordHead(con, CurrentGolferRow(program, {home, std::nullopt}), program.golfers.Count, home);
    kit.DrawMainFrame();
    kit.ShowTitle("  P R I N T  A  R E C O R D  ");
    kit.ClearWorkArea();
    if (!partial) PrintSlotLines(con, golfer);
    con.MoveCursor(10, 10);
    con.PutText("Now printing individual record of " + league::TrimRight(golfer.FirstName) + " " +
                    TrimLeft(golfer.LastName),
                kEndLine);
    // Holds the message on the screen before the browse title replaces it, longer for the full
    // printout.
    con.PauseSeconds(partial ? 4 : 15);
    // A partial printout already ends with the head's closing rule, so only the full one needs a
    // rule and spacing here.
    if (!partial) {
      PrintRule(con, 1, 79, '=');
      PrintBlankLines(con, 2);
    }
  }
  // Runs for an empty choice too, because the screen was cleared right after the question.
  kit.DrawMainFrame();
  kit.ShowTitle(" B  R  O  W  S  E   R  E  C  O  R  D  S ");
}

}  // namespace birdprnt
