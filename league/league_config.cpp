/*
 * Reads and writes the league configuration as a run of seven items. Only position tells them
 * apart, so both functions must keep the same order.
 */
#include "league/league_config.h"

#include "console/files.h"
#include "console/numbers.h"

namespace league {

namespace {
int ReadWhole(console::SeqReader& in) { return console::RoundToWhole(in.ReadNumber()); }
}  // namespace

LeagueConfig ReadLeagueConfig(const console::Files& files) {
  console::SeqReader in = files.OpenInput(kLeagueConfigFileName);
  LeagueConfig config;
  config.LeagueName = in.ReadText();
  config.NumberOfTeams = ReadWhole(in);
  config.PlayersPerTeam = ReadWhole(in);
  config.PointsPerMatch = ReadWhole(in);
  config.NumberOfMatches = ReadWhole(in);
  // Tested for each item by itself: a file that ends after the date still gives the date, with the
  // description left empty.
  if (!in.AtEnd()) config.FirstMatchDate = in.ReadText();
  if (!in.AtEnd()) config.ScheduleDescription = in.ReadText();
  return config;
}

void WriteLeagueConfig(const console::Files& files, const LeagueConfig& config) {
  // The output replaces the old file, so all seven items are written, even empty ones.
  console::SeqWriter out = files.OpenOutput(kLeagueConfigFileName);
  out.WriteItems({config.LeagueName, config.NumberOfTeams, config.PlayersPerTeam,
                  config.PointsPerMatch, config.NumberOfMatches, config.FirstMatchDate,
                  config.ScheduleDescription});
  out.Close();
}

}  // namespace league
