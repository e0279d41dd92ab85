#include <gtest/gtest.h>

#include "league/score_date.h"

namespace {

TEST(ScoreDateAsOf, LatestYearWithTheDigitNotAfterTheDay) {
  const league::CalendarDate christmas{2026, 12, 25};
  const struct {
    int stored;
    league::CalendarDate notAfter;
    const char* iso;  // "" for no date
  } cases[] = {
      {5216, christmas, "2026-05-21"},
      {10035, christmas, "2025-10-03"},
      {12256, christmas, "2026-12-25"},           // today itself
      {12266, christmas, "2016-12-26"},           // tomorrow is ten years back
      {1017, christmas, "2017-01-01"},
      {1017, {2027, 1, 1}, "2027-01-01"},
      {2294, christmas, "2024-02-29"},
      {2296, christmas, "2016-02-29"},           // 2026 has no February 29
      {2291, christmas, ""},                     // no year ending in 1 has one
      {0, christmas, ""},
      {13016, christmas, ""},
      {4316, christmas, ""},
      {-5, christmas, ""},
  };
  for (const auto& c : cases) {
    const auto date = league::ScoreDateAsOf(c.stored, c.notAfter);
    EXPECT_EQ(date ? league::IsoDate(*date) : "", c.iso) << c.stored;
  }
}

}  // namespace
