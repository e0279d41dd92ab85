#pragma once
// Where a league lives when no folder is named: in the user's data folder,
// outside any checkout that 'git clean' could empty; and whether a folder
// holds a league at all.
#include <filesystem>

namespace league {

// $XDG_DATA_HOME/caddora, else ~/.local/share/caddora.
std::filesystem::path UserDataFolder();
std::filesystem::path DefaultLeagueFolder();  // the data folder's league/
std::filesystem::path DefaultDemoFolder();    // demo/ beside it

// The folder in a league folder that keeps the printouts' PDFs.
inline constexpr const char* kPrintoutsFolderName = "Printouts";

// True when the folder holds any of the suite's data files, in any case.
bool HoldsLeague(const std::filesystem::path& folder);

}  // namespace league
