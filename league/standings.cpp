#include "league/standings.h"

#include "console/numbers.h"
#include "league/gap_sort.h"
#include "league/record_bytes.h"

namespace league {

std::vector<StandingsRow> StandingsOrder(const std::vector<TeamRecord>& teams) {
  const int count = int(teams.size());
  // Numbered from 1, as the sort wants; each total read as a number once.
  std::vector<StandingsRow> rows(teams.size() + 1);
  for (int n = 1; n <= count; ++n) {
    const TeamRecord& team = teams[std::size_t(n - 1)];
    StandingsRow& row = rows[std::size_t(n)];
    row.RecordNumber = n;
    row.NewPointTotal = Fit(team.NewPointTotal, team_width::Points);
    row.Points = console::TextToNumber(row.NewPointTotal);
    row.TeamNumber = Fit(team.TeamNumber, team_width::TeamNumber);
    row.TeamName = Fit(team.TeamName, team_width::TeamName);
    row.NextOpponent = Fit(team.NextOpponent, team_width::Opponent);
  }
  DiminishingGapSort(rows, count, [](const StandingsRow& a, const StandingsRow& b) { return a.Points < b.Points; });
  rows.erase(rows.begin());
  return rows;
}

CurrentMatch CurrentMatchOf(const std::vector<TeamRecord>& teams) {
  const TeamRecord last = teams.empty() ? TeamRecord{} : teams.back();
  return {Fit(last.ThisMatchNumber, team_width::MatchNumber), Fit(last.NextMatchDate, team_width::MatchDate)};
}

}  // namespace league
