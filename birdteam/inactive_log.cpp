/*
 * Flattens a TeamRecord into the texts of one log line. The order in which items are added is the
 * column order of the file, so a field put in between shifts the columns after it.
 */
#include "birdteam/inactive_log.h"

#include "league/record_bytes.h"

namespace birdteam {

std::vector<console::Item> InactiveLogItems(const league::TeamRecord& team) {
  std::vector<console::Item> items{league::TrimRight(team.TeamName), league::TrimRight(team.TeamNumber)};
  for (const std::string& player : team.Players) items.emplace_back(league::TrimRight(player));
  for (const std::string* figure : {&team.LastMatchNumber, &team.PreviousPoints, &team.ThisMatchNumber,
                                    &team.PointsWon, &team.NewPointTotal, &team.DeletionMark})
    items.emplace_back(league::TrimRight(*figure));
  return items;
}

}  // namespace birdteam
