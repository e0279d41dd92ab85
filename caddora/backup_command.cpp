// caddora backup: a backup of the league's data files, taken by hand.
#include <ostream>
#include <string>
#include <vector>

#include "caddora/backup_clock.h"
#include "caddora/command.h"
#include "console/failure.h"
#include "console/folder_lock.h"
#include "league/backups.h"

namespace caddora {

// The lock is a local taken outside the try block, so it is held until the function returns and
// covers the whole copy.
int RunBackup(Context& context) {
  if (!context.args.empty()) return UsageError(context, "backup takes no arguments");
  const console::FolderLock lock = console::FolderLock::Take(context.league, "caddora backup");
  if (lock.Refuses()) return Fail(context, lock.RefusalText(context.league));
  try {
    const console::Files files(context.league, context.system);
    std::vector<std::string> leftOut;
    const auto folder = league::TakeBackup(files, BackupStampNow(), league::backup_reason::ByHand, &leftOut);
    // Reported before the result is looked at, so the notes about what was left out appear even
    // when no backup came of it.
    for (const std::string& line : leftOut) context.err << "caddora: " << line << "\n";
    // No folder means there was nothing to back up; that counts as a failure, with status 1, not
    // as an empty backup.
    if (!folder) return Fail(context, "no league data files in " + context.league.string());
    context.out << "backup taken: " << folder->filename().string() << "\n";
  } catch (const console::Failure& failure) {
    return Fail(context, std::string("no backup taken: ") + failure.what());
  }
  return 0;
}

}  // namespace caddora
