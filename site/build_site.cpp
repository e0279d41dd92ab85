/*
 * Turns a league folder into the website's files and tells when its sources have changed.
 * BuildSite gathers the contents, options, data day, history and schedule in one SiteInput, from
 * which LeagueSite feeds finished files to WriteSiteFolder. SourcesFingerprint works apart from
 * that, from file metadata without reading contents, so a program can afford it at both its start
 * and its end.
 */
#include "site/build_site.h"

#include <sys/stat.h>

#include <ctime>

#include "console/files.h"
#include "league/away_course.h"
#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "league/handicap_history.h"
#include "league/league_config.h"
#include "league/league_contents.h"
#include "league/match_schedule.h"
#include "league/team_record.h"

namespace site {

namespace {

constexpr const char* kSources[] = {league::kGolferFileName,          league::kTeamFileName,
                                    league::kLeagueConfigFileName,    league::kHomeCourseFileName,
                                    league::kCurrentAwayCourseFileName, league::kAwayCourseFileName};

// The day the league's files were last written, in UTC, read from the files
// themselves so that the same files give the same site on any day.
league::CalendarDate DataDay(const console::Files& files) {
  // With none of the sources present this stays 0, and the day comes out as 1970-01-01.
  std::time_t newest = 0;
  for (const char* name : kSources) {
    struct stat status {};
    if (files.Exists(name) && ::stat(files.Resolve(name).c_str(), &status) == 0 && status.st_mtime > newest)
      newest = status.st_mtime;
  }
  std::tm day{};
  gmtime_r(&newest, &day);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 give March 2024.
  return {day.tm_year + 1900, day.tm_mon + 1, day.tm_mday};
}

bool IsOn(std::string_view value) { return value == "on"; }

}  // namespace

SiteOptions SiteOptionsOf(const league::Settings& settings) {
  SiteOptions options;
  options.contacts = IsOn(settings.Get(league::settings::SiteContacts));
  options.shortNames = settings.Get(league::settings::SiteNames) == "short";
  const std::string flights = settings.Get(league::settings::SiteFlights);
  // The check comes before stoi, which would throw on a text that is no number. An unusable value
  // leaves the default of SiteOptions.
  if (!SiteSettingUnusable(league::settings::SiteFlights, flights)) options.flights = std::stoi(flights);
  return options;
}

bool SiteKeptUpToDate(const league::Settings& settings) { return IsOn(settings.Get(league::settings::SiteAuto)); }

// Settings are told apart by address, so callers must pass the objects in league::settings
// themselves; a copy would fall through to the end and have any value accepted.
std::optional<std::string> SiteSettingUnusable(const league::Setting& setting, std::string_view value) {
  if (&setting == &league::settings::SiteContacts || &setting == &league::settings::SiteAuto)
    return value == "on" || value == "off" ? std::nullopt : std::optional<std::string>("is not on or off");
  if (&setting == &league::settings::SiteNames)
    return value == "full" || value == "short" ? std::nullopt : std::optional<std::string>("is not full or short");
  // Exactly one character is accepted, so an empty text, 03 and 1 are all refused.
  if (&setting == &league::settings::SiteFlights)
    return value == "0" || (value.size() == 1 && value[0] >= '2' && value[0] <= '5')
               ? std::nullopt
               : std::optional<std::string>("is not 0 (no flights) or 2 to 5");
  return std::nullopt;
}

std::string SourcesFingerprint(const std::filesystem::path& leagueFolder) {
  const console::Files files(leagueFolder);
  std::string fingerprint;
  const auto add = [&fingerprint](const std::filesystem::path& path) {
    struct stat status {};
    // A missing file adds no line, which is how adding or removing one changes the fingerprint.
    if (::stat(path.c_str(), &status) != 0) return;
    // The inode number catches a file replaced by another of the same size and time, as happens
    // when a new copy is renamed over the old one.
    fingerprint += path.filename().string() + ' ' + std::to_string(status.st_size) + ' ' +
                   std::to_string(status.st_mtim.tv_sec) + '.' + std::to_string(status.st_mtim.tv_nsec) + ' ' +
                   std::to_string(status.st_ino) + '\n';
  };
  for (const char* name : kSources)
    if (files.Exists(name)) add(files.Resolve(name));
  add(league::LeagueSettingsPath(leagueFolder));
  if (files.Exists(league::kHistoryFileName)) add(files.Resolve(league::kHistoryFileName));
  // Schedules for every even number of teams from 4 to 16 are included, so the league's own team
  // count need not be read first.
  for (int teams = 4; teams <= 16; teams += 2)
    if (const auto schedule = league::ScheduleFileName(teams); schedule && files.Exists(*schedule))
      add(files.Resolve(*schedule));
  return fingerprint;
}

FolderReport BuildSite(const std::filesystem::path& leagueFolder, const std::filesystem::path& output,
                       const std::vector<std::filesystem::path>& shipped, console::FileSystem& system) {
  console::Files files(leagueFolder, system);
  for (const std::filesystem::path& folder : shipped) files.AddReadOnlyFolder(folder);
  const league::LeagueContents league = league::ReadLeagueContents(files);
  SiteInput input{league, std::nullopt, SiteOptionsOf(league::Settings(leagueFolder)), DataDay(files)};
  // Declared outside the condition because input.history points into it: it must live until
  // WriteSiteFolder has returned, since the pages are made during that call.
  std::optional<league::HandicapHistory> history;
  if (files.Exists(league::kHistoryFileName)) input.history = &history.emplace(league::HandicapHistory::Read(files));
  if (league.Config) input.schedule = league::ReadMatchSchedule(files, league.Config->NumberOfTeams);
  return WriteSiteFolder(output.empty() ? leagueFolder / kSiteFolderName : output,
                         [&input](const std::function<void(SiteFile&&)>& sink) { LeagueSite(input, sink); }, system);
}

}  // namespace site
