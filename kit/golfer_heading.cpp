/*
 * Prepares and draws the golfer heading in two steps. GolferHeadingOf gathers texts and numbers
 * from the golfer's row and the two courses, and ShowGolferHeading places them at fixed positions
 * without going back to the league data. The heading holds its own strings, so it can outlive the
 * row it came from.
 */
#include "kit/golfer_heading.h"

#include "console/text.h"

namespace kit {

using console::kEndLine;
using console::kStayOnLine;
using console::PutAt;
using console::UpperText;

GolferHeading GolferHeadingOf(const league::GolferRow& row, int count, const league::CourseRatings& home,
                              const league::CourseRatings& away) {
  const league::GolferRecord& golfer = row.Golfer;
  return {
      .entry = row.Position,
      .count = count,
      .index = league::IndexText(row, "##.#"),
      .teeWord = league::TeeWord(row.HomeTee),
      .lastName = golfer.LastName,
      .firstName = golfer.FirstName,
      .homeCourse = league::CourseNameToShow(home.Name),
      .homeHandicap = league::CourseHandicapText(row, row.HomeCourseHandicap, "##"),
      .awayCourse = league::CourseNameToShow(away.Name),
      .awayHandicap = league::CourseHandicapText(row, row.AwayCourseHandicap, "##"),
      .countedScores = row.CountedScores,
      .totalScores = golfer.ScoreCount,
  };
}

void ShowGolferHeading(Kit& kit, const GolferHeading& h) {
  console::Console& con = kit.con;
  // Covers columns 2 to 78, which leaves a frame bar at column 80 alone.
  PutAt(con, 19, 2, std::string(77, ' '));
  PutAt(con, 4, 3, "Record #:", kStayOnLine);
  con.PutNumber(h.entry, kStayOnLine);
  con.PutText("of", kStayOnLine);
  con.PutNumber(h.count, kEndLine);
  PutAt(con, 4, 30, "USGA HCAP NDX: " + h.index);
  PutAt(con, 4, 57, "TEE TYPE: " + h.teeWord);
  PutAt(con, 5, 3, std::string(75, ' '));
  // The name starts at column 14 and the first name's label at 33, so a last name longer than 19
  // characters is overwritten from there on.
  PutAt(con, 5, 3, "LAST NAME: " + UpperText(h.lastName));
  PutAt(con, 5, 33, "FIRST NAME: " + UpperText(h.firstName));
  PutAt(con, 6, 3, "HOME COURSE: " + UpperText(h.homeCourse));
  PutAt(con, 6, 52, "HOME CSE HCAP: " + h.homeHandicap);
  PutAt(con, 7, 3, "AWAY COURSE: " + UpperText(h.awayCourse));
  PutAt(con, 7, 52, "AWAY CSE HCAP: " + h.awayHandicap);
  PutAt(con, 8, 3, "Handicaps are based on ", kStayOnLine);
  con.PutNumber(h.countedScores, kStayOnLine);
  con.PutText(" lowest scores.", kEndLine);
  PutAt(con, 8, 53, "TOTAL SCORES: " + h.totalScores);
}

}  // namespace kit
