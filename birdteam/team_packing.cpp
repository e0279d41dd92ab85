// Removing the marked teams: the others copied in TeamNumber order into a
// new file that then takes TeamData.Ran's place, each removed team logged.
#include "birdteam/birdteam.h"
#include "birdteam/inactive_log.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "league/backups.h"

namespace birdteam {

using console::kEndLine;
using console::kStayOnLine;

namespace {

constexpr const char* kPackedFileName = "TeamFILT.DAT";
// The old file's name during the swap in earlier versions; never left behind.
constexpr const char* kOldFileName = "TeamBOOK.BAK";

void ShowRemoved(console::Console& con, int removed) {
  con.MoveCursor(8, 20);
  con.PutText("Putting", kStayOnLine);
  con.PutNumber(removed, kStayOnLine);
  con.PutText("records in ", kStayOnLine);
  con.PutText(kInactiveLogName, kEndLine);
}

}  // namespace

void DeleteMarkedTeams(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const console::Files& files = con.files();
  TeamFile& teams = program.teams;
  kit.ClearWorkArea();
  kit.SetColorScheme();
  kit.ShowTitle("   D E L E T E   T E A M   R E C O R D S   ");
  kit.CenterText(16, "Press <Enter> to delete files.");
  kit.CenterText(17, "Press <Esc> to return to Main Menu  ");
  for (;;) {
    std::string key = kit.WaitKeyShowClock();
    if (key == console::keys::Esc) return;
    if (key == console::keys::Enter) break;
  }
  league::TakeBackup(con, league::backup_reason::TeamRemoval);
  kit.ClearWorkArea();
  // A packed file left by an interrupted run must not lend it its records.
  if (files.Exists(kPackedFileName)) files.Delete(kPackedFileName);
  console::PartialFile partial(files, kPackedFileName);
  console::RandomFile packed =
      files.OpenRandom(kPackedFileName, league::kTeamRecordLength, console::RandomFile::Sync::OnClose);
  console::RecordAppender copy(packed);
  console::SeqWriter log = files.OpenAppend(kInactiveLogName);
  // Every team read once, all in one read; the copy goes in TeamNumber order.
  const std::size_t length = league::kTeamRecordLength;
  std::string all;
  teams.file.ReadRecords(1, teams.TeamCount, all);
  auto recordBytes = [&](int number) {
    return std::string_view(all).substr(std::size_t(number - 1) * length, length);
  };
  int kept = 1, removed = 1;
  con.MoveCursor(8, 20);
  con.PutText("Putting 0 records in ", kStayOnLine);
  con.PutText(kInactiveLogName, kEndLine);
  for (teams.TeamPosition = 1; teams.TeamPosition <= teams.TeamCount; ++teams.TeamPosition) {
    con.MoveCursor(6, 20);
    con.PutText("Checking Record Number:", kStayOnLine);
    con.PutNumber(teams.TeamPosition, kEndLine);
    const std::string_view bytes = recordBytes(teams.TeamIndex.RecordAt(teams.TeamPosition));
    if (!league::IsMarkedTeam(bytes)) {
      copy.Append(bytes);  // the team's bytes as they are
      ++kept;
    } else {
      teams.record = league::TeamRecord::Decode(bytes);
      log.WriteItems(InactiveLogItems(teams.record));
      ++removed;
      ShowRemoved(con, removed - 1);
    }
  }
  copy.Flush();
  // The buffer and the position on the last team examined, as reading each one left them.
  if (teams.TeamCount > 0) {
    teams.FoundPosition() = teams.TeamCount;
    teams.record = league::TeamRecord::Decode(recordBytes(teams.TeamIndex.RecordAt(teams.TeamCount)));
  }
  con.MoveCursor(10, 20);
  con.PutText(texts::FileLabel, kStayOnLine);
  con.PutText(" now contains", kStayOnLine);
  con.PutNumber(kept - 1, kStayOnLine);
  con.PutText("records", kEndLine);
  // The packed file is whole on disk and the removed teams are logged
  // before it replaces the old file in one step: at every instant
  // TeamData.Ran is the complete old or the complete new file.
  packed.Close();
  log.Close();
  teams.Close();
  files.Rename(kPackedFileName, league::kTeamFileName);
  partial.Keep();
  if (files.Exists(kOldFileName)) files.Delete(kOldFileName);
  IndexTeams(kit, teams);
  kit.CenterText(23, texts::AnyKeyToContinue);
  kit.WaitKeyShowClock();
}

}  // namespace birdteam
