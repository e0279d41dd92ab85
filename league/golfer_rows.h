#pragma once
// The golfers as every list of them shows them: each golfer's stored
// fields beside the figures the league's method gives them, the index and
// the course handicaps at home and away.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"

namespace league {

// The courses a list reckons course handicaps on, their tees read as
// numbers once for the whole list; one the list does not read is left out,
// and so are its figures.
struct RowCourses {
  RowCourses() = default;
  RowCourses(const std::optional<CourseRatings>& home, const std::optional<CourseRatings>& away);
  std::optional<std::array<TeeRatings, 3>> HomeTees, AwayTees;  // blue, white, red
};

struct GolferRow {
  int Position = 0;  // in Key Name order, from 1
  GolferRecord Golfer;
  std::optional<Tee> HomeTee;   // none for a TeeType that selects no tee
  std::optional<float> Index;   // none: no index yet ("NH")
  int CountedScores = 0;        // the lowest differentials the index counts
  // The ratings of the golfer's tee at home; zeros without a tee.
  TeeRatings HomeTeeRatings;
  // None without an index, and on a course the list left out.
  std::array<std::optional<int>, 3> TeeCourseHandicaps;  // home blue, white, red
  // On the golfer's own tee at home and away; none without a tee too.
  std::optional<int> HomeCourseHandicap;
  std::optional<int> AwayCourseHandicap;
  const HandicapMethod* Method = &ClassicHandicapMethod();  // writes the figures
};

GolferRow GolferRowOf(int position, const GolferRecord& golfer, const HandicapMethod& method,
                      const RowCourses& courses);
// The same row's figures alone, its Golfer left empty: for a list that
// reads the golfer's fields from the record it holds.
GolferRow GolferFiguresOf(int position, const GolferRecord& golfer, const HandicapMethod& method,
                          const RowCourses& courses);

// A course handicap of the row through a picture such as "##": "NH" without
// an index, 0 for a tee that selects no ratings.
std::string CourseHandicapText(const GolferRow& row, std::optional<int> handicap, std::string_view picture);

// The row's index through a picture such as "##.#", "NH" without one.
std::string IndexText(const GolferRow& row, std::string_view picture);
// A course handicap printed as a number, as the row's method writes it.
std::string CourseHandicapNumber(const GolferRow& row, int handicap);

// The golfers, given in Key Name order, as rows.
std::vector<GolferRow> GolferRows(const std::vector<GolferRecord>& keyOrder, const HandicapMethod& method,
                                  const RowCourses& courses);

}  // namespace league
