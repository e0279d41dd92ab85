/*
 * Compares a fingerprint of the league's source files taken at construction with one taken at the
 * end of the run, and rebuilds the site when they differ and the setting is on. A failure is kept
 * as a note in the league folder, where LastFailure finds it at a later start.
 */
#include "shell/site_upkeep.h"

#include <cerrno>

#include "console/failure.h"
#include "console/files.h"
#include "league/settings.h"
#include "shell/suite_programs.h"
#include "site/build_site.h"

namespace shell {

SiteUpkeep::SiteUpkeep(std::filesystem::path league)
    : league_(std::move(league)), before_(site::SourcesFingerprint(league_)) {}

std::optional<std::string> SiteUpkeep::LastFailure() const {
  return console::ReadFileBytes(league_ / kSiteFailedName);
}

std::optional<std::string> SiteUpkeep::AtEnd(console::FileSystem& system) {
  // A run that changed nothing returns here and leaves an earlier failure note standing.
  if (!site::SiteKeptUpToDate(league::Settings(league_)) || site::SourcesFingerprint(league_) == before_)
    return std::nullopt;
  std::string failure;
  try {
    site::BuildSite(league_, {}, ShippedFolders(), system);
    // Mostly there is no note to remove, so ENOENT is no failure.
    if (system.Unlink((league_ / kSiteFailedName).c_str()) != 0 && errno != ENOENT) console::FailToWrite(errno);
    return std::nullopt;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  try {
    console::WriteFileAtomically(league_ / kSiteFailedName, failure + "\n", system);
  } catch (const std::exception&) {
    // The folder takes no note either; the end of this run says it still.
  }
  return failure;
}

}  // namespace shell
