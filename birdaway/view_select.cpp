/*
 * Shows the away courses twelve to a page, then asks which one to use and stores the choice as the
 * current away course. Listing and choosing share one record buffer: each Read fills
 * program.courses.record, and DrawCourseRow prints whatever it holds, so the read must come first.
 * The question loop turns the typed text into a position, reads that course again and writes its
 * number and ratings out. Esc or an empty file ends the loop with nothing written.
 */
#include <algorithm>
#include <string>

#include "birdaway/birdaway.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "console/text.h"
#include "kit/question_screen.h"
#include "kit/index_report.h"
#include "league/course_ratings.h"
#include "league/record_bytes.h"
#include "league/record_index.h"

namespace birdaway {

using console::kEndLine;

namespace {

using console::PutAt;

namespace w = league::away_width;

constexpr int kCoursesPerPage = 12;
constexpr int kFirstTableRow = 8;
const char* const kPressAnyKey = "Press any key to continue.";
const char* const kWhichCourse = "Enter number of AWAY course to be used for AWAY course handicap.";

void DrawHeadings(Birdaway& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  kit.ClearWorkArea();
  kit.ShowTitle("  V I E W  A W A Y  C O U R S E  D A T A  ");
  PutAt(con, 4, 3, "Ratings, from left to right, are for BLUE, WHITE, and RED Tees.");
  PutAt(con, 5, 2, std::string(77, '='));
  PutAt(con, 6, 3, "COURSE #");
  PutAt(con, 6, 12, "|");
  PutAt(con, 6, 15, "C O U R S E  N A M E");
  PutAt(con, 6, 35, "|");
  PutAt(con, 6, 37, "COURSE RATING");
  PutAt(con, 6, 51, "|");
  PutAt(con, 6, 53, "SLOPE RATING");
  PutAt(con, 6, 65, "|");
  PutAt(con, 6, 67, "PAR RATING");
  PutAt(con, 7, 2, std::string(77, '='));
}

// The course in the buffer as one row of the table.
void DrawCourseRow(Birdaway& program, int row) {
  console::Console& con = program.kit.con;
  const league::AwayCourseRecord& course = program.courses.record;
  const league::CourseRatings& ratings = course.Ratings;
  PutAt(con, row, 6, league::Fit(course.CourseNumber, w::CourseNumber));
  PutAt(con, row, 12, "|");
  PutAt(con, row, 14, console::UpperText(league::Fit(ratings.Name, w::Name)));
  PutAt(con, row, 35, "|");
  for (std::size_t tee = 0; tee < 3; ++tee) {
    int step = int(tee);
    // The three tees sit side by side in each group: ratings at columns 37, 42 and 47, slopes at
    // 53, 57 and 61, pars at 67, 70 and 73.
    PutAt(con, row, 37 + 5 * step,
          console::FormatUsing("##.#", console::TextToNumber(ratings.Rating[tee])));
    PutAt(con, row, 53 + 4 * step, league::Fit(ratings.Slope[tee], w::Slope));
    PutAt(con, row, 67 + 3 * step, league::Fit(ratings.Par[tee], w::Par));
  }
  PutAt(con, row, 51, "|");
  PutAt(con, row, 65, "|");
  PutAt(con, row, 76, "|");
}

// One page of twelve positions; positions past the last course stay blank.
void DrawPage(Birdaway& program, int firstPosition) {
  league::CourseFile& courses = program.courses;
  DrawHeadings(program);
  // With 30 courses the page that starts at 25 stops at 30, not 36. A start past Count skips the
  // loop and leaves the headings alone.
  int lastPosition = std::min(firstPosition + kCoursesPerPage - 1, courses.Count);
  for (int position = firstPosition; position <= lastPosition; ++position) {
    courses.Read(position);
    DrawCourseRow(program, kFirstTableRow + position - firstPosition);
  }
}

void ShowPage(Birdaway& program, int firstPosition) {
  DrawPage(program, firstPosition);
  PutAt(program.kit.con, 21, 3, kPressAnyKey);
  program.kit.WaitKeyShowClock();
}

// The position typed, when it names a course of the file; 0 otherwise.
int PositionOf(const std::string& answer, int count) {
  // An empty answer counts as 1, the first course listed.
  double typed = console::TextToNumber(answer.empty() ? "1" : answer);
  // The range is checked before rounding, so a huge figure never reaches the conversion to int.
  // Written as a negated test, it also refuses a value that is not a number.
  if (!(typed >= 0.5 && typed < count + 1.0)) return 0;
  int position = console::RoundToWhole(typed);
  // Rounding can still step past the end: with 12 courses, 12.7 passes the test above but becomes
  // 13 and gives 0.
  return position >= 1 && position <= count ? position : 0;
}

}  // namespace

void ViewSelectAwayCourse(Birdaway& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::CourseFile& courses = program.courses;

  courses.Open(con.files());
  // Two pages always; further pages of twelve when there are more courses.
  int pages = std::max(2, (courses.Count + kCoursesPerPage - 1) / kCoursesPerPage);
  for (int page = 0; page < pages; ++page) ShowPage(program, page * kCoursesPerPage + 1);

  // Asked again lower down, perhaps scrolling the screen, the question
  // comes back below the last page.
  auto drawLastPage = [&] {
    con.ClearScreen();
    kit.DrawMainFrame();
    DrawPage(program, (pages - 1) * kCoursesPerPage + 1);
  };
  for (;;) {
    kit::QuestionScreen screen(kit, drawLastPage);
    console::Answer answer = screen.Ask(21, 3, kWhichCourse, console::AskKind::Text);
    if (answer.Escaped()) break;  // leaves the current away course as it was
    courses.Open(con.files());
    // Must precede the range check, whose message would otherwise offer numbers from 1 to 0.
    if (courses.Count == 0) {
      kit.PressAnyKey(kit::IndexMessages{}.empty);
      break;
    }
    int position = PositionOf(answer.TextOr(""), courses.Count);
    if (position == 0) {
      kit.PressAnyKey("Enter a number from 1 to " +
                      std::to_string(courses.Count) + ", as listed.");
      continue;
    }
    // The buffer still holds the last course drawn, so the chosen one has to be read before its
    // number and ratings are written.
    courses.Read(position);
    league::WriteCurrentAwayCourse(con.files(),
                                   {courses.record.CourseNumber, courses.record.Ratings});
    PutAt(con, 23, 3, "Press Any Key to continue.");
    kit.WaitKeyShowClock();
    break;
  }
  kit.ClearWorkArea();
}

}  // namespace birdaway
