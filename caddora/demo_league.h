#pragma once
// The demo league: a whole league drawn from a fixed seed, the same bytes
// every time, so that every screen and printout has something to show.
#include <filesystem>

#include "console/file_system.h"
#include "league/handicap_method.h"

namespace caddora {

// The note that marks a folder as a demo league, which may be made afresh.
inline constexpr const char* kDemoNoteName = "DEMO-LEAGUE.txt";

// Writes the demo league into an empty folder, the golfers' indexes worked
// out by the method (which the folder's settings then name).
void WriteDemoLeague(const std::filesystem::path& folder, const league::HandicapMethod& method,
                     console::FileSystem& system = console::SystemFileSystem());

}  // namespace caddora
