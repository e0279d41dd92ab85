#pragma once
// One away course of AwCseDat.Ran: 51 bytes, every byte a character.
#include <string>
#include <string_view>
#include <vector>

#include "league/course_ratings.h"
#include "league/record_bytes.h"

namespace league {

inline constexpr const char* kAwayCourseFileName = "AwCseDat.Ran";
constexpr int kAwayCourseRecordLength = 51;
constexpr int kCourseKeyWidth = 2;  // the index key: the course number's first two characters

namespace away_width {
constexpr int CourseNumber = 3, Name = 20, Rating = 4, Slope = 3, Par = 2, Reserved = 1;
}  // namespace away_width

struct AwayCourseRecord {
  std::string CourseNumber;
  CourseRatings Ratings;
  std::string Reserved = " ";  // a blank when the record is added; nothing reads it

  std::string Encode() const;  // exactly 51 bytes
  static AwayCourseRecord Decode(std::string_view bytes);
  // Every field in file order: BlueRating, WhiteRating, RedRating, BlueSlope ...
  static const std::vector<RecordField>& Fields();
  bool operator==(const AwayCourseRecord&) const = default;
};

}  // namespace league
