/*
 * Clears leftovers before the daily backup begins, then hands back whatever message the backup
 * returns.
 */
#include "league/program_start.h"

#include "league/backups.h"
#include "league/leftovers.h"

namespace league {

std::optional<std::string> StartOfProgram(console::Console& con, const std::function<void()>& openFiles) {
  ClearLeftovers(con.files());
  return TakeDailyBackup(con.files(), con, openFiles);
}

}  // namespace league
