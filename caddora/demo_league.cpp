/*
 * Fills a folder with a complete small league, drawn from one seeded generator and the fixed
 * tables below. WriteDemoLeague goes through the courses, golfers, configuration and teams in
 * turn, and puts the marking note last. A single Draw passes through MakeGolfer and RoundBefore,
 * so each golfer's address, dates and scores depend on how many numbers the golfers before took.
 * Teams take nothing from it: MakeTeam reads only the tables, which must agree with one another in
 * size, order and dates. The handicap method decides the indexes, never the draws.
 */
#include "caddora/demo_league.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "console/files.h"
#include "league/away_course.h"
#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "league/league_config.h"
#include "league/settings.h"
#include "league/team_record.h"

namespace caddora {

namespace {

namespace fs = std::filesystem;
namespace chrono = std::chrono;

// The same numbers on every machine: the engine's sequence is fixed by the
// language, and the draws use no library distribution, whose results may vary.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  // Both ends are included: Between(4, 11) takes the remainder by 8, 0 to 7, and adds 4. high must
  // not be below low, as a span of 0 would divide by zero.
  int Between(int low, int high) { return low + int(engine_() % std::uint32_t(high - low + 1)); }

 private:
  std::mt19937 engine_;
};

constexpr std::uint32_t kSeed = 20260521;

const league::CourseRatings kHomeCourse{
    "Willow Creek Golf Club", {"72.4", "70.1", "71.8"}, {"131", "124", "127"}, {"72", "72", "72"}};

// Added in this order; course 03 is the one selected.
const league::AwayCourseRecord kAwayCourses[] = {
    {"01", {"Cedar Ridge GC", {"71.9", "69.6", "72.3"}, {"128", "122", "126"}, {"72", "72", "72"}}},
    {"02", {"Lakeside Links", {"70.2", "68.4", "70.0"}, {"119", "114", "117"}, {"71", "71", "71"}}},
    {"03", {"Foxhollow CC", {"73.5", "71.1", "73.8"}, {"135", "129", "131"}, {"72", "72", "73"}}},
    {"04",
     {"Meadowbrook Muni", {"68.8", "67.0", "69.2"}, {"113", "110", "115"}, {"70", "70", "70"}}},
    {"05", {"Harbor View GC", {"72.0", "70.3", "71.5"}, {"126", "121", "124"}, {"72", "72", "72"}}},
    {"06", {"Stone Bridge", {"69.5", "67.9", "70.4"}, {"118", "115", "119"}, {"71", "71", "72"}}},
};
// An index from 0, so 2 is the third entry, course 03.
constexpr int kSelectedAwayCourse = 2;

struct DemoGolfer {
  const char* key;
  const char* last;
  const char* first;
  const char* tee;
  int scores;    // posted, 3 to 20
  double skill;  // the golfer's best differentials, roughly; below 0 a plus handicap
};

// In the order the secretary entered them; team t's players are golfers
// t, t + 6, t + 12 and t + 18.
const DemoGolfer kGolfers[] = {
    {"SMITH", "Smith", "John", "W", 20, 8.5},
    {"GARCIA", "Garcia", "Maria", "R", 18, 14.0},
    {"OKAFOR", "Okafor", "Chidi", "B", 20, -2.5},
    {"LINDQVIST", "Lindqvist", "Erik", "W", 12, 11.0},
    {"BAKER", "Baker", "Susan", "R", 9, 24.0},
    {"NGUYEN", "Nguyen", "Thanh", "W", 16, 6.0},
    {"SMITHSON", "Smithson", "Paul", "W", 14, 17.5},
    {"MURPHY", "Murphy", "Kevin", "B", 20, 3.0},
    {"ROSSI", "Rossi", "Anna", "R", 4, 20.0},
    {"COHEN", "Cohen", "David", "W", 17, 12.5},
    {"PATEL", "Patel", "Priya", "W", 7, 31.0},
    {"OBRIEN", "O'Brien", "Sean", "W", 20, 15.0},
    {"KOWALSKI", "Kowalski", "Adam", "B", 11, -1.0},
    {"DUBOIS", "Dubois", "Claire", "R", 15, 18.0},
    {"YAMADA", "Yamada", "Ken", "W", 5, 9.5},
    {"FISCHER", "Fischer", "Hans", "W", 3, 22.0},
    {"SANTOS", "Santos", "Lucia", "R", 13, 27.5},
    {"BROWN", "Brown", "Tom", "W", 20, 10.0},
    {"MORALES", "Morales", "Diego", "W", 8, 36.5},
    {"JENSEN", "Jensen", "Karen", "R", 19, 16.0},
    {"ALI", "Ali", "Omar", "B", 10, 4.5},
    {"WALSH", "Walsh", "Fiona", "R", 4, 13.0},
    {"HARRIS", "Harris", "Mike", "W", 6, 19.5},
    {"TANAKA", "Tanaka", "Yui", "R", 18, 7.5},
};

constexpr int kTeams = 6;
constexpr int kPlayersPerTeam = 4;
const char* const kTeamNames[kTeams] = {"Eagles",    "Sand Trappers", "Fairway Friends",
                                        "Bogey Men", "Putt Pirates",  "Grip It and Rip It"};

// Each team's opponent in the first four matches, as the six-team schedule
// pairs them, and the points each team won in the three matches posted.
constexpr int kOpponent[4][kTeams] = {
    {4, 3, 2, 1, 6, 5}, {6, 5, 4, 3, 2, 1}, {3, 6, 1, 5, 4, 2}, {5, 4, 6, 2, 1, 3}};
// A row is a match, a column a team less one. The two teams paired in kOpponent share the 3 points
// of a match: in the first, team 1 won 3 and its opponent, team 4, won 0.
constexpr int kPointsWon[3][kTeams] = {{3, 1, 2, 0, 2, 1}, {3, 2, 2, 1, 1, 0}, {2, 3, 1, 3, 0, 0}};
constexpr const char* kNextMatchDate = "05/28/26";

// The day of the third match, the last one posted. It is fixed rather than taken from the clock,
// and belongs with the first match date of 05/07/26, the weekly schedule and kNextMatchDate: move
// one and the others must follow.
const chrono::year_month_day kLastMatchDay{chrono::year{2026}, chrono::May, chrono::day{21}};

// A score's date as the files keep it: mmddy.
int ScoreDate(chrono::sys_days day) {
  chrono::year_month_day date(day);
  // May 21, 2026 gives 5000 + 210 + 6 = 5216. A month below 10 has no leading zero, since this is
  // a number and not text.
  return int(unsigned(date.month())) * 1000 + int(unsigned(date.day())) * 10 +
         int(date.year()) % 10;
}

// One round a few days before another, skipping the winter months.
chrono::sys_days RoundBefore(chrono::sys_days day, Draw& draw) {
  day -= chrono::days{draw.Between(4, 11)};
  chrono::year_month_day date(day);
  // A step back from April 3 to March 29 lands instead on one of the last seven days of the
  // previous October. This takes a second draw, so the count of numbers used depends on the dates.
  if (date.month() < chrono::April)
    day = chrono::sys_days{(date.year() - chrono::years{1}) / chrono::October / 31} -
          chrono::days{draw.Between(0, 6)};
  else if (date.month() > chrono::October)
    day = chrono::sys_days{date.year() / chrono::October / 31} - chrono::days{draw.Between(0, 6)};
  return day;
}

league::GolferRecord MakeGolfer(const DemoGolfer& golfer, int number, Draw& draw,
                                const league::HandicapMethod& method) {
  // The draws below pick from these by fixed bounds, 0 to 7 and 0 to 2; a street or town added
  // here is not used until its bound is raised.
  static const char* const kStreets[] = {"Maple Ave", "Oak St",     "Birch Lane",  "Cedar Ct",
                                         "Elm St",    "Willow Way", "Lakeview Dr", "Fairway Dr"};
  static const char* const kTowns[] = {"Willow Creek, OH 43001", "Millbrook, OH 43210",
                                       "Fairview, OH 43015"};
  league::GolferRecord record;
  record.KeyName = golfer.key;
  record.EntryDate = golfer.scores >= 8 ? "04/02/25" : "04/06/26";
  record.LastName = golfer.last;
  record.FirstName = golfer.first;
  record.StreetAddress =
      std::to_string(draw.Between(10, 9899)) + " " + kStreets[draw.Between(0, 7)];
  record.CityStateZip = kTowns[draw.Between(0, 2)];
  // The number runs from 1 to 24, so the last four digits run from 0101 to 0124, a different phone
  // for each golfer.
  record.Phone = "(614)555-0" + std::to_string(100 + number);
  record.TeeType = golfer.tee;
  // Dereferenced unchecked: a tee in kGolfers must be one that TeeOf knows.
  const league::Tee tee = *league::TeeOf(golfer.tee);

  chrono::sys_days day = chrono::sys_days{kLastMatchDay} - chrono::days{draw.Between(0, 3)};
  // Slot 1 gets the newest round, at most three days before the last match, and each later slot an
  // older one. The bounds 0 to 5 for the away course must match the length of kAwayCourses.
  for (int k = 1; k <= golfer.scores; ++k) {
    // One round in four on an away course.
    const league::CourseRatings& course =
        draw.Between(1, 4) == 1 ? kAwayCourses[draw.Between(0, 5)].Ratings : kHomeCourse;
    const float rating = course.RatingOf(tee), slope = course.SlopeOf(tee);
    // A round is most often a few strokes over the golfer's best.
    const double differential =
        golfer.skill +
        (draw.Between(-15, 35) + draw.Between(-15, 35) + draw.Between(-15, 35)) / 10.0;
    // The differential formula turned round. The three draws add between -4.5 and 10.5 to the
    // skill, 3 on average. With rating 70.1 and slope 124, a differential of 11.5 gives 70.1 +
    // 12.62 = 82.72, stored as 83.
    const int score = int(std::lround(rating + differential * slope / 113.0));
    record.Slot(k) = {ScoreDate(day), score, rating, slope};
    day = RoundBefore(day, draw);
  }
  record.SetScoreCount(golfer.scores);
  // Worked out from the record itself, so the slots and the score count have to be in place first.
  record.HandicapIndex = method.ComputeIndex(record).HandicapIndex;
  return record;
}

// The team as it stands after three matches: match 2 is the previous one, 3 this one and 4 the
// next. team counts from 1, t from 0 for the tables.
league::TeamRecord MakeTeam(int team) {
  const int t = team - 1;
  auto number = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  league::TeamRecord record;
  record.TeamNumber = number(team);
  record.TeamName = kTeamNames[t];
  for (int p = 0; p < kPlayersPerTeam; ++p) {
    // Team 1 takes entries 0, 6, 12 and 18. The highest index, 5 + 18 = 23, is the last golfer, so
    // the table needs at least kTeams times kPlayersPerTeam entries.
    const DemoGolfer& golfer = kGolfers[t + kTeams * p];
    record.Players[std::size_t(p)] = std::string(golfer.first) + " " + golfer.last;
  }
  record.DeletionMark = " ";
  // A running total, not one match's points: team 1 has 3 + 3 = 6 here, and 8 once the 2 of the
  // third match are added.
  const int throughSecond = kPointsWon[0][t] + kPointsWon[1][t];
  record.LastMatchNumber = "2";
  record.PreviousOpponent = number(kOpponent[1][t]);
  record.PreviousPoints = std::to_string(throughSecond);
  record.ThisMatchNumber = "3";
  record.ThisOpponent = number(kOpponent[2][t]);
  record.PointsWon = std::to_string(kPointsWon[2][t]);
  record.NewPointTotal = std::to_string(throughSecond + kPointsWon[2][t]);
  record.NextMatchNumber = "4";
  record.NextMatchDate = kNextMatchDate;
  record.NextOpponent = number(kOpponent[3][t]);
  return record;
}

}  // namespace

