// LeagData.Ran read once at start-up into the handicap order, and the golfer
// of a position read back into the record buffer.
#include "birdsort/birdsort.h"
#include "kit/index_report.h"
#include "league/record_index.h"

namespace birdsort {

void BuildHandicapOrder(Birdsort& program) {
  kit::Kit& kit = program.kit;
  program.file.Close();
  program.file = kit.con.files().OpenRandom(league::kGolferFileName, league::kGolferRecordLength);
  // BuildIndex reads each record once and shows the row-18 messages every
  // program shows at start; Birdsort wants no key order from it, only what
  // the order needs of each record, so its key index stays keyless.
  league::KeyIndex keyless(0);
  std::vector<league::HandicapRow> fileOrder;
  fileOrder.reserve(std::size_t(program.file.RecordCount()));
  program.GolferCount = int(league::BuildIndex(
      program.file, keyless, kit::IndexReport(kit),
      [](std::string_view) { return std::string_view(); },
      [&](std::string_view bytes) {
        fileOrder.push_back(league::HandicapRowOf(int(fileOrder.size()) + 1, bytes, program.handicaps));
      }));
  program.HandicapOrder = league::HandicapOrder(std::move(fileOrder));
  program.CurrentPosition = 1;
}

bool FindHandicap(Birdsort& program, int position) {
  // The row names its record, so any index is found, however far it lies
  // from the usual range.
  if (position < 1 || position > program.GolferCount) return false;
  const league::HandicapRow& row = program.HandicapOrder[std::size_t(position - 1)];
  program.record = league::GolferRecord::Decode(program.file.ReadRecord(row.RecordNumber));
  return true;
}

}  // namespace birdsort
