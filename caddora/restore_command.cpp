// caddora restore NAME: the league's data files put back as a backup holds
// them, after showing what would change, asking, and backing up the
// present state first.
#include <istream>
#include <ostream>

#include "caddora/backup_clock.h"
#include "caddora/command.h"
#include "console/failure.h"
#include "console/files.h"
#include "console/folder_lock.h"
#include "console/step_journal.h"
#include "league/backups.h"
#include "league/golfer_record.h"
#include "league/team_record.h"

namespace caddora {

namespace fs = std::filesystem;

namespace {

std::string Describe(std::string_view name, std::uintmax_t size) {
  if (name == "LeagData.Ran") return std::to_string(size / league::kGolferRecordLength) + " golfers";
  if (name == "TeamData.Ran") return std::to_string(size / league::kTeamRecordLength) + " teams";
  return std::to_string(size) + " bytes";
}

// A file's size; none when there is no such file.
std::optional<std::uintmax_t> SizeOf(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (!error) return size;
  return std::nullopt;
}

// The sizes of a file that differs, now and as restored; none: no file.
struct Change {
  std::string name;
  std::optional<std::uintmax_t> now, restored;
};

}  // namespace

int RunRestore(Context& context) {
  if (context.args.size() != 1) return UsageError(context, "restore takes the name of one backup (see caddora backups)");
  const std::string& name = context.args[0];
  const fs::path backup = context.league / league::kBackupsFolderName / name;
  bool known = false;
  for (const league::BackupInfo& info : league::ListBackups(context.league)) known = known || info.name == name;
  if (!known) return Fail(context, "no backup named '" + name + "' (see caddora backups)");

  const console::FolderLock lock = console::FolderLock::Take(context.league, "caddora restore");
  if (lock.Refuses()) return Fail(context, lock.RefusalText(context.league));

  const console::Files files(context.league, context.system);
  const console::Files saved(backup);
  std::vector<Change> changes;
  // Compared a piece at a time, and copied by the system: no file is held
  // whole.
  for (const char* file : league::kBackedUpFiles) {
    const fs::path now = files.Resolve(file), restored = saved.Resolve(file);
    if (!console::SameFileBytes(now, restored)) changes.push_back({file, SizeOf(now), SizeOf(restored)});
  }
  if (changes.empty()) {
    context.out << "the league's files are already as backup " << name << " holds them\n";
    return 0;
  }
  context.out << "restoring " << name << " would change:\n";
  for (const Change& change : changes) {
    context.out << "  " << change.name << ": ";
    if (!change.now) context.out << "(none) -> " << Describe(change.name, *change.restored) << "\n";
    else if (!change.restored) context.out << Describe(change.name, *change.now) << " -> removed\n";
    else context.out << Describe(change.name, *change.now) << " -> " << Describe(change.name, *change.restored) << "\n";
  }
  context.out << "Restore? The present files are backed up first. [y/N] " << std::flush;
  std::string answer;
  std::getline(context.in, answer);
  if (answer != "y" && answer != "Y" && answer != "yes") {
    context.out << "nothing restored\n";
    return 1;
  }
  try {
    const auto before = league::TakeBackup(files, BackupStampNow(), league::backup_reason::BeforeRestore);
    if (before) context.out << "the present files backed up as " << before->filename().string() << "\n";
    // Every file replaced whole, and those the backup does not have gone,
    // in one step: never some files restored and others not.
    console::FileStep step(files, "Restoring backup " + name);
    for (const Change& change : changes) {
      if (change.restored) {
        step.Copy(change.name, saved.Resolve(change.name));
      } else {
        step.Remove(change.name);
      }
    }
    step.Done();
  } catch (const console::Failure& failure) {
    return Fail(context, std::string("restore stopped: ") + failure.what());
  }
  context.out << "restored " << name << "\n";
  return 0;
}

}  // namespace caddora
