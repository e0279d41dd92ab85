#pragma once
// The golfer file, LeagData.Ran, indexed by KeyName.
#include "league/golfer_record.h"
#include "league/record_file.h"

namespace league {

inline constexpr RecordFileFormat kGolferFile{kGolferFileName, kGolferRecordLength, 0, kKeyNameWidth};

using GolferFile = RecordFile<GolferRecord, kGolferFile>;

// (Re)opens LeagData.Ran, counts and indexes it; the last record read stays
// in the buffer.
inline void IndexGolfers(const console::Files& files, GolferFile& golfers, const IndexProgress& progress = {}) {
  IndexRecords(files, golfers, progress);
}

}  // namespace league
