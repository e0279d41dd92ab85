// Removing the marked teams: the others copied in TeamNumber order into a
// new file that takes TeamData.Ran's place, each removed team logged in the
// same step.
#include "birdteam/birdteam.h"
#include "birdteam/inactive_log.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "league/backups.h"
#include "league/leftovers.h"
#include "league/packing.h"

namespace birdteam {

using console::kEndLine;
using console::kStayOnLine;

namespace {

// Names earlier versions used during the swap; never left behind.
constexpr const char* kPackedFileName = league::kTeamPackedName;
constexpr const char* kOldFileName = "TeamBOOK.BAK";

// Redraws the line DeleteMarkedTeams first shows with 0, at the same row and column, with the
// running count of removed teams.
void ShowRemoved(console::Console& con, int removed) {
  con.MoveCursor(8, 20);
  con.PutText("Putting", kStayOnLine);
  con.PutNumber(removed, kStayOnLine);
  con.PutText("records in ", kStayOnLine);
  con.PutText(kInactiveLogName, kEndLine);
}

}  // namespace

// Waits for Enter, takes a backup, lets PackRandomFile rewrite the team file through the steps
// below, then indexes the result. Esc returns before a file is touched; other keys are ignored.
void DeleteMarkedTeams(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const console::Files& files = con.files();
  league::TeamFile& teams = program.teams;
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
  // Has to come before the packing, which puts a new file in the old one's place: the backup keeps
  // the data as it was with the marked teams still in it.
  league::TakeBackup(con.files(), con, league::backup_reason::TeamRemoval);
  kit.ClearWorkArea();
  con.MoveCursor(8, 20);
  con.PutText("Putting 0 records in ", kStayOnLine);
  con.PutText(kInactiveLogName, kEndLine);
  // Removal is decided on the raw bytes; a team is decoded only when it is logged or is the last
  // one examined.
  const league::PackSteps steps{
      .checking =
          [&](int position) {
            teams.CurrentEntry = position;
            con.MoveCursor(6, 20);
            con.PutText("Checking Record Number:", kStayOnLine);
            con.PutNumber(position, kEndLine);
          },
      .removes = [](int, std::string_view bytes) { return league::IsMarkedTeam(bytes); },
      .archive =
          [&](std::string_view bytes, int removed) {
            teams.record = league::TeamRecord::Decode(bytes);
            ShowRemoved(con, removed);
            return InactiveLogItems(teams.record);
          },
      .copied =
          [&](int kept, std::string_view last) {
            // One past the end, where a finished loop over the entries would stop: 13 when Count
            // is 12.
            teams.CurrentEntry = teams.Count + 1;
            // The buffer and the position on the last team examined, as
            // reading each one left them.
            if (!last.empty()) {
              // An empty last means no team was examined; the buffer and the found position then
              // stay as they were.
              teams.FoundEntry = teams.Count;
              teams.record = league::TeamRecord::Decode(last);
            }
            con.MoveCursor(10, 20);
            con.PutText(texts::FileLabel, kStayOnLine);
            con.PutText(" now contains", kStayOnLine);
            con.PutNumber(kept, kStayOnLine);
            con.PutText("records", kEndLine);
          },
  };
  league::PackRandomFile(files, teams.file, teams.index, teams.Count,
                         {league::kTeamFileName, kPackedFileName, kOldFileName, kInactiveLogName,
                          league::kTeamRecordLength},
                         steps);
  // The kept teams can have new record numbers in the new file, so index entries made before the
  // packing can no longer be relied on.
  league::IndexTeams(kit.con.files(), teams, kit::IndexReport(kit, texts::TeamIndexMessages));
  kit.CenterText(23, texts::AnyKeyToContinue);
  kit.WaitKeyShowClock();
}

}  // namespace birdteam
