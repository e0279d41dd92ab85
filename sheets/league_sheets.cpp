#include "sheets/league_sheets.h"

#include <array>
#include <cmath>

#include "console/cp437.h"
#include "console/numbers.h"
#include "console/text.h"
#include "league/score_rows.h"

namespace sheets {

namespace {

using console::CsvRow;
using league::LeagueContents;

constexpr std::array<std::string_view, 5> kNames = {"golfers", "scores", "teams", "standings", "courses"};
constexpr std::array<league::Tee, 3> kTees = {league::Tee::Blue, league::Tee::White, league::Tee::Red};
constexpr std::array<const char*, 3> kTeeLetters = {"B", "W", "R"};

// A stored text as a spreadsheet shows it: its padding gone, in UTF-8.
std::string Text(std::string_view stored) { return console::Cp437TextToUtf8(console::Trim(stored)); }

std::string Whole(long value) { return std::to_string(value); }

// One decimal, rounded half away from zero as the screens round.
std::string Tenths(double value) {
  const long tenths = std::lround(std::fabs(value) * 10);
  std::string text = value < 0 && tenths != 0 ? "-" : "";
  return text + std::to_string(tenths / 10) + '.' + char('0' + tenths % 10);
}

// A stored single in the number form of the files; the same few ratings
// stand in score after score, so the last one is kept.
class StoredNumber {
 public:
  const std::string& operator()(float value) {
    if (value != last_ || text_.empty()) last_ = value, text_ = console::Trim(console::NumberToText(value));
    return text_;
  }

 private:
  float last_ = 0;
  std::string text_;
};

std::string Optional(const std::optional<int>& value) { return value ? Whole(*value) : std::string(); }

Sheet Golfers(const LeagueContents& league, const SheetOptions& options) {
  Sheet sheet;
  sheet.header = {"KeyName", "LastName", "FirstName"};
  if (options.contactDetails) sheet.header.insert(sheet.header.end(), {"StreetAddress", "CityStateZip", "Phone"});
  sheet.header.insert(sheet.header.end(), {"TeeType", "HandicapIndex", "ScoreCount", "CourseHandicapBlue",
                                           "CourseHandicapWhite", "CourseHandicapRed"});
  const league::HandicapMethod& method = *league.Method;
  std::array<league::TeeRatings, 3> home{};
  if (league.Home)
    for (std::size_t t = 0; t < kTees.size(); ++t) home[t] = league::TeeRatingsOf(*league.Home, kTees[t]);
  sheet.rows.reserve(league.Golfers.size());
  for (const league::GolferRecord* each : league::GolfersInKeyOrder(league)) {
    const league::GolferRecord& golfer = *each;
    CsvRow row = {Text(golfer.KeyName), Text(golfer.LastName), Text(golfer.FirstName)};
    if (options.contactDetails)
      row.insert(row.end(), {Text(golfer.StreetAddress), Text(golfer.CityStateZip), Text(golfer.Phone)});
    row.push_back(Text(golfer.TeeType));
    row.push_back(method.HasIndex(golfer) ? Tenths(golfer.HandicapIndex) : std::string());
    row.push_back(Whole(golfer.ScoreCountValue()));
    for (const league::TeeRatings& tee : home)
      row.push_back(league.Home ? Optional(method.CourseHandicapOf(golfer, tee)) : std::string());
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

Sheet Scores(const LeagueContents& league, const SheetOptions& options) {
  Sheet sheet{{"KeyName", "ScoreDate", "Date", "Score", "Rating", "Slope", "Differential", "Counts"}, {}};
  sheet.rows.reserve(league.Golfers.size() * league::kScoreSlots);
  StoredNumber rating, slope;
  for (const league::GolferRecord* golfer : league::GolfersInKeyOrder(league)) {
    // Oldest first, the order they were played in and are imported in.
    const std::vector<league::ScoreRow> scores = league::ScoreRows(*golfer, *league.Method);
    for (auto score = scores.rbegin(); score != scores.rend(); ++score) {
      const league::ScoreSlot& slot = score->Score;
      const auto date = league::ScoreDateAsOf(slot.ScoreDate, options.today);
      sheet.rows.push_back({Text(golfer->KeyName), Whole(slot.ScoreDate), date ? league::IsoDate(*date) : "",
                            Whole(slot.Score), rating(slot.Rating), slope(slot.Slope), Tenths(score->Differential),
                            score->Counts ? "yes" : "no"});
    }
  }
  return sheet;
}

void AddCourse(Sheet& sheet, const std::string& number, const league::CourseRatings& course) {
  for (std::size_t t = 0; t < kTees.size(); ++t)
    sheet.rows.push_back({Text(course.Name), number, kTeeLetters[t], Text(course.Rating[t]), Text(course.Slope[t]),
                          Text(course.Par[t])});
}

Sheet Courses(const LeagueContents& league) {
  Sheet sheet{{"Course", "CourseNumber", "Tee", "Rating", "Slope", "Par"}, {}};
  if (league.Home) AddCourse(sheet, "home", *league.Home);
  for (const league::AwayCourseRecord& away : league.AwayCourses)
    AddCourse(sheet, Text(away.CourseNumber), away.Ratings);
  return sheet;
}

Sheet Teams(const LeagueContents& league) {
  Sheet sheet{{"TeamNumber", "TeamName"}, {}};
  for (int p = 1; p <= league::kTeamPlayers; ++p) sheet.header.push_back("Player" + std::to_string(p));
  for (const league::TeamRecord& team : league.Teams) {
    CsvRow row = {Text(team.TeamNumber), Text(team.TeamName)};
    for (const std::string& player : team.Players) row.push_back(Text(player));
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

}  // namespace

std::optional<SheetKind> SheetNamed(std::string_view name) {
  for (std::size_t k = 0; k < kNames.size(); ++k)
    if (kNames[k] == name) return SheetKind(k);
  return std::nullopt;
}

std::string_view SheetName(SheetKind kind) { return kNames[std::size_t(kind)]; }

Sheet SheetOf(SheetKind kind, const LeagueContents& league, const SheetOptions& options) {
  switch (kind) {
    case SheetKind::Golfers: return Golfers(league, options);
    case SheetKind::Scores: return Scores(league, options);
    case SheetKind::Teams: return Teams(league);
    case SheetKind::Standings: return Teams(league);  // TODO standings rows
    case SheetKind::Courses: return Courses(league);
  }
  return {};
}

}  // namespace sheets
