/*
 * Turns a score date, whose digits are month, two-digit day and last digit of the year, into a
 * full date, and writes dates as ISO text or day counts. One year digit leaves the decade open, so
 * a latest possible date settles it.
 */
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
  // 12053 splits into digit 3, day 5 and month 12.
  const int digit = scoreDate % 10, day = scoreDate / 10 % 100, month = scoreDate / 1000;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  // The latest year ending in the digit: for 2024 and digit 7 it steps back 7, to 2017.
  int year = notAfter.year - ((notAfter.year % 10 - digit + 10) % 10);
  // February 29 waits for a leap year; ten years back reaches one within three steps.
  for (int tries = 0; tries < 4; ++tries, year -= 10) {
    const CalendarDate date{year, month, day};
    // A date later in notAfter's own year fails here and falls back ten years.
    if (day <= DaysIn(month, year) && date <= notAfter) return date;
  }
  return std::nullopt;
}

std::string IsoDate(const CalendarDate& date) {
  if (date.year >= 0 && date.year <= 9999 && date.month >= 0 && date.month <= 99 && date.day >= 0 && date.day <= 99) {
    // Digit by digit: an export writes one a score.
    const auto digit = [](int n) { return char('0' + n % 10); };
    return {digit(date.year / 1000), digit(date.year / 100), digit(date.year / 10), digit(date.year), '-',
            digit(date.month / 10), digit(date.month), '-', digit(date.day / 10), digit(date.day)};
  }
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

long DayNumber(const CalendarDate& date) {
  // Years are counted from March, so a leap day comes last and shifts no other month. 1970-01-01
  // becomes year 1969, day 306, and the result is 0; earlier dates are negative.
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace league
