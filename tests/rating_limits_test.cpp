#include <gtest/gtest.h>

#include "league/rating_limits.h"

namespace {

// The rating system's limits, as a number and as a typed or imported text.
TEST(RatingLimits, SlopesAndCourseRatings) {
  struct {
    const char* text;
    bool slope, courseRating;
  } cases[] = {
      {"55", true, true},     {"155", true, false},  {"113", true, false}, {"54", false, true},
      {"156", false, false},  {"70.2", false, true}, {"130", true, false}, {"25.0", false, true},
      {"25", false, true},    {"90.0", true, true}, {"24.9", false, false}, {"90.1", false, false},
      {"35.8", false, true} /* nine holes */,      {" 71.4 ", false, true}, {"", false, false},
      {"  ", false, false},   {"abc", false, false}, {"7l.4", false, false}, {"0", false, false},
      {"-113", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(league::IsSlopeRatingText(c.text), c.slope) << '"' << c.text << '"';
    EXPECT_EQ(league::IsCourseRatingText(c.text), c.courseRating) << '"' << c.text << '"';
  }
  // Where 0 stands for the home course's value or for none, it passes too.
  EXPECT_TRUE(league::IsSlopeRatingOrZero(0));
  EXPECT_TRUE(league::IsCourseRatingOrZero(0));
  EXPECT_FALSE(league::IsSlopeRatingOrZero(70.2));
  EXPECT_FALSE(league::IsCourseRatingOrZero(130));
  EXPECT_TRUE(league::IsCourseRating(double(71.4f)));  // as a single keeps it
}

}  // namespace
