/*
 * Turns golfer records into display rows by combining each record with a handicap method and the
 * tee ratings of up to two courses. RowCourses reads the ratings once, GolferFiguresOf works out
 * the figures, and GolferRowOf adds a copy of the record. The text functions then format through
 * the method the row points to, so what they print matches how the row was reckoned.
 */
#include "league/golfer_rows.h"

#include "console/numbers.h"

namespace league {

namespace {

constexpr Tee kTees[] = {Tee::Blue, Tee::White, Tee::Red};

std::optional<std::array<TeeRatings, 3>> TeesOf(const std::optional<CourseRatings>& course) {
  if (!course) return std::nullopt;
  std::array<TeeRatings, 3> tees;
  // Stored by enum value, which is how every later lookup subscripts the array.
  for (Tee tee : kTees) tees[std::size_t(tee)] = TeeRatingsOf(*course, tee);
  return tees;
}

std::optional<int> CourseHandicapOn(const HandicapMethod& method, const GolferRow& row,
                                    const std::optional<std::array<TeeRatings, 3>>& tees, std::optional<Tee> tee) {
  // All three are dereferenced below, so one missing means no handicap rather than a figure of 0.
  if (!row.Index || !tees || !tee) return std::nullopt;
  return method.CourseHandicap(*row.Index, (*tees)[std::size_t(*tee)]);
}

}  // namespace

RowCourses::RowCourses(const std::optional<CourseRatings>& home, const std::optional<CourseRatings>& away)
    : HomeTees(TeesOf(home)), AwayTees(TeesOf(away)) {}

GolferRow GolferRowOf(int position, const GolferRecord& golfer, const HandicapMethod& method,
                      const RowCourses& courses) {
  GolferRow row = GolferFiguresOf(position, golfer, method, courses);
  row.Golfer = golfer;
  return row;
}

GolferRow GolferFiguresOf(int position, const GolferRecord& golfer, const HandicapMethod& method,
                          const RowCourses& courses) {
  GolferRow row;
  row.Position = position;
  row.HomeTee = TeeOf(golfer.TeeType);
  // Only the address is kept: the method must outlive the row.
  row.Method = &method;
  // Must come before the course handicaps, since CourseHandicapOn reads the index from the row.
  if (method.HasIndex(golfer)) row.Index = golfer.HandicapIndex;
  row.CountedScores = method.CountedDifferentials(golfer.ScoreCountValue());
  if (courses.HomeTees && row.HomeTee) row.HomeTeeRatings = (*courses.HomeTees)[std::size_t(*row.HomeTee)];
  for (Tee tee : kTees)
    row.TeeCourseHandicaps[std::size_t(tee)] = CourseHandicapOn(method, row, courses.HomeTees, tee);
  row.HomeCourseHandicap = CourseHandicapOn(method, row, courses.HomeTees, row.HomeTee);
  // The golfer's home tee also picks the away ratings.
  row.AwayCourseHandicap = CourseHandicapOn(method, row, courses.AwayTees, row.HomeTee);
  return row;
}

std::string CourseHandicapText(const GolferRow& row, std::optional<int> handicap, std::string_view picture) {
  if (!row.Index) return NoHandicapText(picture);
  // Reached only with an index, so a handicap missing here lacks a tee or a course and prints as
  // 0.
  return row.Method->FigureText(console::FormatUsing(picture, handicap.value_or(0)));
}

std::string IndexText(const GolferRow& row, std::string_view picture) { return row.Method->IndexText(row.Index, picture); }

std::string CourseHandicapNumber(const GolferRow& row, int handicap) {
  return row.Method->FigureText(console::NumberToText(handicap) + " ");
}

std::vector<GolferRow> GolferRows(const std::vector<GolferRecord>& keyOrder, const HandicapMethod& method,
                                  const RowCourses& courses) {
  std::vector<GolferRow> rows;
  rows.reserve(keyOrder.size());
  // The size before the push, plus 1, is the position, so the first golfer gets 1.
  for (const GolferRecord& golfer : keyOrder) rows.push_back(GolferRowOf(int(rows.size()) + 1, golfer, method, courses));
  return rows;
}

}  // namespace league
