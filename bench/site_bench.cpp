// The league's website built from a real folder: a club's league of 500
// golfers and 16 teams, and the most golfers the files hold; beside each, the
// anchor of copying the golfer file alone. "Rebuild" finds every file as it
// should be and writes none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/league_files.h"
#include "console/files.h"
#include "league/course_ratings.h"
#include "league/league_config.h"
#include "league/team_record.h"
#include "site/build_site.h"

namespace {

namespace fs = std::filesystem;

// A league folder of golfers with twenty scores each, 16 teams, the home
// course and a weekly schedule.
class BenchLeague {
 public:
  explicit BenchLeague(int golfers) : folder_(fs::temp_directory_path() / ("caddora-site-bench-" + std::to_string(golfers))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::string bytes = bench::GolferFileOf(golfers);
    for (std::size_t at = 0; at < bytes.size(); at += league::kGolferRecordLength) {
      league::GolferRecord g = league::GolferRecord::Decode(std::string_view(bytes).substr(at, league::kGolferRecordLength));
      for (int k = 1; k <= league::kScoreSlots; ++k) g.Slot(k) = {5016 + 10 * (k % 20), 78 + (k * 7) % 15, 70.1f, 124};
      g.SetScoreCount(20);
      bytes.replace(at, league::kGolferRecordLength, g.Encode());
    }
    std::ofstream(folder_ / league::kGolferFileName, std::ios::binary) << bytes;
    std::string teams;
    for (int t = 1; t <= 16; ++t) {
      league::TeamRecord team = league::TeamRecord::Decode(std::string(league::kTeamRecordLength, ' '));
      team.TeamNumber = (t < 10 ? "0" : "") + std::to_string(t);
      team.TeamName = "Team " + team.TeamNumber;
      team.NewPointTotal = std::to_string(t * 3 % 17);
      teams += team.Encode();
    }
    std::ofstream(folder_ / "TeamData.Ran", std::ios::binary) << teams;
    const console::Files files(folder_);
    league::WriteHomeCourse(files, {"Willow Creek", {"72.4", "70.1", "71.8"}, {"131", "124", "127"}, {"72", "72", "72"}});
    league::WriteLeagueConfig(files, {"Bench League", 16, 4, 12, 16, "05/07/26", "Thursdays weekly"});
  }
  ~BenchLeague() { fs::remove_all(folder_); }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

const std::vector<fs::path> kShipped = {CADDORA_SOURCE_DATA_DIR};

void BM_SiteBuild(benchmark::State& state) {
  const BenchLeague league(int(state.range(0)));
  site::FolderReport report;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(league.folder() / "Site");
    state.ResumeTiming();
    report = site::BuildSite(league.folder(), {}, kShipped, console::SystemFileSystem());
  }
  state.SetLabel(std::to_string(report.pages) + " pages, " + std::to_string(report.changed) + " files written");
}

void BM_SiteRebuildUnchanged(benchmark::State& state) {
  const BenchLeague league(int(state.range(0)));
  site::BuildSite(league.folder(), {}, kShipped, console::SystemFileSystem());
  site::FolderReport report;
  for (auto _ : state) report = site::BuildSite(league.folder(), {}, kShipped, console::SystemFileSystem());
  state.SetLabel(std::to_string(report.pages) + " pages, " + std::to_string(report.changed) + " files written");
}

// The anchor: the golfer file copied, as a backup copies it.
void BM_SiteAnchorCopyGolferFile(benchmark::State& state) {
  const BenchLeague league(int(state.range(0)));
  const fs::path copy = league.folder() / "copy.Ran";
  for (auto _ : state) fs::copy_file(league.folder() / league::kGolferFileName, copy, fs::copy_options::overwrite_existing);
  state.SetLabel(std::to_string(fs::file_size(copy)) + " bytes");
}

BENCHMARK(BM_SiteBuild)->Arg(500)->Arg(bench::kMostGolfers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SiteRebuildUnchanged)->Arg(500)->Arg(bench::kMostGolfers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SiteAnchorCopyGolferFile)->Arg(500)->Arg(bench::kMostGolfers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
