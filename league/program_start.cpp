#include "league/program_start.h"

#include "league/backups.h"

namespace league {

void StartOfProgram(console::Console& con) { TakeDailyBackup(con); }

}  // namespace league
