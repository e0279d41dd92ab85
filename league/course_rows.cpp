/*
 * Spreads a course's per-tee arrays into one row per tee, joining the typed texts to the ratings
 * TeeRatingsOf gives. The away list runs each course through the same function and appends the
 * results.
 */
#include "league/course_rows.h"

namespace league {

std::vector<CourseTeeRow> CourseTeeRows(const CourseRatings& course, std::string_view courseNumber) {
  std::vector<CourseTeeRow> rows;
  for (Tee tee : {Tee::Blue, Tee::White, Tee::Red}) {
    // The tee's enum value is the subscript into all three arrays.
    const std::size_t t = std::size_t(tee);
    rows.push_back(CourseTeeRow{std::string(courseNumber), course.Name, tee, course.Rating[t], course.Slope[t],
                                course.Par[t], TeeRatingsOf(course, tee)});
  }
  return rows;
}

std::vector<CourseTeeRow> AwayCourseRows(const std::vector<AwayCourseRecord>& courses) {
  std::vector<CourseTeeRow> rows;
  for (const AwayCourseRecord& course : courses) {
    const std::vector<CourseTeeRow> tees = CourseTeeRows(course.Ratings, course.CourseNumber);
    rows.insert(rows.end(), tees.begin(), tees.end());
  }
  return rows;
}

}  // namespace league
