/*
 * Maps an away course to and from its fixed-width record through one table, EachField, which gives
 * each field's name, offset, width and member. Listing, encoding and decoding all pass that table
 * on, so a layout change made there reaches all three.
 */
#include "league/away_course.h"

#include "league/record_bytes.h"

namespace league {

namespace {
namespace at {
// Each start is the one before plus that group's width: three ratings of 4 fill 23 to 34, so
// slopes start at 35.
constexpr int CourseNumber = 0, Name = 3, Rating = 23, Slope = 35, Par = 44, Reserved = 50;
}  // namespace at

constexpr const char* kRatingNames[] = {"BlueRating", "WhiteRating", "RedRating"};
constexpr const char* kSlopeNames[] = {"BlueSlope", "WhiteSlope", "RedSlope"};
constexpr const char* kParNames[] = {"BluePar", "WhitePar", "RedPar"};

// The away course record's field table.
constexpr auto EachField = [](auto& course, auto visit) {
  namespace w = away_width;
  visit({"CourseNumber"}, at::CourseNumber, w::CourseNumber, course.CourseNumber);
  visit({"Name"}, at::Name, w::Name, course.Ratings.Name);
  // Visits go tee by tee, but the record groups values by kind: white (t = 1) has its rating at
  // 27, slope at 38 and par at 46.
  for (std::size_t t = 0; t < 3; ++t) {
    const int k = int(t);
    visit({kRatingNames[t]}, at::Rating + w::Rating * k, w::Rating, course.Ratings.Rating[t]);
    visit({kSlopeNames[t]}, at::Slope + w::Slope * k, w::Slope, course.Ratings.Slope[t]);
    visit({kParNames[t]}, at::Par + w::Par * k, w::Par, course.Ratings.Par[t]);
  }
  visit({"Reserved"}, at::Reserved, w::Reserved, course.Reserved);
};
}  // namespace

const std::vector<RecordField>& AwayCourseRecord::Fields() {
  static const std::vector<RecordField> list = fields::List<AwayCourseRecord>(EachField);
  return list;
}

std::string AwayCourseRecord::Encode() const {
  return fields::Encode(*this, kAwayCourseRecordLength, ' ', EachField);
}

AwayCourseRecord AwayCourseRecord::Decode(std::string_view bytes) {
  return fields::Decode<AwayCourseRecord>(bytes, kAwayCourseRecordLength, '\0', EachField);
}

}  // namespace league
