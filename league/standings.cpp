/*
 * Ranks the teams by point total and reads the current match from the last record. The ranking
 * sorts pairs of total and record number, then uses the number to fetch each team's texts. Teams
 * marked for removal are ranked like the others.
 */
#include "league/standings.h"

#include "console/numbers.h"
#include "league/gap_sort.h"
#include "league/record_bytes.h"

namespace league {

std::vector<StandingsRow> StandingsOrder(const std::vector<TeamRecord>& teams) {
  // The sort moves small entries, each total read as a number once; the
  // rows are made afterwards, in their places.
  struct Total {
    double points;
    int recordNumber;
  };
  const int count = int(teams.size());
  std::vector<Total> totals(teams.size() + 1);  // numbered from 1, as the sort wants
  for (int n = 1; n <= count; ++n)
    totals[std::size_t(n)] = {console::TextToNumber(Fit(teams[std::size_t(n - 1)].NewPointTotal, team_width::Points)), n};
  // The comparison does not settle ties, so the sort's own moves do; another sort could place tied
  // teams differently.
  DiminishingGapSort(totals, count, [](const Total& a, const Total& b) { return a.points < b.points; });
  std::vector<StandingsRow> rows;
  rows.reserve(teams.size());
  for (int i = 1; i <= count; ++i) {
    const auto [points, recordNumber] = totals[std::size_t(i)];
    const TeamRecord& team = teams[std::size_t(recordNumber - 1)];
    rows.push_back({
        .RecordNumber = recordNumber,
        .Points = points,
        .TeamNumber = Fit(team.TeamNumber, team_width::TeamNumber),
        .TeamName = Fit(team.TeamName, team_width::TeamName),
        .NewPointTotal = Fit(team.NewPointTotal, team_width::Points),
        .NextOpponent = Fit(team.NextOpponent, team_width::Opponent),
    });
  }
  return rows;
}

CurrentMatch CurrentMatchOf(const std::vector<TeamRecord>& teams) {
  // An empty file is read as one blank team, which gives blank texts instead of a read past the
  // end.
  const TeamRecord last = teams.empty() ? TeamRecord{} : teams.back();
  return {Fit(last.ThisMatchNumber, team_width::MatchNumber), Fit(last.NextMatchDate, team_width::MatchDate)};
}

}  // namespace league
