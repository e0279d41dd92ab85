// Packing after a removal: every record that stays copied in key order into
// a new file, flushed to disk, and put in place of the old one.
#include <benchmark/benchmark.h>

#include "bench/league_files.h"
#include "birdmain/golfer_packing.h"
#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/scripted.h"

namespace {

// range(0) golfers removed: one deleted, the others marked before.
void BM_PackGolfers(benchmark::State& state) {
  const int removed = int(state.range(0));
  console::ScriptedConsole sc;
  const std::string bytes = bench::GolferFileOf(bench::kMostGolfers, removed - 1);
  long left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sc.WriteFile(league::kGolferFileName, bytes);
    birdmain::Birdmain program(sc.console());
    league::IndexGolfers(sc.files(), program.golfers);
    state.ResumeTiming();
    birdmain::PackGolferFile(program, 1);
    state.PauseTiming();
    left = long(sc.ReadFile(league::kGolferFileName).size() / league::kGolferRecordLength);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(left) + " golfers left");
}
BENCHMARK(BM_PackGolfers)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Birdteam's removal of the marked teams, the rebuilt indexes included.
void BM_PackTeams(benchmark::State& state) {
  console::ScriptedConsole sc;
  const std::string bytes = bench::TeamFileOf(bench::kMostGolfers, int(state.range(0)));
  long left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sc.WriteFile("TeamData.Ran", bytes);
    birdteam::Birdteam program(sc.console());
    league::IndexTeams(program.kit.con.files(), program.teams,
                       kit::IndexReport(program.kit, birdteam::texts::TeamIndexMessages));
    sc.Type("\rx");
    state.ResumeTiming();
    birdteam::DeleteMarkedTeams(program);
    state.PauseTiming();
    left = long(sc.ReadFile("TeamData.Ran").size() / league::kTeamRecordLength);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(left) + " teams left");
}
BENCHMARK(BM_PackTeams)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
