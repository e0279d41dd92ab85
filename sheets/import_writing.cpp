// An import's plan put into the golfer file: its new bytes, the backup
// before them, the history beside them.
#include "sheets/golfer_import.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "console/failure.h"
#include "console/files.h"
#include "console/heap.h"
#include "console/meanwhile.h"
#include "league/backups.h"
#include "league/history_keeping.h"
#include "console/work_in_runs.h"

namespace sheets {

std::string ImportedGolferFile(std::string before, const ImportPlan& plan) {
  const std::size_t length = league::kGolferRecordLength;
  const std::size_t whole = before.size() / length;
  // The bytes changed where they are: a long file is not copied first.
  std::string after = std::move(before);
  if (after.capacity() < plan.golfers.size() * length) console::PrepareHeap(plan.golfers.size() * length);
  after.reserve(std::max(after.size(), plan.golfers.size() * length));
  const std::size_t count = plan.golfers.size();
  if (count > whole) after.resize(whole * length);  // a torn last record gives way to the new ones
  // Every record past the file's is new, each in its place: the records
  // encoded in runs on a few threads, each into its own bytes.
  const bool inPlace = std::all_of(plan.changed.begin() + long(std::min(whole, count)), plan.changed.end(), [](bool c) { return c; });
  const std::size_t threads = inPlace ? console::RunsFor(count, 8192) : 1;
  if (threads < 2) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!plan.changed[i]) continue;
      const std::string bytes = plan.golfers[i].Encode();
      if (i < whole) after.replace(i * length, length, bytes);
      else after += bytes;
    }
    return after;
  }
  if (count > whole) after.resize(count * length);
  console::WorkInRuns(count, threads, [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (plan.changed[i]) plan.golfers[i].Encode().copy(after.data() + i * length, length);
  });
  return after;
}

std::optional<std::filesystem::path> WriteImport(const console::Files& files, ImportPlan plan,
                                                 const std::string& backupStamp, std::optional<std::string> golferBytes,
                                                 const std::function<void()>& whileWriting) {
  const bool existed = files.Exists(league::kGolferFileName);
  const std::filesystem::path golferFile =
      existed ? files.Resolve(league::kGolferFileName) : files.folder() / league::kGolferFileName;
  std::optional<std::string> before =
      golferBytes ? std::move(golferBytes) : existed ? console::ReadFileBytes(golferFile) : std::string();
  if (!before) throw console::Failure("cannot read " + golferFile.string());
  // The room for the new bytes taken here, where the planning's lists were
  // just let go of, rather than fresh on the thread that encodes them.
  before->reserve(plan.golfers.size() * league::kGolferRecordLength);
  league::HistoryKeeping history(files, *plan.method);
  // The plan with the indexes the history works out, when there is one.
  std::optional<ImportPlan> worked;
  std::vector<league::GolferRecord> stored;
  std::vector<league::HistoryKeeping::Change> changes;
  const std::size_t whole = before->size() / league::kGolferRecordLength;
  if (history.Keeps()) {
    worked = plan;
    for (std::size_t i = 0; i < std::min(whole, plan.golfers.size()); ++i)
      stored.push_back(league::GolferRecord::Decode(
          std::string_view(*before).substr(i * league::kGolferRecordLength, league::kGolferRecordLength)));
    for (std::size_t i = 0; i < plan.golfers.size(); ++i) {
      if (!plan.changed[i]) continue;
      league::GolferRecord& golfer = worked->golfers[i];
      const league::GolferRecord* was = i < stored.size() ? &stored[i] : nullptr;
      golfer.HandicapIndex = history.Work(was, golfer.ScoreCountValue(), golfer.Slots, plan.today).index;
      changes.push_back({was, &golfer});
    }
  }
  // The new bytes encoded while the backup is taken: one works the
  // processor, the other waits on the disk.
  std::string after;
  std::optional<std::filesystem::path> backup;
  try {
    {
      console::Meanwhile encoding([&] { after = ImportedGolferFile(std::move(*before), worked ? *worked : plan); });
      // The golfer file is replaced whole: the backup keeps the old one itself.
      backup = league::TakeBackup(files, backupStamp, league::backup_reason::Import, nullptr, {},
                                  {league::kGolferFileName});
      encoding.Wait();
    }
    const league::CalendarDate today = plan.today;
    // The plan is in the new bytes now: its records given back, and the
    // caller's work done, while the disk works rather than once it is done.
    console::Meanwhile releasing([gone = std::move(plan)]() mutable { gone = {}; });
    console::Meanwhile calling([&] {
      if (whileWriting) whileWriting();
    });
    history.Write(changes, league::history_reason::Import, today,
                  [&] { console::WriteFileAtomically(golferFile, after, files.system()); });
    calling.Wait();
  } catch (...) {
    // Given up after the backup took its name, perhaps: it gets a file of its own.
    league::TryToKeepBackupsApart(files);
    throw;
  }
  return backup;
}

}  // namespace sheets
