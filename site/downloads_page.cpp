// The downloads page, and the site's files put together in their order.
#include "sheets/league_sheets.h"
#include "site/pages.h"

namespace site {

namespace {

constexpr sheets::SheetKind kDownloads[] = {sheets::SheetKind::Golfers, sheets::SheetKind::Scores,
                                            sheets::SheetKind::Standings};

std::string CsvName(sheets::SheetKind kind) { return "downloads/" + std::string(sheets::SheetName(kind)) + ".csv"; }

}  // namespace

std::string DownloadsPage(const SiteData& data, bool calendar) {
  Html html;
  BeginPage(html, data, "Downloads", "");
  html.Element("p", "The league's lists as CSV files for a spreadsheet (UTF-8), and the schedule for a calendar.");
  html.Line();
  html.Open("ul", {{"class", "pages"}});
  for (const sheets::SheetKind kind : kDownloads) {
    html.Open("li");
    html.Link(CsvName(kind), std::string(sheets::SheetName(kind)) + ".csv");
    html.Close("li");
  }
  if (calendar) {
    html.Open("li");
    html.Link(kCalendarName, "schedule.ics (one event a match week)");
    html.Close("li");
  }
  html.Close("ul");
  html.Line();
  EndPage(html);
  return html.Take();
}

std::vector<SiteFile> LeagueSite(const SiteInput& input) {
  const SiteData data(input);
  const std::vector<MatchWeek> weeks = MatchWeeks(data);
  const bool calendar = WeeksHaveDates(weeks);
  std::vector<SiteFile> files = {{"index.html", HomePage(data)},         {"handicaps.html", HandicapsPage(data)},
                                 {"teams.html", TeamsPage(data)},        {"schedule.html", SchedulePage(data)},
                                 {"courses.html", CoursesPage(data)},    {"downloads.html", DownloadsPage(data, calendar)},
                                 {"style.css", Stylesheet()}};
  files.reserve(files.size() + data.golfers.size() + 4);
  for (std::size_t record = 0; record < input.league.Golfers.size(); ++record)
    files.push_back({data.pageOfRecord[record], GolferPage(data, data.RowOfRecord(int(record + 1)))});
  const sheets::SheetOptions options{input.dataDay, input.options.contacts};
  for (const sheets::SheetKind kind : kDownloads)
    files.push_back({CsvName(kind), sheets::CsvOfSheet(kind, input.league, options, {}).text});
  if (calendar) files.push_back({kCalendarName, ScheduleCalendar(data, weeks)});
  return files;
}

}  // namespace site
