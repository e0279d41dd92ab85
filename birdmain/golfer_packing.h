#pragma once
// Packing LeagData.Ran after a deletion: the golfers that stay are copied in
// KeyName order, and the deleted golfers' address data is added to
// DELETED.seq, both in one step: a crash at any moment leaves both files as
// they were or both packed, and the next start finishes or undoes a step cut
// short.
#include "birdmain/birdmain.h"
#include "league/leftovers.h"

namespace birdmain {

// Where earlier versions wrote the packed copy; cleared by the next packing.
inline constexpr const char* kPackedFileName = league::kGolferPackedName;
inline constexpr const char* kOldGolferFileName = "LeagData.Bak";
inline constexpr const char* kDeletedArchiveName = "DELETED.seq";

// Packs the golfer file without the golfer of recordNumber (and any record
// already marked deleted), with the progress texts on rows 6, 8 and 10.
// LeagData.Ran is closed for the renaming; the caller re-indexes it.
void PackGolferFile(Birdmain& program, int recordNumber);

}  // namespace birdmain
