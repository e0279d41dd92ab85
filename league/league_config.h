#pragma once
// The team league's configuration, Configur.Dat: one line holding the league
// name, the number of teams, players per team, points per match, number of
// matches, the first match date and a description of the match schedule.
// This is the only code that knows the file's form.
#include <string>

namespace console {
class Files;
}

namespace league {

// Birdteam's name for it; Birdprnt's "Configur.Dat" is the same file.
inline constexpr const char* kLeagueConfigFileName = "B:Configur.dat";

struct LeagueConfig {
  std::string LeagueName;
  int NumberOfTeams = 0;
  int PlayersPerTeam = 0;
  int PointsPerMatch = 0;
  int NumberOfMatches = 0;
  std::string FirstMatchDate;
  std::string ScheduleDescription;
  bool operator==(const LeagueConfig&) const = default;
};

// All seven items. An older file that ends after the number of matches reads
// with an empty date and description. A missing file ends the program with
// "File not found".
LeagueConfig ReadLeagueConfig(const console::Files& files);

// Replaces the file with one line of the seven items.
void WriteLeagueConfig(const console::Files& files, const LeagueConfig& config);

}  // namespace league
