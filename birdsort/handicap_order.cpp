#include "birdsort/handicap_order.h"

#include <algorithm>
#include <cmath>

#include "birdsort/birdsort.h"
#include "kit/index_report.h"
#include "league/gap_sort.h"
#include "league/record_index.h"

namespace birdsort {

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
  league::DiminishingGapSort(order, count, ComesAfter);
}

void BuildHandicapOrder(Birdsort& program) {
  kit::Kit& kit = program.kit;
  program.file.Close();
  program.file = kit.con.files().OpenRandom(league::kGolferFileName, league::kGolferRecordLength);
  program.HandicapOrder.assign(1, HandicapEntry{});
  // BuildIndex reads each record once and shows the row-18 messages every
  // program shows at start; Birdsort wants no key order from it, only the
  // handicap of each record, so its key index stays keyless.
  league::KeyIndex fileOrder(0);
  int recordNumber = 0;
  program.GolferCount = int(league::BuildIndex(
      program.file, fileOrder, kit::IndexReport(kit),
      [](std::string_view) { return std::string_view(); },
      [&](std::string_view bytes) {
        // Only the two fields the order needs are taken from the record.
        const bool noIndex = !program.handicaps.HasIndex(league::ScoreCountOf(bytes));
        program.HandicapOrder.push_back(HandicapEntry{++recordNumber, league::HandicapIndexOf(bytes), noIndex});
      }));
  SortHandicapOrder(program.HandicapOrder, program.GolferCount);
  program.CurrentPosition = 1;
}

bool FindHandicap(Birdsort& program, int position) {
  // The entry names its record, so any index is found, however far it lies
  // from the usual range.
  if (position < 1 || position > program.GolferCount) return false;
  const HandicapEntry& entry = program.HandicapOrder[std::size_t(position)];
  program.record = league::GolferRecord::Decode(program.file.ReadRecord(entry.RecordNumber));
  return true;
}

}  // namespace birdsort
