// The handicap history of a league after years of use: read at Birdmain's
// start and checked against every golfer of the file.
#include <benchmark/benchmark.h>

#include "league/handicap_history.h"
#include "league/history_keeping.h"

namespace {

constexpr int kGolfers = 500;

// Each golfer with `scores` scores over the years, an index after each; the
// golfer file holds the last twenty and the last index.
struct League {
  std::string history, golfers;
};

League LeagueOf(int scores) {
  League league;
  std::vector<league::HistoryEvent> events;
  for (int g = 0; g < kGolfers; ++g) {
    league::GolferRecord golfer;
    golfer.KeyName = "GOLFER" + std::to_string(g);
    for (int s = 0; s < scores; ++s) {
      const league::ScoreSlot slot{(s % 12 + 1) * 1000 + (s % 28 + 1) * 10 + s / 336 % 10, 80 + s % 17, 70.1f, 121};
      const league::CalendarDate date{2016 + s / 25, s % 12 + 1, s % 28 + 1};
      events.push_back(league::ScoreEvent{date, golfer.KeyName, slot, 100 + s % 50, 150, 0, "score added"});
      events.push_back(league::IndexEvent{date, golfer.KeyName, 15.0f, std::min(s + 1, 20), "whs", 150, 140,
                                          league::whs::Cap::None, 0, "score added"});
      std::rotate(golfer.Slots.rbegin(), golfer.Slots.rbegin() + 1, golfer.Slots.rend());
      golfer.Slots[0] = slot;
    }
    golfer.SetScoreCount(std::min(scores, 20));
    golfer.HandicapIndex = 15.0f;
    league.golfers += golfer.Encode();
  }
  league.history = league::HistoryTextWith("", events);
  return league;
}

void BM_ReadHistory(benchmark::State& state) {
  const League league = LeagueOf(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(league::HandicapHistory::Parse(league.history));
  state.SetLabel(std::to_string(league.history.size() / 1024) + " KiB, " + std::to_string(kGolfers) + " golfers");
}
BENCHMARK(BM_ReadHistory)->Arg(25)->Arg(250)->Unit(benchmark::kMillisecond);

// What Birdmain's start does beyond reading: every golfer checked, none behind.
void BM_HistoryLevelWithTheFile(benchmark::State& state) {
  const League league = LeagueOf(int(state.range(0)));
  league::HandicapHistory history = league::HandicapHistory::Parse(league.history);
  for (auto _ : state) {
    league::HandicapHistory copy = history;
    const auto events = league::LevelEvents(league::WorldHandicapMethod(), copy, league.golfers, {2026, 12, 25},
                                            league::history_reason::AsFound);
    if (!events.empty()) state.SkipWithError("the history is behind the file");
  }
}
BENCHMARK(BM_HistoryLevelWithTheFile)->Arg(25)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace
