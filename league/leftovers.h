#pragma once
// What a step of the suite's own may leave in the league folder when it is
// killed: the unfinished new copy of a file being replaced, a packing's
// copy, a backup's hidden folder, a printout's unfinished PDF. The next
// start clears them; it touches nothing but names the suite makes itself.
#include "console/files.h"

namespace league {

// The packings' copies, until they take the packed file's name.
inline constexpr const char* kGolferPackedName = "GolfDele.DAT";
inline constexpr const char* kTeamPackedName = "TeamFILT.DAT";

// Whether the folder holds any, so a command knows to take the lock.
bool HasLeftovers(const console::Files& files);
// Removes them; a folder that refuses it (read-only) keeps them. The
// folder's lock must be held, or no other copy be running.
void ClearLeftovers(const console::Files& files);

}  // namespace league
