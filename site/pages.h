#pragma once
// The pages of the site, each laid out from the shared data.
#include <optional>
#include <string>
#include <vector>

#include "league/history_rows.h"
#include "site/site_data.h"

namespace site {

std::string HomePage(const SiteData& data);
std::string HandicapsPage(const SiteData& data);
std::string GolferPage(const SiteData& data, const league::GolferRow& row);
std::string TeamsPage(const SiteData& data);
std::string SchedulePage(const SiteData& data);
std::string CoursesPage(const SiteData& data);
std::string DownloadsPage(const SiteData& data, bool calendar);
std::string Stylesheet();
// A golfer's index history as a chart and a table; nothing without rows.
void WriteIndexHistory(Html& html, const std::vector<league::IndexHistoryRow>& rows);

// One match of the schedule: its date when the league's are weekly from a
// first match date, its pairings as team names.
struct MatchWeek {
  int match = 0;
  std::optional<league::CalendarDate> day;
  std::vector<std::string> pairings;  // "01 Eagles v 04 Hawks"; the line as written when it has none
};
std::vector<MatchWeek> MatchWeeks(const SiteData& data);
// Whether the weeks have dates, and so a calendar.
bool WeeksHaveDates(const std::vector<MatchWeek>& weeks);
std::string ScheduleCalendar(const SiteData& data, const std::vector<MatchWeek>& weeks);

// Where the downloads lie, from the top of the site.
inline constexpr const char* kCalendarName = "downloads/schedule.ics";

}  // namespace site
