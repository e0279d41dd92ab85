/*
 * Lays out one handicap card as printer lines from the top down: name, date and tee, the handicap
 * lines, the scores on a large card and the blank lines that space it. The row brings the golfer,
 * the index and the course handicaps already worked out, so this code only picks and places them.
 * The kind decides which lines appear and how many blank lines go around them.
 */
#include "birdprnt/card_layouts.h"

#include "birdprnt/golfer_values.h"
#include "console/printer_lines.h"
#include "console/numbers.h"

namespace birdprnt {

using console::kEndLine;
using console::kStayOnLine;

namespace {

constexpr int kScoresPerLine = 5;

void PrintScoreLines(console::Console& con, const league::GolferRecord& golfer) {
  // Slots 5, 10 and so on end the printer line, since slot % 5 is 0 there. The slot count has to
  // stay a multiple of five, or the last score line is left open.
  for (int slot = 1; slot <= league::kScoreSlots; ++slot)
    console::PrintNumberNext(con, golfer.Slot(slot).Score, slot % kScoresPerLine == 0 ? kEndLine : kStayOnLine);
}

}  // namespace

void PrintCard(console::Console& con, const league::GolferRow& row, const league::CourseRatings& course,
               const CardKind& kind, int cardNumber) {
  const league::GolferRecord& golfer = row.Golfer;
  const bool home = kind.course == CardCourse::Home;
  const bool large = kind.size == CardSize::Large;
  // After the arrow: the course handicap, "NH" for a golfer without an
  // index, nothing for a tee that selects no ratings.
  const bool noIndex = !row.Index;
  const std::optional<int> handicap = home ? row.HomeCourseHandicap : row.AwayCourseHandicap;
  // The line ends here unless a figure follows on it.
  const console::LineEnd labelEnd = noIndex || handicap.has_value() ? kStayOnLine : kEndLine;

  // A small card takes one blank line before and one after, but in a home run both come after;
  // either way it fills four text lines and two blank ones.
  if (!large && !(home && kind.everyGolfer)) PrintBlankLines(con, 1);
  PrintAt(con, 1, " " + UpperText(Trim(golfer.FirstName)) + " " + UpperText(Trim(golfer.LastName)),
          kEndLine);
  PrintAt(con, 1, " DATE: " + con.TodayText() + " TEE: " + TeeLetter(golfer), kEndLine);
  if (home) {
    PrintAt(con, 1, " HOME HANDICAP: -->", labelEnd);
    if (noIndex)
      console::PrintNext(con, std::string(" ") + league::kNoHandicapText, kEndLine);
    else if (handicap)
      console::PrintNext(con, league::CourseHandicapNumber(row, handicap.value()), kEndLine);
    PrintAt(con, 1, " USGA INDEX:    --> " + league::IndexText(row, "##.#"), kEndLine);
  } else {
    PrintAt(con, 1, " AWAY CSE: " + course.Name, kEndLine);
    PrintAt(con, 1, " AWAY CSE HCAP: --> ", labelEnd);
    if (noIndex)
      console::PrintNext(con, league::NoHandicapText("##.#"), kEndLine);
    else if (handicap)
      console::PrintNext(con, league::CourseHandicapText(row, handicap, "##.#"), kEndLine);
  }
  if (large) {
    PrintScoreLines(con, golfer);
    if (kind.everyGolfer) PrintBlankLines(con, home && cardNumber % 3 == 2 ? 4 : 3);
  } else {
    PrintBlankLines(con, home && kind.everyGolfer ? 2 : 1);
  }
}

}  // namespace birdprnt
