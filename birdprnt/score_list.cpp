/*
 * Prints the list of all golfers with tee, score count, home handicap and index. PrintScoreList
 * asks for the group name and the date, waits twice, prints the heading, then lets
 * PrintForEachGolfer load each record and prints a line from its row. Esc at a question or at the
 * first wait leaves before anything reaches the printer. The golfer lines are left open and depend
 * on the next print call to close them.
 */
#include "birdprnt/birdprnt.h"
#include "birdprnt/dialogue.h"
#include "birdprnt/golfer_values.h"
#include "console/printer_lines.h"
#include "kit/question_screen.h"
#include "birdprnt/texts.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "league/golfer_rows.h"
#include "league/record_bytes.h"

namespace birdprnt {

using console::kEndLine;

namespace {

constexpr int kWidth = 78;

void PrintListHeading(console::Console& con, const std::string& group, const std::string& date) {
  PrintRule(con, 1, kWidth, '=');
  PrintAt(con, 20, " * * * " + group + " * * * ", kEndLine);
  PrintRule(con, 1, kWidth, '-');
  PrintAt(con, 1, " LIST DATE :" + date, kEndLine);
  PrintRule(con, 1, kWidth, '=');
  PrintAt(con, 1, " LAST");
  PrintAt(con, 17, "FIRST");
  PrintAt(con, 29, "TEE   ");
  PrintAt(con, 45, "TOTAL ");
  PrintAt(con, 58, "HOME");
  PrintAt(con, 70, "USGA", kEndLine);
  PrintAt(con, 1, " NAME");
  PrintAt(con, 17, "NAME ");
  PrintAt(con, 29, "TYPE  ");
  PrintAt(con, 45, "SCORES");
  PrintAt(con, 58, "HCAP");
  PrintAt(con, 70, "INDEX", kEndLine);
  PrintRule(con, 1, kWidth, '=');
}

// One golfer's line; it stays open, so what follows ends it.
void PrintGolferLine(console::Console& con, const league::GolferRow& row) {
  const league::GolferRecord& golfer = row.Golfer;
  // Column 1 lies behind the print head after an earlier golfer's line, and that is what ends the
  // line. The rule after the walk does the same for the last golfer.
  PrintAt(con, 1, league::TrimRight(golfer.LastName));
  PrintAt(con, 18, league::TrimRight(golfer.FirstName));
  PrintAt(con, 29, TeeName(golfer));
  PrintNumberAt(con, 47, golfer.ScoreCountValue());
  // Three cases: no index prints the no-handicap text, an index with a home handicap prints the
  // number, and an index without one leaves the column blank.
  if (!row.Index)
    PrintAt(con, 58, std::string(" ") + league::kNoHandicapText);
  else if (row.HomeCourseHandicap)
    PrintAt(con, 58, league::CourseHandicapNumber(row, *row.HomeCourseHandicap));
  PrintAt(con, 70, league::IndexText(row, "##.#"));
}

}  // namespace

void PrintScoreList(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  // Read once before the walk and used for every golfer's row.
  const league::RowCourses courses{league::ReadHomeCourse(con.files()), std::nullopt};
  con.ClearScreen();
  kit.ClearWorkArea();
  kit.DrawMainFrame();
  kit.ShowTitle("  P R I N T  E N T I R E  L I S T  ");
  kit.CenterText(4, "Press <Enter> to print a list of all records");
  kit.CenterText(5, texts::ReturnToMainMenu);
  // Esc at either question leaves as the screen says, the way the lists of
  // Birdmain and Birdsort do, instead of asking on and waiting for Esc again.
  const console::Answer group = kit::AskInPlace(kit, 7, 7, "Input Name of your golf group:", console::AskKind::Text);
  if (group.Escaped()) return;
  const console::Answer date = kit::AskInPlace(kit, 8, 7, "Enter Date to be put on list.", console::AskKind::Text);
  if (date.Escaped()) return;
  if (kit.WaitKeyShowClock() == console::keys::Esc) return;
  con.MoveCursor(9, 3);
  con.PutText(texts::PaperBelowPerforation, kEndLine);
  con.MoveCursor(10, 3);
  con.PutText(texts::PrinterOnLine, kEndLine);
  con.MoveCursor(11, 3);
  con.PutText(" Press <CR> to begin printing.", kEndLine);
  // The key is ignored here, so Esc no longer cancels; it is polled again before each golfer.
  kit.WaitKeyShowClock();
  kit.ClearWorkArea();

  PrintListHeading(con, UpperText(group.TextOr("")), date.TextOr(""));
  // The result is not tested: a list stopped by Esc, or one without golfers, still gets its
  // closing rule.
  PrintForEachGolfer(program, [&] { PrintGolferLine(con, CurrentGolferRow(program, courses)); });
  PrintRule(con, 1, kWidth, '=');
}

}  // namespace birdprnt
