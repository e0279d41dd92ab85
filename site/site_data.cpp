/*
 * Prepares once what the pages have in common, and writes the frame around each page. The
 * constructor turns the league's records into golfer rows in key order and keeps two tables,
 * indexed by record, that lead from a record to its row and to its page name. The lookups for
 * names and teams read the same league data when called. A page calls BeginPage, adds its own
 * content, then calls EndPage on the same Html.
 */
#include "site/site_data.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "console/cp437.h"
#include "console/text.h"
#include "league/score_rows.h"

namespace site {

namespace {

// A page name from a KeyName: capitals to small letters, digits kept, a blank
// as '_', every other byte in hex, so no two KeyNames share one.
std::string PageNameOf(std::string_view keyName) {
  std::string name;
  for (const char c : console::Trim(keyName)) {
    if (c >= 'A' && c <= 'Z') name += char(c - 'A' + 'a');
    else if (c >= '0' && c <= '9') name += c;
    else if (c == ' ') name += '_';
    else {
      // Room for the hyphen, two hex digits and the closing zero. The cast keeps a byte of 0x80 or
      // above from being sign-extended into more digits. "O'BRIEN J" becomes "o-27brien_j".
      char hex[4];
      std::snprintf(hex, sizeof hex, "-%02x", static_cast<unsigned char>(c));
      name += hex;
    }
  }
  // A lone hyphen cannot clash with another name, since elsewhere a hyphen is followed by two hex
  // digits.
  return name.empty() ? "-" : name;
}

// In the order of the navigation. The names are relative to the top of the site; BeginPage puts
// root in front of them.
constexpr std::pair<const char*, const char*> kPages[] = {
    {"index.html", "Home"},       {"handicaps.html", "Handicaps"}, {"teams.html", "Teams"},
    {"schedule.html", "Schedule"}, {"courses.html", "Courses"},     {"downloads.html", "Downloads"}};

}  // namespace

std::string Shown(std::string_view stored) { return console::Cp437TextToUtf8(console::Trim(stored)); }

// input and league are kept as references, so the SiteInput and the league it refers to must
// outlive this object.
SiteData::SiteData(const SiteInput& in) : input(in), league(in.league) {
  leagueName = league.Config ? Shown(league.Config->LeagueName) : "";
  if (leagueName.empty()) leagueName = "Golf league";
  asOf = AsOfDate(in);
  if (league.Home) courseTees = league::CourseTeeRows(*league.Home);
  for (league::CourseTeeRow& tee : league::AwayCourseRows(league.AwayCourses)) courseTees.push_back(std::move(tee));
  const league::RowCourses courses(league.Home, league.Away ? std::optional(league.Away->Ratings) : std::nullopt);
  const std::vector<const league::GolferRecord*> keyOrder = league::GolfersInKeyOrder(league);
  rowOfRecord.assign(league.Golfers.size(), 0);
  pageOfRecord.assign(league.Golfers.size(), "");
  golfers.reserve(keyOrder.size());
  std::set<std::string> taken;
  for (const league::GolferRecord* golfer : keyOrder) {
    // The subtraction gives the record's index, which holds only because the pointers lead into
    // league.Golfers itself.
    const std::size_t record = std::size_t(golfer - league.Golfers.data());
    // Taken before the push, so the size is the index the new row will get. If the third record
    // comes first in key order, rowOfRecord[2] is 0, while the row itself is numbered 1.
    rowOfRecord[record] = int(golfers.size());
    golfers.push_back(league::GolferRowOf(int(golfers.size() + 1), *golfer, *league.Method, courses));
    // Two golfers of one KeyName: the later in Key Name order is told apart by its record.
    std::string page = PageNameOf(golfer->KeyName);
    // Records 4 and 9 sharing the name "smith_j" become "smith_j" and "smith_j~9" if 4 comes
    // first. PageNameOf writes a tilde as hex, so the suffix cannot meet another golfer's plain
    // name.
    if (!taken.insert(page).second) taken.insert(page += "~" + std::to_string(record + 1));
    pageOfRecord[record] = "golfers/" + page + ".html";
  }
}

// recordNumber counts from 1 and must be that of a record in the league.
const league::GolferRow& SiteData::RowOfRecord(int recordNumber) const {
  return golfers[std::size_t(rowOfRecord[std::size_t(recordNumber - 1)])];
}

std::string SiteData::NameOf(const league::GolferRecord& golfer) const {
  const std::string last = Shown(golfer.LastName), first = Shown(golfer.FirstName);
  // With one part of the name blank the other stands alone, whole even under shortNames; with both
  // blank the KeyName is shown.
  if (first.empty()) return last.empty() ? Shown(golfer.KeyName) : last;
  if (last.empty()) return first;
  if (!input.options.shortNames) return last + ", " + first;
  // The first character, whole in UTF-8.
  std::size_t length = 1;
  while (length < first.size() && (static_cast<unsigned char>(first[length]) & 0xC0) == 0x80) ++length;
  // Bytes of the form 10xxxxxx continue a character, so a first name starting with É, two bytes in
  // UTF-8, keeps both before the full stop.
  return last + ", " + first.substr(0, length) + ".";
}

// Padding is ignored on both sides, but "1" and "01" stay different numbers. The first team that
// matches is used.
std::string SiteData::TeamCalled(std::string_view teamNumber) const {
  const std::string number = console::Trim(teamNumber);
  for (const league::TeamRecord& team : league.Teams)
    if (console::Trim(team.TeamNumber) == number) return Shown(team.TeamNumber) + " " + Shown(team.TeamName);
  return Shown(number);
}

league::CalendarDate AsOfDate(const SiteInput& input) {
  std::optional<league::CalendarDate> newest;
  for (const league::GolferRecord& golfer : input.league.Golfers)
    for (int k = 1; k <= std::min(golfer.ScoreCountValue(), league::kScoreSlots); ++k)
      if (const auto date = league::ScoreDateAsOf(golfer.Slot(k).ScoreDate, input.dataDay); date && (!newest || *date > *newest))
        newest = date;
  // Scores whose date cannot be read do not count; when no date was found, the data day stands in.
  return newest ? *newest : input.dataDay;
}

// Leaves the html, body and main elements open for the page's content; EndPage has to close them.
void BeginPage(Html& html, const SiteData& data, std::string_view title, std::string_view root) {
  html.Raw("<!DOCTYPE html>\n");
  html.Open("html", {{"lang", "en"}});
  html.Line();
  html.Open("head");
  html.Line();
  html.Void("meta", {{"charset", "utf-8"}});
  html.Line();
  html.Void("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
  html.Line();
  html.Void("meta", {{"name", "color-scheme"}, {"content", "light dark"}});
  html.Line();
  html.Element("title", std::string(title) + " \xE2\x80\x93 " + data.leagueName);
  html.Line();
  const std::string style = std::string(root) + "style.css";
  html.Void("link", {{"rel", "stylesheet"}, {"href", style}});
  html.Line();
  html.Close("head");
  html.Line();
  html.Open("body");
  html.Line();
  html.Open("header");
  html.Element("p", data.leagueName, {{"class", "league"}});
  html.Open("nav", {{"aria-label", "Pages"}});
  html.Open("ul");
  for (const auto& [page, name] : kPages) {
    html.Open("li");
    html.Link(std::string(root) + page, name);
    html.Close("li");
  }
  html.Close("ul");
  html.Close("nav");
  html.Close("header");
  html.Line();
  html.Open("main");
  html.Line();
  html.Element("h1", title);
  html.Line();
}

void EndPage(Html& html) {
  html.Close("main");
  html.Line();
  html.Element("footer", "Made by Caddora from the league's files.");
  html.Line();
  html.Close("body");
  html.Line();
  html.Close("html");
  html.Line();
}

}  // namespace site
