#pragma once
// Packing LeagData.Ran after a deletion: the golfers that stay are copied in
// KeyName order into GolfDele.DAT, which reaches the disk whole before it
// takes LeagData.Ran's name in one step; the deleted golfers' address data
// is appended to DELETED.seq. A crash at any moment leaves LeagData.Ran
// either the old file or the packed one, and the next packing clears what an
// interrupted one left behind.
#include "birdmain/birdmain.h"
#include "league/leftovers.h"

namespace birdmain {

inline constexpr const char* kPackedFileName = league::kGolferPackedName;
inline constexpr const char* kOldGolferFileName = "LeagData.Bak";
inline constexpr const char* kDeletedArchiveName = "DELETED.seq";

// Packs the golfer file without the golfer of recordNumber (and any record
// already marked deleted), with the progress texts on rows 6, 8 and 10.
// LeagData.Ran is closed for the renaming; the caller re-indexes it.
void PackGolferFile(Birdmain& program, int recordNumber);

}  // namespace birdmain
