// The schedule as a page and as a calendar, from the same match weeks.
#include <cstdio>

#include "console/text.h"
#include "site/calendar.h"
#include "site/pages.h"

namespace site {

namespace {

std::string MatchTitle(int match) { return "Match " + std::to_string(match); }

std::string DateText(const league::CalendarDate& day) { return league::IsoDate(day); }

}  // namespace

// Without a schedule the list is empty. Otherwise the rows up to the league's number of matches
// become weeks, and either all of them get a date or none does, because the one first date decides
// it for the whole list.
std::vector<MatchWeek> MatchWeeks(const SiteData& data) {
  std::vector<MatchWeek> weeks;
  if (!data.input.schedule) return weeks;
  const league::LeagueConfig* config = data.league.Config ? &*data.league.Config : nullptr;
  std::optional<league::CalendarDate> first;
  if (config && SaysWeekly(config->ScheduleDescription)) first = TypedDate(config->FirstMatchDate);
  int matches = config ? config->NumberOfMatches : 0;
  // A count that is zero, negative or above kScheduleMatches falls back to kScheduleMatches, as
  // does a league without a configuration.
  if (matches <= 0 || matches > league::kScheduleMatches) matches = league::kScheduleMatches;
  for (const league::ScheduleRow& row : *data.input.schedule) {
    // Stopping here instead of skipping the row counts on the rows being in ascending match order.
    if (row.Match > matches) break;
    MatchWeek week{row.Match, std::nullopt, {}};
    // Counted from the match number, not from the row's position: match 1 falls on the first date,
    // match 3 on the day 7 * 2 = 14 days later.
    if (first) week.day = DaysLater(*first, 7 * (row.Match - 1));
    for (const league::Pairing& pairing : row.Pairings)
      week.pairings.push_back(data.TeamCalled(pairing.Team) + " v " + data.TeamCalled(pairing.Opponent));
    if (row.Pairings.empty()) week.pairings.push_back(Shown(row.Text));
    weeks.push_back(std::move(week));
  }
  return weeks;
}

// The first week can speak for the rest only as long as MatchWeeks dates all or none.
bool WeeksHaveDates(const std::vector<MatchWeek>& weeks) { return !weeks.empty() && weeks.front().day.has_value(); }

std::string SchedulePage(const SiteData& data) {
  const std::vector<MatchWeek> weeks = MatchWeeks(data);
  Html html;
  BeginPage(html, data, "Schedule", "");
  const league::LeagueConfig* config = data.league.Config ? &*data.league.Config : nullptr;
  if (config && !console::Trim(config->ScheduleDescription).empty())
    html.Element("p", Shown(config->ScheduleDescription)), html.Line();
  if (weeks.empty()) {
    html.Element("p", "The league has no match schedule for its number of teams.");
  } else {
    const bool dated = WeeksHaveDates(weeks);
    Table table{"Match schedule for " + std::to_string(config ? config->NumberOfTeams : 0) + " teams",
                dated ? std::vector<std::string>{"Match", "Date", "Pairings"} : std::vector<std::string>{"Match", "Pairings"},
                {},
                {}};
    for (const MatchWeek& week : weeks) {
      TableRow row;
      row.cells.push_back({std::to_string(week.match), "", true});
      if (dated) row.cells.push_back({DateText(*week.day), "", false});
      std::string pairings;
      for (const std::string& pairing : week.pairings) pairings += (pairings.empty() ? "" : "; ") + pairing;
      row.cells.push_back({pairings, "", false, true});
      table.rows.push_back(std::move(row));
    }
    WriteTable(html, table);
    if (dated) {
      html.Open("p");
      html.Link(kCalendarName, "Add the schedule to a calendar (schedule.ics)");
      html.Close("p");
      html.Line();
    }
  }
  EndPage(html);
  return html.Take();
}

// A list that is not empty must have dates, so ask WeeksHaveDates first: the days are read here
// without another test. An empty list gives no events.
std::string ScheduleCalendar(const SiteData& data, const std::vector<MatchWeek>& weeks) {
  std::vector<CalendarEvent> events;
  // The same match of the same league keeps its UID from one build to the next.
  std::string league;
  // Only ASCII letters, made small, and digits are kept, so "Men's League 9" becomes
  // "mensleague9". A name with none of them falls back to a fixed word.
  for (const char c : data.leagueName)
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) league += c;
    else if (c >= 'A' && c <= 'Z') league += char(c - 'A' + 'a');
  if (league.empty()) league = "league";
  for (const MatchWeek& week : weeks) {
    char uid[96];
    // The date is the first match's in every UID, and the match number tells the weeks apart, so
    // changing the first match date changes them all. With the name cut to 40 characters, a
    // two-digit match and a four-digit year take 66 characters, within the buffer's 96.
    std::snprintf(uid, sizeof uid, "match-%02d-%04d%02d%02d-%s@caddora", week.match, weeks.front().day->year,
                  weeks.front().day->month, weeks.front().day->day, league.substr(0, 40).c_str());
    std::string description;
    for (const std::string& pairing : week.pairings) description += (description.empty() ? "" : "\n") + pairing;
    events.push_back({uid, *week.day, data.leagueName + ": " + MatchTitle(week.match), description});
  }
  return CalendarFile(data.leagueName, data.asOf, events);
}

}  // namespace site
