/*
 * Checks ratings as numbers and as typed text; the text checks refuse blanks and non-numbers
 * before converting, so the range test never sees them.
 */
#include "league/rating_limits.h"

#include <cmath>

#include "console/numbers.h"
#include "console/text.h"

namespace league {

bool IsSlopeRating(double slope) {
  // NaN and infinities fail first; the floor comparison then turns away fractions such as 113.5.
  return std::isfinite(slope) && slope == std::floor(slope) && slope >= kLowestSlope &&
         slope <= kHighestSlope;
}

bool IsCourseRating(double rating) {
  return std::isfinite(rating) && rating >= kLowestCourseRating && rating <= kHighestCourseRating;
}

bool IsSlopeRatingText(std::string_view text) {
  return !console::Trim(text).empty() && console::IsNumberText(text) &&
         IsSlopeRating(console::TextToNumber(text));
}

bool IsCourseRatingText(std::string_view text) {
  return !console::Trim(text).empty() && console::IsNumberText(text) &&
         IsCourseRating(console::TextToNumber(text));
}

}  // namespace league
