// caddora import: golfers or their scores from a CSV file a spreadsheet
// saved, checked whole before anything is written.
#include <optional>
#include <ostream>
#include <string>

#include "caddora/backup_clock.h"
#include "caddora/command.h"
#include "console/failure.h"
#include "console/files.h"
#include "console/folder_lock.h"
#include "console/meanwhile.h"
#include "league/backups.h"
#include "sheets/golfer_import.h"

namespace caddora {

namespace fs = std::filesystem;

namespace {

// Put together whole and written at once: a long import lists thousands of golfers.
std::string SummaryText(const sheets::ImportPlan& plan, bool dryRun) {
  std::string text;
  if (!plan.ignoredColumns.empty()) {
    text += "columns not imported:";
    for (std::size_t c = 0; c < plan.ignoredColumns.size(); ++c) text += (c ? ", " : " ") + plan.ignoredColumns[c];
    text += "\n";
  }
  int added = 0, changed = 0;
  for (const sheets::GolferChange& change : plan.changes)
    if (!change.fields.empty()) ++(change.added ? added : changed);
  const std::string would = dryRun ? "would be " : "";
  text += "golfers " + would + "added: " + std::to_string(added) + "\n";
  for (const auto& change : plan.changes)
    if (change.added) text += "  " + change.keyName + "\n";
  text += "golfers " + would + "changed: " + std::to_string(changed) + "\n";
  for (const auto& change : plan.changes) {
    if (change.added || change.fields.empty()) continue;
    text += "  " + change.keyName + ":";
    for (const auto& field : change.fields) text += " " + field.field + " \"" + field.before + "\" -> \"" + field.after + "\"";
    text += "\n";
  }
  text += "scores " + would + "added: " + std::to_string(plan.scoresAdded) + "\n";
  for (const auto& change : plan.changes)
    if (change.scoresAdded > 0) text.append("  ").append(change.keyName).append(": ").append(std::to_string(change.scoresAdded)).append("\n");
  text += "scores already stored (skipped): " + std::to_string(plan.scoresStored) + "\n";
  return text;
}

}  // namespace

int RunImport(Context& context) {
  std::optional<sheets::ImportKind> kind;
  fs::path input;
  bool dryRun = false, existingHandicap = false;
  for (const std::string& arg : context.args) {
    if (arg == "--dry-run") dryRun = true;
    else if (arg == "--existing-handicap") existingHandicap = true;
    else if (!kind && sheets::ImportNamed(arg)) kind = sheets::ImportNamed(arg);
    else if (kind && input.empty() && !arg.starts_with("--")) input = arg;
    else return UsageError(context, "import takes golfers or scores and a file; see 'caddora import --help'");
  }
  if (!kind || input.empty()) return UsageError(context, "import needs golfers or scores and a CSV file");
  if (existingHandicap && *kind != sheets::ImportKind::Golfers)
    return UsageError(context, "--existing-handicap goes with import golfers");
  if (!fs::is_directory(context.league)) return Fail(context, "no league folder " + context.league.string());

  const console::Files files(context.league, context.system);
  const sheets::ImportOptions options{league::Today(), existingHandicap};
  // The league read, its bytes and what they hold (its golfers indexed for
  // the plan), each on a thread of its own while the file is: no read waits
  // on another.
  std::optional<league::LeagueFileBytes> plannedBytes;
  std::optional<sheets::ImportPlanner> planner;
  console::Meanwhile bytesReader([&] { plannedBytes = league::LeagueContentsBytes(files); });
  console::Meanwhile contentsReader([&] {
    // Read without the lock, as a reader: a program may be writing a record meanwhile.
    planner.emplace(*kind, league::ReadLeagueContents(files.ForReading()), options);
  });
  // The file named may be a pipe a command writes to.
  std::optional<console::FileBytes> text =
      console::ReadFileInPieces(input, console::Links::Follow, console::Pipes::WaitForWriter);
  if (!text) return Fail(context, "cannot read " + input.string());
  try {
    bytesReader.Wait();
    contentsReader.Wait();
    // Checked first: a refused file leaves the folder as it was, lock file and all.
    sheets::ImportPlan plan = planner->Plan(text->View());
    planner.reset();
    if (!plan.refusals.empty()) {
      for (const sheets::Refusal& refusal : plan.refusals)
        context.err << input.string() << ": line " << refusal.line << (refusal.column.empty() ? "" : ", " + refusal.column)
                    << ": " << refusal.what << "\n";
      return Fail(context, "nothing imported: " + std::to_string(plan.refusals.size()) + " refused");
    }
    std::optional<console::FolderLock> lock;
    // Nothing to change touches nothing, not even the lock file.
    if (!dryRun && plan.ChangesAnything()) {
      lock.emplace(console::FolderLock::Take(context.league, "caddora import"));
      if (lock->Refuses()) return Fail(context, lock->RefusalText(context.league));
      // A write cut short is put back first, as a program's opening does.
      if (files.Exists(league::kGolferFileName)) files.OpenRandom(league::kGolferFileName, league::kGolferRecordLength);
      // Planned again, from the league as it is once no one else writes it,
      // unless its files still hold the bytes planned from.
      if (!league::HoldsContentsBytes(files, *plannedBytes)) {
        plannedBytes.reset();
        plan = sheets::PlanImport(*kind, text->View(), league::ReadLeagueContents(files), options);
        if (!plan.refusals.empty()) return Fail(context, "nothing imported: the league changed meanwhile; try again");
      }
    }
    if (dryRun || !plan.ChangesAnything()) {
      context.out << SummaryText(plan, dryRun);
      if (!dryRun) context.out << "nothing to change; no file written\n";
      return 0;
    }
    // The golfer file as planned from is what it holds, now that no one else writes it.
    std::optional<std::string> golferBytes = plannedBytes ? std::move(plannedBytes->Files[0]) : std::nullopt;
    // What the import says goes apart from the plan the writing takes: it is
    // put together while the golfer file is written, and the file's bytes
    // and the long list given back then (the plan holds all the import
    // needs of them).
    sheets::ImportPlan told;
    told.ignoredColumns = std::move(plan.ignoredColumns);
    told.changes = std::move(plan.changes);
    told.scoresAdded = plan.scoresAdded;
    told.scoresStored = plan.scoresStored;
    std::string summary;
    const std::optional<fs::path> backup =
        sheets::WriteImport(files, std::move(plan), BackupStampNow(), std::move(golferBytes), [&] {
          const console::FileBytes gone = std::move(*text);
          summary = SummaryText(told, false);
          told = {};
        });
    if (backup) context.out << "League files backed up in " << fs::relative(*backup, context.league).string() << "\n";
    context.out << summary;
  } catch (const console::ReadOnlyFolder&) {
    return Fail(context, "nothing imported: the league folder is read-only");
  } catch (const console::Failure& failure) {
    return Fail(context, std::string("nothing imported: ") + failure.what());
  }
  return 0;
}

}  // namespace caddora
