#include "league/score_rows.h"

#include <algorithm>
#include <numeric>

namespace league {

std::vector<ScoreRow> ScoreRows(const GolferRecord& golfer, const HandicapMethod& method) {
  const int posted = std::clamp(golfer.ScoreCountValue(), 0, kScoreSlots);
  std::vector<ScoreRow> rows;
  rows.reserve(std::size_t(posted));
  for (int k = 1; k <= posted; ++k)
    rows.push_back({k, golfer.Slot(k), method.ScoreDifferential(golfer.Slot(k)), false});

  const int counted = method.HasIndex(posted) ? method.CountedDifferentials(posted) : 0;
  std::vector<std::size_t> lowest(rows.size());
  std::iota(lowest.begin(), lowest.end(), 0);
  std::stable_sort(lowest.begin(), lowest.end(),
                   [&](std::size_t a, std::size_t b) { return rows[a].Differential < rows[b].Differential; });
  for (int i = 0; i < counted && i < posted; ++i) rows[lowest[std::size_t(i)]].Counts = true;
  return rows;
}

}  // namespace league
