#pragma once
// The league's website built from its folder in one call, for the command
// and for the programs that rebuild it as they end.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/file_system.h"
#include "league/settings.h"
#include "site/site_folder.h"

namespace site {

// "Site" in the league folder.
inline constexpr const char* kSiteFolderName = "Site";

// The site's options from the league's settings.
SiteOptions SiteOptionsOf(const league::Settings& settings);
// Whether the programs rebuild the site as they end.
bool SiteKeptUpToDate(const league::Settings& settings);
// Why a value cannot be stored for one of the site's settings; nothing when
// it can, or for another setting.
std::optional<std::string> SiteSettingUnusable(const league::Setting& setting, std::string_view value);

// Reads the league once, lays out every file and writes the folder (the
// league's Site folder when output is empty). The match schedules the suite
// ships are read from the first of the shipped folders that has them.
FolderReport BuildSite(const std::filesystem::path& league, const std::filesystem::path& output,
                       const std::vector<std::filesystem::path>& shipped, console::FileSystem& system);

// What the site is made from, as a text that changes whenever one of those
// files is written, added or removed: the league's record and course files,
// its configuration, its schedules and its settings.
std::string SourcesFingerprint(const std::filesystem::path& league);

}  // namespace site
