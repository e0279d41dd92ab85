#include "league/handicap_order.h"

#include <algorithm>
#include <cmath>

#include "league/gap_sort.h"

namespace league {

bool ComesAfter(const HandicapEntry& a, const HandicapEntry& b) {
  if (a.NoIndex != b.NoIndex) return a.NoIndex;
  if (a.NoIndex) return a.RecordNumber > b.RecordNumber;
  if (a.SortKey != b.SortKey) return a.SortKey > b.SortKey;
  return a.RecordNumber > b.RecordNumber;
}

void SortHandicapOrder(std::vector<HandicapEntry>& order, int count) {
  // The record number tells every two entries apart, so there is one order
  // and a fast sort finds it; an index that is no number (NaN, from a
  // damaged record) compares with nothing, and only the gap sort's own
  // passes say where it goes.
  const auto first = order.begin() + 1, last = order.begin() + 1 + count;
  if (std::none_of(first, last, [](const HandicapEntry& e) { return !e.NoIndex && std::isnan(e.SortKey); })) {
    std::sort(first, last, [](const HandicapEntry& a, const HandicapEntry& b) { return ComesAfter(b, a); });
    return;
  }
  DiminishingGapSort(order, count, ComesAfter);
}

std::vector<HandicapRow> HandicapOrder(const std::vector<GolferRecord>& fileOrder,
                                       const HandicapMethod& method) {
  std::vector<HandicapEntry> order(1);
  for (const GolferRecord& golfer : fileOrder)
    order.push_back(HandicapEntry{int(order.size()), golfer.HandicapIndex, !method.HasIndex(golfer)});
  const int count = int(fileOrder.size());
  SortHandicapOrder(order, count);
  std::vector<HandicapRow> rows;
  rows.reserve(fileOrder.size());
  for (int position = 1; position <= count; ++position) {
    const HandicapEntry& entry = order[std::size_t(position)];
    const GolferRecord& golfer = fileOrder[std::size_t(entry.RecordNumber - 1)];
    rows.push_back(HandicapRow{position, entry.RecordNumber,
                               entry.NoIndex ? std::nullopt : std::optional<float>(entry.SortKey),
                               golfer.LastName, golfer.FirstName});
  }
  return rows;
}

int GolfersWithIndex(const std::vector<HandicapRow>& order) {
  return int(std::count_if(order.begin(), order.end(), [](const HandicapRow& row) { return row.Index.has_value(); }));
}

}  // namespace league
