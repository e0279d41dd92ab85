// caddora handicap-method [classic|whs]: the league's handicap method, and
// the change from one to the other with every golfer's index worked anew.
#include <exception>
#include <ostream>
#include <thread>
#include <utility>

#include "caddora/backup_clock.h"
#include "caddora/command.h"
#include "console/failure.h"
#include "console/files.h"
#include "console/folder_lock.h"
#include "console/step_journal.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"
#include "league/history_keeping.h"
#include "league/recompute_handicaps.h"
#include "league/settings.h"

namespace caddora {

namespace fs = std::filesystem;

int RunHandicapMethod(Context& context) {
  if (context.args.size() > 1) return UsageError(context, "handicap-method takes one method: classic or whs");
  if (context.args.empty()) {
    const league::HandicapMethod& method = league::LeagueHandicapMethod(context.league);
    context.out << method.Name() << " (" << method.Title() << ")\n";
    return 0;
  }
  const league::HandicapMethod* method = league::HandicapMethodNamed(context.args[0]);
  if (!method) return UsageError(context, "no handicap method '" + context.args[0] + "'; use classic or whs");
  if (!fs::is_directory(context.league))
    return Fail(context, "no league folder " + context.league.string());
  // Not under a program that has the league open: it would go on writing to
  // the golfer file this replaces.
  const console::FolderLock lock = console::FolderLock::Take(context.league, "caddora handicap-method");
  if (lock.Refuses()) return Fail(context, lock.RefusalText(context.league));

  const console::Files files(context.league, context.system);
  const league::HandicapMethod& before = league::LeagueHandicapMethod(context.league);
  // The history starts with a change to the World Handicap System and
  // records the change back.
  const bool keepHistory = method == &league::WorldHandicapMethod() || files.Exists(league::kHistoryFileName);
  // Read once: its events, and the end the new ones go after.
  const std::string historyBytes =
      keepHistory && files.Exists(league::kHistoryFileName)
          ? console::ReadWholeFile(files.Resolve(league::kHistoryFileName), console::Links::Refuse)
          : std::string();
  // Its events worked out while the golfer file is read and backed up:
  // the backup mostly waits on the disk.
  league::HandicapHistory history;
  std::exception_ptr unread;
  std::jthread reading([&] {
    try {
      history = league::HandicapHistory::Parse(historyBytes);
    } catch (...) {
      unread = std::current_exception();
    }
  });
  auto readHistory = [&]() -> league::HandicapHistory& {
    if (reading.joinable()) reading.join();
    if (unread) std::rethrow_exception(std::exchange(unread, nullptr));
    return history;
  };
  std::string lines;  // the history's new lines
  const league::CalendarDate today = league::Today();
  // The indexes and the method that worked them out change in one step.
  console::FileStep step(files, "Changing the handicap method to " + std::string(method->Name()));
  league::RecomputeCounts counts;
  if (files.Exists(league::kGolferFileName)) {
    // A write cut short is put back first, as a program's opening does;
    // else the journal left beside the new file would undo its record later.
    files.OpenRandom(league::kGolferFileName, league::kGolferRecordLength);
    const fs::path golferFile = files.Resolve(league::kGolferFileName);
    std::string bytes = console::ReadWholeFile(golferFile);
    // The league's files as they were, golfer file included, in Backups/.
    if (const auto backup = league::TakeBackup(files, BackupStampNow(), league::backup_reason::HandicapMethod))
      context.out << "League files backed up in " << fs::relative(*backup, context.league).string() << "\n";
    if (keepHistory) {
      // The golfers as the file has them first, then each new index worked
      // out with the history, in the same step as the file.
      league::MethodChange change = league::ChangeHandicapMethod(before, *method, readHistory(), bytes, today);
      counts = change.counts;
      lines = std::move(change.lines);
    } else {
      counts = league::RecomputeHandicapIndexes(bytes, *method);
    }
    if (counts.Changed > 0) step.Replace(league::kGolferFileName, std::move(bytes));
    if (!lines.empty()) league::AddHistoryToStep(step, historyBytes, std::move(lines));
  }
  readHistory();
  step.Replace(league::kLeagueSettingsName,
               league::Settings(context.league).TextWith(league::settings::HandicapMethod, method->Name()));
  {
    // The history, no longer needed, let go of while the step waits on the disk.
    std::jthread letGo([&history] { history = league::HandicapHistory(); });
    step.Done();
  }
  context.out << "handicap method: " << method->Name() << " (" << method->Title() << ")\n"
              << counts.Changed << " of " << counts.Golfers << " golfers' handicap indexes changed\n";
  return 0;
}

}  // namespace caddora
