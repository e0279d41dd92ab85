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
#include "tests/support/printed_lines.h"
#include "tests/support/record_files.h"
#include "tests/support/screen_checks.h"

namespace birdprnt_test {

struct Golfer {
  std::string key, last, first, tee;
  float index = 0;
  std::vector<int> scores;  // slot 1 first
};

inline league::GolferRecord RecordOf(const Golfer& g) {
  league::GolferRecord record;
  record.KeyName = g.key;
  record.LastName = g.last;
  record.FirstName = g.first;
  record.TeeType = g.tee;
  record.HandicapIndex = g.index;
  record.SetScoreCount(int(g.scores.size()));
  for (std::size_t k = 0; k < g.scores.size(); ++k) {
    record.Slots[k] = {int(6012 + 10 * k), g.scores[k], 70.5f, 113.0f};
  }
  return record;
}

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
  std::vector<league::GolferRecord> records;
  for (const Golfer& g : golfers) records.push_back(RecordOf(g));
  support::WriteRecords(sc, league::kGolferFileName, records);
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
