#pragma once
// Packing LeagData.Ran after a deletion: the golfers that stay are copied in
// KeyName order into GolfDele.DAT, which reaches the disk whole before it
// takes LeagData.Ran's name in one step; the deleted golfers' address data
// is appended to DELETED.seq. A crash at any moment leaves LeagData.Ran
// either the old file or the packed one, and the next packing clears what an
// interrupted one left behind.
#include <functional>

#include "birdmain/birdmain.h"

namespace birdmain {

inline constexpr const char* kPackedFileName = "GolfDele.DAT";
inline constexpr const char* kOldGolferFileName = "LeagData.Bak";
inline constexpr const char* kDeletedArchiveName = "DELETED.seq";

// The moments of a packing, for tests that interrupt it.
enum class PackingStep {
  LeftoversCleared,  // a partial GolfDele.DAT of an earlier run is gone
  RecordCopied,      // one more golfer copied for GolfDele.DAT (not yet on disk)
  CopyOnDisk,        // GolfDele.DAT complete and flushed
  Archived,          // DELETED.seq has the deleted golfers' lines
  Renamed,           // GolfDele.DAT is now LeagData.Ran
  Done,              // no LeagData.Bak left either
};
using PackingProbe = std::function<void(PackingStep)>;

// Called at every step when set; a test throws from it to interrupt.
extern PackingProbe packingProbe;

// Packs the golfer file without the golfer of recordNumber (and any record
// already marked deleted), with the progress texts on rows 6, 8 and 10.
// LeagData.Ran is closed for the renaming; the caller re-indexes it.
void PackGolferFile(Birdmain& program, int recordNumber);

}  // namespace birdmain
