/*
 * Works out the default folders for a league and tells whether a folder already holds one. Both
 * defaults hang off UserDataFolder, so they move together when the environment changes. Nothing
 * here creates a folder.
 */
#include "league/league_folder.h"

#include <cstdlib>
#include <system_error>

#include "console/files.h"
#include "league/away_course.h"
#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "league/league_config.h"
#include "league/settings.h"
#include "league/team_record.h"

namespace league {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
  // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
  const char* data = std::getenv("XDG_DATA_HOME");
  // An empty value fails this test too and falls through to HOME.
  if (data && *data == '/') return fs::path(data) / "caddora";
  const char* home = std::getenv("HOME");
  // With HOME unset or empty the path is relative to the working folder.
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "caddora";
}

fs::path DefaultLeagueFolder() { return UserDataFolder() / "league"; }

fs::path DefaultDemoFolder() { return UserDataFolder() / "demo"; }

bool HoldsLeague(const fs::path& folder) {
  std::error_code error;
  // The error code form returns false for a missing or unreadable folder instead of throwing.
  if (!fs::is_directory(folder, error)) return false;
  console::Files files(folder);
  for (const char* name :
       {kGolferFileName, kHomeCourseFileName, kAwayCourseFileName, kCurrentAwayCourseFileName,
        kLeagueConfigFileName, kTeamFileName, kLeagueSettingsName})
    if (files.Exists(name)) return true;
  return false;
}

}  // namespace league
