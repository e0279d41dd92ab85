#pragma once
// Each team with its players.
#include <array>
#include <string>

#include "league/team_record.h"

namespace league {

// Texts as the record holds them, each at its field's width; Players[0] is
// player 1, an empty place a blank name.
struct TeamPlayersRow {
  std::string TeamNumber;
  std::string TeamName;
  std::array<std::string, kTeamPlayers> Players;
  bool operator==(const TeamPlayersRow&) const = default;
};

TeamPlayersRow TeamPlayersOf(const TeamRecord& team);

}  // namespace league
