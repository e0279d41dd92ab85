// Start-up of the programs on a large golfer file: LeagData.Ran opened,
// every record read once, the index built and sorted, the first menu drawn.
#include <benchmark/benchmark.h>

#include "bench/league_files.h"
#include "birdmain/birdmain.h"
#include "birdprnt/birdprnt.h"
#include "birdsort/birdsort.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "league/golfer_file.h"

namespace {

void BM_IndexGolfers(benchmark::State& state) {
  console::ScriptedConsole sc;
  sc.WriteFile(league::kGolferFileName, bench::GolferFileOf(int(state.range(0))));
  league::GolferFile golfers;
  for (auto _ : state) {
    league::IndexGolfers(sc.files(), golfers);
    benchmark::DoNotOptimize(golfers.Count);
  }
  state.SetLabel(std::to_string(golfers.Count) + " golfers read, indexed and sorted");
}
BENCHMARK(BM_IndexGolfers)->Arg(500)->Arg(bench::kMostGolfers)->Unit(benchmark::kMillisecond);

// A whole program run: its start-up, its first menu, and Esc at that menu
// (the banner's pause ends at once on the waiting key).
void RunToFirstMenu(benchmark::State& state, const console::ProgramBody& body) {
  console::ScriptedConsole sc;
  sc.WriteFile(league::kGolferFileName, bench::GolferFileOf(int(state.range(0))));
  for (auto _ : state) {
    sc.Press(console::keys::Esc);
    benchmark::DoNotOptimize(sc.Run(body));
  }
}

void BM_BirdmainStart(benchmark::State& state) { RunToFirstMenu(state, birdmain::Run); }
void BM_BirdprntStart(benchmark::State& state) { RunToFirstMenu(state, birdprnt::Run); }
void BM_BirdsortStart(benchmark::State& state) { RunToFirstMenu(state, birdsort::Run); }
BENCHMARK(BM_BirdmainStart)->Arg(bench::kMostGolfers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirdprntStart)->Arg(bench::kMostGolfers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirdsortStart)->Arg(bench::kMostGolfers)->Unit(benchmark::kMillisecond);

// Birdsort's handicap order alone: read, keyed and sorted.
void BM_BuildHandicapOrder(benchmark::State& state) {
  console::ScriptedConsole sc;
  sc.WriteFile(league::kGolferFileName, bench::GolferFileOf(int(state.range(0))));
  birdsort::Birdsort program(sc.console());
  for (auto _ : state) {
    birdsort::BuildHandicapOrder(program);
    benchmark::DoNotOptimize(program.HandicapOrder.data());
  }
}
BENCHMARK(BM_BuildHandicapOrder)->Arg(500)->Arg(bench::kMostGolfers)->Unit(benchmark::kMillisecond);

void BM_FindGolferByPrefix(benchmark::State& state) {
  console::ScriptedConsole sc;
  sc.WriteFile(league::kGolferFileName, bench::GolferFileOf(int(state.range(0))));
  league::GolferFile golfers;
  league::IndexGolfers(sc.files(), golfers);
  const char* prefixes[] = {"AB", "M", "ZZ", "QX", "HEL"};
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(golfers.FindByPrefix(prefixes[i++ % 5]));
  }
}
BENCHMARK(BM_FindGolferByPrefix)->Arg(500)->Arg(bench::kMostGolfers)->Unit(benchmark::kMicrosecond);

}  // namespace
