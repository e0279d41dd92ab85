#include "league/away_course.h"

#include "league/record_bytes.h"

namespace league {

namespace {
namespace at {
constexpr int CourseNumber = 0, Name = 3, Rating = 23, Slope = 35, Par = 44, Reserved = 50;
}  // namespace at

// The away course record's field table.
template <class Record, class Visit>
void EachField(Record& course, Visit visit) {
  namespace w = away_width;
  visit(at::CourseNumber, w::CourseNumber, course.CourseNumber);
  visit(at::Name, w::Name, course.Ratings.Name);
  for (std::size_t t = 0; t < 3; ++t) {
    const int k = int(t);
    visit(at::Rating + w::Rating * k, w::Rating, course.Ratings.Rating[t]);
    visit(at::Slope + w::Slope * k, w::Slope, course.Ratings.Slope[t]);
    visit(at::Par + w::Par * k, w::Par, course.Ratings.Par[t]);
  }
  visit(at::Reserved, w::Reserved, course.Reserved);
}
}  // namespace

std::string AwayCourseRecord::Encode() const {
  return fields::Encode(*this, kAwayCourseRecordLength, ' ',
                        [](auto& c, auto visit) { EachField(c, visit); });
}

AwayCourseRecord AwayCourseRecord::Decode(std::string_view bytes) {
  return fields::Decode<AwayCourseRecord>(bytes, kAwayCourseRecordLength, '\0',
                                          [](auto& c, auto visit) { EachField(c, visit); });
}

}  // namespace league
