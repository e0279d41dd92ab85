#include "league/away_course.h"

#include "league/record_bytes.h"

namespace league {

namespace {
namespace at {
constexpr int CourseNumber = 0, Name = 3, Rating = 23, Slope = 35, Par = 44, Reserved = 50;
}  // namespace at
}  // namespace

std::string AwayCourseRecord::Encode() const {
  namespace w = away_width;
  RecordBytes r{std::string(kAwayCourseRecordLength, ' ')};
  r.SetText(at::CourseNumber, w::CourseNumber, CourseNumber);
  r.SetText(at::Name, w::Name, Ratings.Name);
  for (int t = 0; t < 3; ++t) {
    r.SetText(at::Rating + w::Rating * t, w::Rating, Ratings.Rating[std::size_t(t)]);
    r.SetText(at::Slope + w::Slope * t, w::Slope, Ratings.Slope[std::size_t(t)]);
    r.SetText(at::Par + w::Par * t, w::Par, Ratings.Par[std::size_t(t)]);
  }
  r.SetText(at::Reserved, w::Reserved, Reserved);
  return r.bytes();
}

AwayCourseRecord AwayCourseRecord::Decode(std::string_view bytes) {
  namespace w = away_width;
  std::string whole(bytes);
  whole.resize(kAwayCourseRecordLength, '\0');
  RecordBytes r{std::move(whole)};
  AwayCourseRecord course;
  course.CourseNumber = r.Text(at::CourseNumber, w::CourseNumber);
  course.Ratings.Name = r.Text(at::Name, w::Name);
  for (int t = 0; t < 3; ++t) {
    course.Ratings.Rating[std::size_t(t)] = r.Text(at::Rating + w::Rating * t, w::Rating);
    course.Ratings.Slope[std::size_t(t)] = r.Text(at::Slope + w::Slope * t, w::Slope);
    course.Ratings.Par[std::size_t(t)] = r.Text(at::Par + w::Par * t, w::Par);
  }
  course.Reserved = r.Text(at::Reserved, w::Reserved);
  return course;
}

}  // namespace league
