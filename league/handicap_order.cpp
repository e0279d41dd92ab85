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

namespace {

HandicapRow FileRow(int recordNumber, float index, int scoreCount, std::string lastName, std::string firstName,
                    const HandicapMethod& method) {
  return HandicapRow{0, recordNumber, method.HasIndex(scoreCount) ? std::optional<float>(index) : std::nullopt,
                     std::move(lastName), std::move(firstName), &method};
}

}  // namespace

HandicapRow HandicapRowOf(int recordNumber, std::string_view recordBytes, const HandicapMethod& method) {
  return FileRow(recordNumber, HandicapIndexOf(recordBytes), ScoreCountOf(recordBytes), LastNameOf(recordBytes),
                 FirstNameOf(recordBytes), method);
}

std::string IndexText(const HandicapRow& row, std::string_view picture) { return row.Method->IndexText(row.Index, picture); }

std::vector<HandicapRow> HandicapOrder(std::vector<HandicapRow> fileOrder) {
  std::vector<HandicapEntry> order(1);
  order.reserve(fileOrder.size() + 1);
  for (const HandicapRow& row : fileOrder)
    order.push_back(HandicapEntry{row.RecordNumber, row.Index.value_or(0.0f), !row.Index});
  const int count = int(fileOrder.size());
  SortHandicapOrder(order, count);
  // Each row is told its position, then swapped into place where it is:
  // a large league's rows are not copied a second time.
  for (int position = 1; position <= count; ++position)
    fileOrder[std::size_t(order[std::size_t(position)].RecordNumber - 1)].Position = position;
  for (std::size_t i = 0; i < fileOrder.size(); ++i)
    while (fileOrder[i].Position != int(i) + 1) std::swap(fileOrder[i], fileOrder[std::size_t(fileOrder[i].Position - 1)]);
  return fileOrder;
}

std::vector<HandicapRow> HandicapOrder(const std::vector<GolferRecord>& fileOrder,
                                       const HandicapMethod& method) {
  std::vector<HandicapRow> rows;
  rows.reserve(fileOrder.size());
  for (const GolferRecord& golfer : fileOrder)
    rows.push_back(FileRow(int(rows.size()) + 1, golfer.HandicapIndex, golfer.ScoreCountValue(), golfer.LastName,
                           golfer.FirstName, method));
  return HandicapOrder(std::move(rows));
}

int GolfersWithIndex(const std::vector<HandicapRow>& order) {
  return int(std::count_if(order.begin(), order.end(), [](const HandicapRow& row) { return row.Index.has_value(); }));
}

}  // namespace league
