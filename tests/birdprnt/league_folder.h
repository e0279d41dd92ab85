#pragma once
// A small league folder for Birdprnt's tests: golfers, the home and away
// courses and the league configuration, and the printed lines to expect.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/scripted.h"
#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "league/league_config.h"
#include "tests/support/golfers.h"
#include "tests/support/printed_lines.h"
#include "tests/support/record_files.h"
#include "tests/support/screen_checks.h"

namespace birdprnt_test {

using support::Golfer;
using support::RecordOf;

inline std::vector<int> Scores(int count, int first = 90) {
  std::vector<int> scores;
  for (int k = 0; k < count; ++k) scores.push_back(first + k % 7);
  return scores;
}

// In file order, not KeyName order; a lower-case tee and an index of 100.
inline const std::vector<Golfer> kThreeGolfers{
    {"COOK", "Cook", "Cy", "R", 5.5f, Scores(5)},
    {"ADAMS", "Adams", "Ann", "w", 12.4f, Scores(10)},
    {"BAKER", "Baker", "Bob", "B", 100.0f, Scores(20, 80)},
};

inline void WriteGolfers(console::ScriptedConsole& sc, const std::vector<Golfer>& golfers) {
  support::WriteRecords(sc, league::kGolferFileName, support::RecordsOf(golfers));
}

// Home slopes 130/113/120; away 140/82/100, so Ann's away handicap is 9.
inline void WriteCourses(console::ScriptedConsole& sc) {
  league::CourseRatings home{"Sunny Hills", {"72.1", "70.5", "68.2"}, {"130", "113", "120"},
                             {"72", "72", "73"}};
  league::WriteHomeCourse(sc.files(), home);
  league::CurrentAwayCourse away{
      "01", {"Pine Valley", {"73.4", "71.0", "69.8"}, {"140", "82", "100"}, {"71", "71", "72"}}};
  league::WriteCurrentAwayCourse(sc.files(), away);
  league::LeagueConfig config;
  config.LeagueName = "Tuesday Night League";
  config.NumberOfTeams = 4;
  config.PlayersPerTeam = 4;
  config.PointsPerMatch = 2;
  config.NumberOfMatches = 10;
  league::WriteLeagueConfig(sc.files(), config);
}

inline void WriteLeague(console::ScriptedConsole& sc, const std::vector<Golfer>& golfers) {
  WriteGolfers(sc, golfers);
  WriteCourses(sc);
}

using support::Blank;
using support::Line;
using support::Lines;
using support::Rule;
using support::Shows;

}  // namespace birdprnt_test
