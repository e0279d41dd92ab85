#include "league/golfer_rows.h"

#include "console/numbers.h"

namespace league {

namespace {

constexpr Tee kTees[] = {Tee::Blue, Tee::White, Tee::Red};

std::optional<int> CourseHandicapOn(const HandicapMethod& method, const GolferRow& row,
                                    const std::optional<CourseRatings>& course, std::optional<Tee> tee) {
  if (!row.Index || !course || !tee) return std::nullopt;
  return method.CourseHandicap(*row.Index, TeeRatingsOf(*course, *tee));
}

}  // namespace

GolferRow GolferRowOf(int position, const GolferRecord& golfer, const HandicapMethod& method,
                      const RowCourses& courses) {
  GolferRow row;
  row.Position = position;
  row.Golfer = golfer;
  row.HomeTee = TeeOf(golfer.TeeType);
  if (method.HasIndex(golfer)) row.Index = golfer.HandicapIndex;
  row.CountedScores = method.CountedDifferentials(golfer.ScoreCountValue());
  if (courses.Home && row.HomeTee) row.HomeTeeRatings = TeeRatingsOf(*courses.Home, *row.HomeTee);
  for (Tee tee : kTees) row.TeeCourseHandicaps[std::size_t(tee)] = CourseHandicapOn(method, row, courses.Home, tee);
  row.HomeCourseHandicap = CourseHandicapOn(method, row, courses.Home, row.HomeTee);
  row.AwayCourseHandicap = CourseHandicapOn(method, row, courses.Away, row.HomeTee);
  return row;
}

std::string CourseHandicapText(const GolferRow& row, std::optional<int> handicap, std::string_view picture) {
  if (!row.Index) return NoHandicapText(picture);
  return console::FormatUsing(picture, handicap.value_or(0));
}

std::vector<GolferRow> GolferRows(const std::vector<GolferRecord>& keyOrder, const HandicapMethod& method,
                                  const RowCourses& courses) {
  std::vector<GolferRow> rows;
  rows.reserve(keyOrder.size());
  for (const GolferRecord& golfer : keyOrder) rows.push_back(GolferRowOf(int(rows.size()) + 1, golfer, method, courses));
  return rows;
}

}  // namespace league
