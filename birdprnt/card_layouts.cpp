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
  for (int slot = 1; slot <= league::kScoreSlots; ++slot)
    con.PrinterNumber(golfer.Slot(slot).Score, slot % kScoresPerLine == 0 ? kEndLine : kStayOnLine);
}

}  // namespace

void PrintCard(console::Console& con, const league::HandicapMethod& method,
               const league::GolferRecord& golfer,
               const league::CourseRatings& course, const CardKind& kind, int cardNumber) {
  const bool home = kind.course == CardCourse::Home;
  const bool large = kind.size == CardSize::Large;
  // After the arrow: the course handicap, "NH" for a golfer without an
  // index, nothing for a tee that selects no ratings.
  const bool noIndex = NoIndex(method, golfer);
  const std::optional<int> handicap = CourseHandicapOn(method, golfer, course);
  // The line ends here unless a figure follows on it.
  const console::LineEnd labelEnd = noIndex || handicap.has_value() ? kStayOnLine : kEndLine;

  if (!large && !(home && kind.everyGolfer)) PrintBlankLines(con, 1);
  PrintAt(con, 1, " " + UpperText(Trim(golfer.FirstName)) + " " + UpperText(Trim(golfer.LastName)),
          kEndLine);
  PrintAt(con, 1, " DATE: " + con.TodayText() + " TEE: " + TeeLetter(golfer), kEndLine);
  if (home) {
    PrintAt(con, 1, " HOME HANDICAP: -->", labelEnd);
    if (noIndex)
      con.PrinterText(std::string(" ") + league::kNoHandicapText, kEndLine);
    else if (handicap)
      con.PrinterNumber(handicap.value(), kEndLine);
    PrintAt(con, 1, " USGA INDEX:    --> " + method.IndexText(golfer, "##.#"), kEndLine);
  } else {
    PrintAt(con, 1, " AWAY CSE: " + course.Name, kEndLine);
    PrintAt(con, 1, " AWAY CSE HCAP: --> ", labelEnd);
    if (noIndex)
      con.PrinterText(league::NoHandicapText("##.#"), kEndLine);
    else if (handicap)
      con.PrinterText(console::FormatUsing("##.#", handicap.value()), kEndLine);
  }
  if (large) {
    PrintScoreLines(con, golfer);
    if (kind.everyGolfer) PrintBlankLines(con, home && cardNumber % 3 == 2 ? 4 : 3);
  } else {
    PrintBlankLines(con, home && kind.everyGolfer ? 2 : 1);
  }
}

}  // namespace birdprnt
