/*
 * Stamps a league backup with the console's own date and clock texts and passes the reason along.
 */
#include "kit/backup_now.h"

#include "league/backups.h"

namespace kit {

std::optional<std::filesystem::path> BackupNow(console::Console& con, std::string_view reason) {
  return league::TakeBackup(con.files(), league::BackupStamp(con.TodayText(), con.ClockText()), reason);
}

}  // namespace kit