void WriteDemoLeague(const fs::path& folder, const league::HandicapMethod& method, console::FileSystem& system) {
  console::Files files(folder, system);
  // One generator for all golfers: a score more for one of them shifts the draws of those after,
  // not of those before.
  Draw draw(kSeed);

  league::WriteHomeCourse(files, kHomeCourse);
  console::RandomFile away =
      files.OpenRandom(league::kAwayCourseFileName, league::kAwayCourseRecordLength,
                       console::RandomFile::Sync::OnClose);
  int n = 0;
  // Records count from 1, so each course's record number equals its course number.
  for (const league::AwayCourseRecord& course : kAwayCourses)
    away.WriteRecord(++n, course.Encode());
  away.Close();
  const league::AwayCourseRecord& selected = kAwayCourses[kSelectedAwayCourse];
  league::WriteCurrentAwayCourse(files, {selected.CourseNumber, selected.Ratings});

  console::RandomFile golfers = files.OpenRandom(
      league::kGolferFileName, league::kGolferRecordLength, console::RandomFile::Sync::OnClose);
  n = 0;
  for (const DemoGolfer& golfer : kGolfers) {
    ++n;
    golfers.WriteRecord(n, MakeGolfer(golfer, n, draw, method).Encode());
  }
  golfers.Close();

  league::LeagueConfig config;
  config.LeagueName = "Willow Creek Thursday Night League";
  config.NumberOfTeams = kTeams;
  config.PlayersPerTeam = kPlayersPerTeam;
  // Must equal what each pair of opponents shares in kPointsWon.
  config.PointsPerMatch = 3;
  config.NumberOfMatches = 16;
  config.FirstMatchDate = "05/07/26";
  config.ScheduleDescription = "Thursdays weekly at 5:30 pm";
  league::WriteLeagueConfig(files, config);

  console::RandomFile teams = files.OpenRandom(league::kTeamFileName, league::kTeamRecordLength,
                                               console::RandomFile::Sync::OnClose);
  for (int team = 1; team <= kTeams; ++team) teams.WriteRecord(team, MakeTeam(team).Encode());
  teams.Close();

  // The indexes were worked out by this method above, so the setting has to name the same one. For
  // the classic method no setting is written.
  if (method.Name() != league::ClassicHandicapMethod().Name())
    league::Settings(folder, system).Set(league::settings::HandicapMethod, method.Name());
  // RunDemo replaces a folder with files in it only when it finds this note. Written last, it is
  // missing from an empty folder whose filling failed midway.
  console::WriteFileAtomically(
      folder / kDemoNoteName,
      "This folder is the Caddora demo league, made by 'caddora demo'.\n"
      "That command makes it afresh each time: keep no real league here.\n",
      system);
}

}  // namespace caddora
