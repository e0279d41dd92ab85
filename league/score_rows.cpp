#include "league/score_rows.h"

#include <algorithm>
#include <array>

namespace league {

std::vector<ScoreRow> ScoreRows(const GolferRecord& golfer, const HandicapMethod& method) {
  const int posted = std::clamp(golfer.ScoreCountValue(), 0, kScoreSlots);
  std::vector<ScoreRow> rows;
  rows.reserve(std::size_t(posted));
  for (int k = 1; k <= posted; ++k)
    rows.push_back({k, golfer.Slot(k), method.ScoreDifferential(golfer.Slot(k)), false});

  const int counted = method.HasIndex(posted) ? method.CountedDifferentials(posted) : 0;
  // The slots from the lowest differential up, equal ones newest first: an
  // insertion sort, as twenty at most need no more.
  std::array<int, kScoreSlots> lowest{};
  for (int i = 0; i < posted; ++i) {
    int j = i;
    for (; j > 0 && rows[std::size_t(i)].Differential < rows[std::size_t(lowest[std::size_t(j - 1)])].Differential; --j)
      lowest[std::size_t(j)] = lowest[std::size_t(j - 1)];
    lowest[std::size_t(j)] = i;
  }
  for (int i = 0; i < counted && i < posted; ++i) rows[std::size_t(lowest[std::size_t(i)])].Counts = true;
  return rows;
}

}  // namespace league
