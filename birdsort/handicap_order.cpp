#include "birdsort/handicap_order.h"

#include "birdsort/birdsort.h"
#include "kit/index_report.h"
#include "league/gap_sort.h"
#include "league/record_index.h"

namespace birdsort {

bool ComesAfter(const HandicapEntry& a, const HandicapEntry& b) {
  if (a.SortKey != b.SortKey) return a.SortKey > b.SortKey;
  return a.RecordNumber > b.RecordNumber;
}

void SortHandicapOrder(std::vector<HandicapEntry>& order, int count) {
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
      [](const std::string&) { return std::string(); },
      [&](const std::string& bytes) {
        float index = league::GolferRecord::Decode(bytes).HandicapIndex;
        program.HandicapOrder.push_back(HandicapEntry{++recordNumber, index});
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
