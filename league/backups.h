#pragma once
// Copies of a league's data files in Backups/ of the league folder, one
// folder each, named "<yyyy-mm-dd> <hhmmss> <reason>" so that they sort by
// when they were taken. A backup is written under a hidden name and takes
// its own name last: it is complete or absent. A file that holds the same
// bytes as in the newest backup before it is not copied again: the two
// backups share that copy under two names (no backup is written in place,
// and removing one leaves the other's whole). Only the newest are kept (the
// league setting [backups] keep).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/clock.h"
#include "console/files.h"

namespace league {

inline constexpr const char* kBackupsFolderName = "Backups";

// The league's data files, as the suite names them; a backup holds those
// the folder has.
inline constexpr const char* kBackedUpFiles[] = {
    "LeagData.Ran", "HoCseDat.Seq", "AwCseDat.Ran", "AwCseDat.Seq", "Configur.Dat",
    "TeamData.Ran", "DELETED.seq",  "Inactivt.seq", "Caddora.ini",  "History.Csv"};

// Why a backup was taken.
namespace backup_reason {
inline constexpr const char* Daily = "daily";
inline constexpr const char* GolferPacking = "golfer packing";
inline constexpr const char* TeamRemoval = "team removal";
inline constexpr const char* LeagueConfiguration = "league configuration";
inline constexpr const char* HomeCourse = "home course";
inline constexpr const char* ByHand = "by hand";
inline constexpr const char* BeforeRestore = "before restore";
inline constexpr const char* HandicapMethod = "handicap method";
inline constexpr const char* Import = "import";
}  // namespace backup_reason

struct BackupInfo {
  std::string name;
  std::filesystem::path folder;
  int golfers = 0;  // whole records of its LeagData.Ran
  int teams = 0;    // whole records of its TeamData.Ran
};

// "2026-12-23 231507" from the console's mm-dd-yyyy and hh:mm:ss.
std::string BackupStamp(std::string_view today, std::string_view clock);

// Takes a backup of the folder's data files now and prunes the oldest.
// Gives its folder, or nothing when the folder holds no data yet. A data
// file the suite would refuse (a link, a random file of more records than
// it can index) is left out, read no further, with a line in leftOut.
// meanwhile, when given, runs once the copies are made and on their way to
// the disk, before their syncs wait; its failure gives the backup up.
// A file named in replacedWhole is one the caller puts a new file in the
// place of next: the backup takes the file itself under a second name, as
// nothing writes it again, instead of a copy. Until the new file is in
// place the two are one; a caller that gives up first calls KeepBackupsApart.
std::optional<std::filesystem::path> TakeBackup(const console::Files& files, std::string_view stamp,
                                                std::string_view reason,
                                                std::vector<std::string>* leftOut = nullptr,
                                                const std::function<void()>& meanwhile = {},
                                                const std::vector<std::string>& replacedWhole = {});
// Each backup's file that is still the league's own (a replacement given up
// or cut short by a kill) gets a copy of its own; a backup that cannot get
// one is removed rather than left to change with the league.
void KeepBackupsApart(const console::Files& files);
// The same for a caller giving up or clearing up: a failure here leaves it
// to the next start, which tries again.
void TryToKeepBackupsApart(const console::Files& files);
// Whether any backup's file is still the league's own.
bool BackupsShareTheLeague(const console::Files& files);
// The same, stamped by the clock.
std::optional<std::filesystem::path> TakeBackup(const console::Files& files, console::Clock& clock,
                                                std::string_view reason);

// A program's start: the day's backup unless one was taken that day, and
// the program's opening (run once in any case, and while the disk writes
// the backup's copies when there is one). A failure of the backup leaves no
// backup and is not an ending: the day's work goes on. Gives what to tell
// the secretary when the backup could not be taken for a reason other than
// a read-only folder (a full disk, say); a failure of the opening is thrown
// as it is.
std::optional<std::string> TakeDailyBackup(const console::Files& files, console::Clock& clock,
                                           const std::function<void()>& opening);

// The hidden folders of backups cut short (by a kill, say): whether there
// are any, and their removal.
bool HasPartialBackups(const console::Files& files);
void ClearPartialBackups(const console::Files& files);

// The league's backups, oldest first: only real folders in Backups/ (a
// link there is no backup, and a Backups that is a link holds none).
std::vector<BackupInfo> ListBackups(const std::filesystem::path& league);

// A number of backups to keep as the setting is typed: a whole number from 1
// up, or nothing when it is not one.
std::optional<int> BackupsCount(std::string_view text);
// The number kept: the league setting, when it is a count, else thirty.
int BackupsKept(const std::filesystem::path& league);

}  // namespace league
