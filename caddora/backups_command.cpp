// caddora backups: the league's backups, oldest first, with what each holds.
#include <cstdio>
#include <ostream>

#include "caddora/command.h"
#include "console/failure.h"
#include "console/files.h"
#include "league/backups.h"

namespace caddora {

int RunBackups(Context& context) {
  if (!context.args.empty()) return UsageError(context, "backups takes no arguments");
  // Checked before the listing, so that a Backups folder that is a link is refused rather than
  // followed.
  if (console::IsLink(context.league / league::kBackupsFolderName))
    return Fail(context, console::LinkRefused(league::kBackupsFolderName, true).what());
  const std::vector<league::BackupInfo> backups = league::ListBackups(context.league);
  // Having no backups is an answer, not an error: the status is 0.
  if (backups.empty()) {
    context.out << "no backups in " << (context.league / league::kBackupsFolderName).string() << "\n";
    return 0;
  }
  for (const league::BackupInfo& backup : backups) {
    char counts[64];
    // The widths line the names up below 100000 golfers and 10000 teams. Even two ints of 11
    // characters make only 37 characters, well within the buffer.
    std::snprintf(counts, sizeof counts, "%5d golfers %4d teams", backup.golfers, backup.teams);
    context.out << counts << "  " << backup.name << "\n";
  }
  context.out << "kept: " << backups.size() << " of at most " << league::BackupsKept(context.league) << "\n";
  return 0;
}

}  // namespace caddora
