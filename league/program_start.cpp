#include "league/program_start.h"

#include "league/backups.h"

namespace league {

void StartOfProgram(console::Console& con, const std::function<void()>& openFiles) {
  openFiles();
  TakeDailyBackup(con.files(), BackupStamp(con.TodayText(), con.ClockText()));
}

}  // namespace league
