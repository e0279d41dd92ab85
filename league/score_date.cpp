#include "league/score_date.h"

#include <cstdio>
#include <ctime>

namespace league {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int month, int year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<CalendarDate> ScoreDateAsOf(int scoreDate, CalendarDate notAfter) {
  if (scoreDate <= 0 || scoreDate > 99999) return std::nullopt;
  const int digit = scoreDate % 10, day = scoreDate / 10 % 100, month = scoreDate / 1000;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  int year = notAfter.year - ((notAfter.year % 10 - digit + 10) % 10);
  // February 29 waits for a leap year; ten years back reaches one within three steps.
  for (int tries = 0; tries < 4; ++tries, year -= 10) {
    const CalendarDate date{year, month, day};
    if (day <= DaysIn(month, year) && date <= notAfter) return date;
  }
  return std::nullopt;
}

std::string IsoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

CalendarDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace league
