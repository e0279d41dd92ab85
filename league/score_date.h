#pragma once
// A score's stored date, mmddy, holds only the last digit of its year. Read
// as a calendar date, the year is the latest one ending in that digit for
// which the whole date is not after a given day (today, for an export).
#include <optional>
#include <string>

namespace league {

struct CalendarDate {
  int year = 0, month = 0, day = 0;
  auto operator<=>(const CalendarDate&) const = default;
};

// Nothing for an undated score (0) or a month or day that no year has.
std::optional<CalendarDate> ScoreDateAsOf(int scoreDate, CalendarDate notAfter);

// YYYY-MM-DD.
std::string IsoDate(const CalendarDate& date);

// The system clock's local date.
CalendarDate Today();

// The days since 1970-01-01, so that dates count as the calendar does.
long DayNumber(const CalendarDate& date);

}  // namespace league
