/*
 * Copies a team's number, name and players into a row, each text brought to its field's width,
 * empty places included.
 */
#include "league/team_players.h"

#include "league/record_bytes.h"

namespace league {

TeamPlayersRow TeamPlayersOf(const TeamRecord& team) {
  TeamPlayersRow row{Fit(team.TeamNumber, team_width::TeamNumber), Fit(team.TeamName, team_width::TeamName), {}};
  for (std::size_t k = 0; k < row.Players.size(); ++k) row.Players[k] = Fit(team.Players[k], team_width::Player);
  return row;
}

}  // namespace league
