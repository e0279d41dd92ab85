// Start-up indexing of the golfer file and a lookup by prefix.
#include <benchmark/benchmark.h>

#include <random>

#include "console/scripted.h"
#include "league/golfer_file.h"

namespace {

// A league folder holding n golfers in no particular key order.
std::string GolferFileOf(int n) {
  std::mt19937 random(42);
  std::string bytes;
  bytes.reserve(std::size_t(n) * league::kGolferRecordLength);
  for (int i = 0; i < n; ++i) {
    league::GolferRecord g;
    std::string key;
    for (int c = 0; c < 8; ++c) key += char('A' + random() % 26);
    g.KeyName = key;
    g.LastName = key;
    g.HandicapIndex = float(random() % 400) / 10.0f;
    bytes += g.Encode();
  }
  return bytes;
}

void BM_IndexGolfers(benchmark::State& state) {
  console::ScriptedConsole sc;
  sc.WriteFile(league::kGolferFileName, GolferFileOf(int(state.range(0))));
  league::GolferFile golfers;
  for (auto _ : state) {
    league::IndexGolfers(sc.files(), golfers);
    benchmark::DoNotOptimize(golfers.GolferCount);
  }
  state.SetLabel(std::to_string(golfers.GolferCount) + " golfers read, indexed and sorted");
}
BENCHMARK(BM_IndexGolfers)->Arg(500)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_FindGolferByPrefix(benchmark::State& state) {
  console::ScriptedConsole sc;
  sc.WriteFile(league::kGolferFileName, GolferFileOf(int(state.range(0))));
  league::GolferFile golfers;
  league::IndexGolfers(sc.files(), golfers);
  const char* prefixes[] = {"AB", "M", "ZZ", "QX", "HEL"};
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(golfers.FindGolferByPrefix(prefixes[i++ % 5]));
  }
}
BENCHMARK(BM_FindGolferByPrefix)->Arg(500)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
