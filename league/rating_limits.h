#pragma once
// The course and slope ratings a course can have, by the rating system's own
// limits: every screen that takes a rating, and any import of one, checks it
// here. Values already in the files are read as they are.
#include <string_view>

namespace league {

inline constexpr int kLowestSlope = 55, kHighestSlope = 155;
// Low enough for a nine-hole course's rating.
inline constexpr double kLowestCourseRating = 25.0, kHighestCourseRating = 90.0;

inline constexpr const char* kSlopeRange = "A SLOPE RATING is a whole number from 55 to 155";
inline constexpr const char* kCourseRatingRange = "A COURSE RATING is from 25.0 to 90.0";

// A whole number from 55 to 155.
bool IsSlopeRating(double slope);
// From 25.0 to 90.0.
bool IsCourseRating(double rating);
// Where 0 (or an empty answer) stands for a value of the home course's or
// for none, 0 is taken too.
inline bool IsCourseRatingOrZero(double rating) { return rating == 0 || IsCourseRating(rating); }
inline bool IsSlopeRatingOrZero(double slope) { return slope == 0 || IsSlopeRating(slope); }
// The same of a typed text: a number alone, blanks around it allowed.
bool IsSlopeRatingText(std::string_view text);
bool IsCourseRatingText(std::string_view text);

}  // namespace league
