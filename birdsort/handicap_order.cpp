#include "birdsort/handicap_order.h"

#include "birdsort/birdsort.h"
#include "kit/index_report.h"
#include "league/gap_sort.h"
#include "league/record_index.h"

namespace birdsort {

void SortHandicapOrder(std::vector<HandicapEntry>& order, int count) {
  // Single precision throughout, so the keys are the same on every machine.
  float amount = kTieStep;
  for (int i = 1; i <= count; ++i) {
    HandicapEntry& entry = order[std::size_t(i)];
    entry.SortKey = entry.SortKey + amount;
    amount = amount + kTieStep;
  }
  league::DiminishingGapSort(order, count, [](const HandicapEntry& a, const HandicapEntry& b) {
    return a.SortKey > b.SortKey;
  });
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
      [](const std::string&) { return std::string(); },
      [&](const std::string& bytes) {
        float key = league::GolferRecord::Decode(bytes).HandicapIndex + kKeyOffset;
        program.HandicapOrder.push_back(HandicapEntry{++recordNumber, key});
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
