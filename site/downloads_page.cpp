// The downloads page, and the site's files put together in their order.
#include "sheets/league_sheets.h"
#include "site/pages.h"

namespace site {

namespace {

// Both the links on the page and the files written by LeagueSite come from this list, so a kind
// added here gets both.
constexpr sheets::SheetKind kDownloads[] = {sheets::SheetKind::Golfers, sheets::SheetKind::Scores,
                                            sheets::SheetKind::Standings};

std::string CsvName(sheets::SheetKind kind) { return "downloads/" + std::string(sheets::SheetName(kind)) + ".csv"; }

}  // namespace

// The calendar flag must be the one LeagueSite uses to decide whether to write the calendar;
// otherwise the page would link to a file that is not there.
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

// Hands each file to the sink as soon as it is complete, so the whole site is never held here at
// once.
void LeagueSite(const SiteInput& input, const std::function<void(SiteFile&&)>& sink) {
  const SiteData data(input);
  const std::vector<MatchWeek> weeks = MatchWeeks(data);
  const bool calendar = WeeksHaveDates(weeks);
  sink({"index.html", HomePage(data)});
  sink({"handicaps.html", HandicapsPage(data)});
  sink({"teams.html", TeamsPage(data)});
  sink({"schedule.html", SchedulePage(data)});
  sink({"courses.html", CoursesPage(data)});
  sink({"downloads.html", DownloadsPage(data, calendar)});
  sink({"style.css", Stylesheet()});
  // Records are numbered from 1 but pageOfRecord is indexed from 0: index 0 holds the page name of
  // record 1.
  for (std::size_t record = 0; record < input.league.Golfers.size(); ++record)
    sink({data.pageOfRecord[record], GolferPage(data, data.RowOfRecord(int(record + 1)))});
  // The contacts option goes to the CSV sheets as well as the golfers' pages, so one setting
  // governs both.
  const sheets::SheetOptions options{input.dataDay, input.options.contacts};
  for (const sheets::SheetKind kind : kDownloads) {
    std::string text;
    // The sheet arrives in pieces, which are joined because a SiteFile takes its text whole.
    sheets::WriteCsvSheet(kind, input.league, options, {}, [&](std::string_view piece) { text += piece; });
    sink({CsvName(kind), std::move(text)});
  }
  if (calendar) sink({kCalendarName, ScheduleCalendar(data, weeks)});
}

}  // namespace site
