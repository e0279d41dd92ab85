// caddora handicap-method [classic|whs]: the league's handicap method, and
// the change from one to the other with every golfer's index worked anew.
#include <chrono>
#include <ctime>
#include <fstream>
#include <ostream>
#include <sstream>

#include "caddora/command.h"
#include "console/failure.h"
#include "console/files.h"
#include "console/folder_lock.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"
#include "league/recompute_handicaps.h"
#include "league/settings.h"

namespace caddora {

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw console::Failure("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// "2026-12-23 231507": when the copy was taken, sorting as it reads.
std::string StampNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H%M%S", &local);
  return stamp;
}

// A copy of the golfer file in Backups/<stamp> handicap method/, complete
// or absent: it is written in a hidden folder that takes its name last.
fs::path BackUpGolferFile(const fs::path& league, const std::string& bytes) {
  const fs::path backups = league / "Backups";
  fs::create_directories(backups);
  std::string name = StampNow() + " handicap method";
  for (int n = 2; fs::exists(backups / name); ++n) name = StampNow() + " handicap method " + std::to_string(n);
  const fs::path partial = backups / ("." + name + ".partial");
  fs::remove_all(partial);
  fs::create_directory(partial);
  console::WriteFileAtomically(partial / league::kGolferFileName, bytes);
  fs::rename(partial, backups / name);
  console::SyncFolder(backups);
  return backups / name;
}

}  // namespace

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
  if (lock.state() == console::FolderLock::State::InUse) return Fail(context, lock.InUseText(context.league));

  const console::Files files(context.league);
  league::RecomputeCounts counts;
  if (files.Exists(league::kGolferFileName)) {
    const fs::path golferFile = files.Resolve(league::kGolferFileName);
    std::string bytes = ReadWhole(golferFile);
    const fs::path backup = BackUpGolferFile(context.league, bytes);
    context.out << "LeagData.Ran copied to " << fs::relative(backup, context.league).string() << "\n";
    counts = league::RecomputeHandicapIndexes(bytes, *method);
    if (counts.Changed > 0) console::WriteFileAtomically(golferFile, bytes);
  }
  league::Settings(context.league).Set(league::settings::HandicapMethod, method->Name());
  context.out << "handicap method: " << method->Name() << " (" << method->Title() << ")\n"
              << counts.Changed << " of " << counts.Golfers << " golfers' handicap indexes changed\n";
  return 0;
}

}  // namespace caddora
