#pragma once
// The match weeks as an iCalendar file: one all-day event a week, CRLF line
// ends, lines folded at 75 octets, texts escaped by the one function here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/score_date.h"

namespace site {

// A date as typed for the first match: mm/dd/yy, mm/dd/yyyy (or with '-'
// or '.'); nothing when it is no day of the calendar.
std::optional<league::CalendarDate> TypedDate(std::string_view typed);

// The day a number of days later.
league::CalendarDate DaysLater(league::CalendarDate date, int days);

// Whether a description of the match days says the matches are weekly.
bool SaysWeekly(std::string_view description);

// A text as an iCalendar TEXT value: backslash, ';', ',' and line ends escaped.
std::string CalendarText(std::string_view text);

struct CalendarEvent {
  std::string uid;
  league::CalendarDate day;
  std::string summary, description;  // plain text, escaped when written
};

// The whole file; stamp is the DTSTAMP of every event.
std::string CalendarFile(std::string_view name, league::CalendarDate stamp, const std::vector<CalendarEvent>& events);

}  // namespace site
