#include "league/history_index.h"

#include <algorithm>
#include <cstring>

#include "league/world_handicap.h"

namespace league {

namespace {

bool SameSingle(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The World Handicap System indexes of the history, in the order written.
template <class Each>
void ForEachWhsIndex(const GolferHistory& history, Each each) {
  for (const IndexEvent& event : history.indexes)
    if (event.method == WorldHandicapMethod().Name() && WorldHandicapMethod().HasIndex(event.scores))
      each(event, whs::Tenths(event.index));
}

const GolferHistory kNoHistory;

}  // namespace

CalendarDate LatestScoreDay(const std::array<ScoreSlot, kScoreSlots>& slots, int scoreCount, CalendarDate entered) {
  if (scoreCount < 1) return entered;
  return ScoreDateAsOf(slots[0].ScoreDate, entered).value_or(entered);
}

std::optional<int> LowIndexTenths(const GolferHistory& history, CalendarDate day) {
  const long end = DayNumber(day), start = end - whs::kLowIndexDays;
  std::optional<int> low;
  // The last index to take effect before the window still held on its first day.
  std::optional<std::pair<long, int>> atStart;
  ForEachWhsIndex(history, [&](const IndexEvent& event, int tenths) {
    const long taken = DayNumber(event.date);
    if (taken >= end) return;
    if (taken >= start) {
      low = std::min(low.value_or(tenths), tenths);
    } else if (!atStart || taken >= atStart->first) {
      atStart = std::pair(taken, tenths);
    }
  });
  if (atStart) low = std::min(low.value_or(atStart->second), atStart->second);
  return low;
}

std::optional<int> IndexInEffectTenths(const GolferHistory& history, std::optional<CalendarDate> played) {
  std::optional<std::pair<long, int>> before;
  std::optional<int> latest;
  ForEachWhsIndex(history, [&](const IndexEvent& event, int tenths) {
    latest = tenths;
    const long taken = DayNumber(event.date);
    if (played && taken < DayNumber(*played) && (!before || taken >= before->first)) before = std::pair(taken, tenths);
  });
  return before ? std::optional(before->second) : latest;
}

WorkedIndex WorkOutIndex(const HandicapMethod& method, const GolferHistory& history, int scoreCount,
                         const std::array<ScoreSlot, kScoreSlots>& slots, CalendarDate entered,
                         bool takenAsFound) {
  WorkedIndex worked;
  const int n = std::clamp(scoreCount, 0, kScoreSlots);
  worked.scores = n;
  worked.date = LatestScoreDay(slots, n, entered);
  const bool whs = method.Name() == WorldHandicapMethod().Name();
  std::array<int, kScoreSlots> differentials{};
  // Scores the history lacks are taken oldest first, each against the index
  // in effect when it was played: the earlier ones of the same batch moved it.
  std::optional<GolferHistory> batch;
  for (int k = n - 1; k >= 0; --k) {
    const ScoreSlot& slot = slots[std::size_t(k)];
    if (const ScoreEvent* known = history.ScoreOf(slot)) {
      worked.known[std::size_t(k)] = true;
      worked.reductions[std::size_t(k)] = known->reductionTenths;
      worked.indexThen[std::size_t(k)] = known->indexThenTenths;
    }
    if (!whs) continue;
    differentials[std::size_t(k)] = whs::DifferentialTenths(slot.Score, slot.Rating, slot.Slope);
    if (worked.known[std::size_t(k)]) continue;
    if (!batch) batch = history;
    const std::optional<CalendarDate> played = ScoreDateAsOf(slot.ScoreDate, entered);
    worked.indexThen[std::size_t(k)] = IndexInEffectTenths(*batch, played);
    if (worked.indexThen[std::size_t(k)])
      worked.reductions[std::size_t(k)] =
          whs::ExceptionalReduction(differentials[std::size_t(k)], *worked.indexThen[std::size_t(k)]);
    if (k == 0 || takenAsFound) continue;
    // The score and the index it made, as the history would have them had
    // the batch come in score by score.
    ScoreEvent score{played.value_or(entered), "", slot};
    score.indexThenTenths = worked.indexThen[std::size_t(k)];
    score.reductionTenths = worked.reductions[std::size_t(k)];
    batch->Add(score);
    std::array<ScoreSlot, kScoreSlots> older{};
    std::copy(slots.begin() + k, slots.begin() + n, older.begin());
    const WorkedIndex then = WorkOutIndex(method, *batch, n - k, older, entered);
    batch->Add(IndexEvent{then.date, "", then.index, n - k, std::string(method.Name())});
  }
  if (!whs) {
    worked.index = method.ComputeIndex(n, slots).HandicapIndex;
    return worked;
  }
  std::array<int, kScoreSlots> reduced = differentials;
  whs::ApplyReductions(reduced.data(), worked.reductions.data(), n);
  int computed = 0, plain = 0;
  if (!whs::IndexTenths(reduced.data(), n, computed)) return worked;
  whs::IndexTenths(differentials.data(), n, plain);
  worked.reducedTenths = plain - computed;
  int index = computed;
  if (n >= whs::kScoresForCaps) {
    if (const auto low = LowIndexTenths(batch ? *batch : history, worked.date)) {
      const whs::CappedIndex capped = whs::CapOverLow(computed, *low);
      worked.computedTenths = computed;
      worked.lowTenths = low;
      worked.cap = capped.cap;
      index = std::min(capped.tenths, whs::kHighestIndexTenths);
    }
  }
  worked.index = float(index / 10.0);
  return worked;
}

std::vector<HistoryEvent> EventsToAgree(const HandicapMethod& method, const GolferHistory& history,
                                        const GolferRecord& golfer, CalendarDate entered, std::string_view reason,
                                        const WorkedIndex* given) {
  const bool newGolfer = reason == history_reason::NewGolfer;
  const GolferHistory& base = newGolfer ? kNoHistory : history;
  // A golfer the history has not met yet is taken as the file has it.
  const std::string why(base.Empty() && !newGolfer ? history_reason::AsFound : reason);
  const std::string key = HistoryKey(golfer.KeyName);
  const int n = std::clamp(golfer.ScoreCountValue(), 0, kScoreSlots);
  const IndexEvent* last = base.indexes.empty() ? nullptr : &base.indexes.back();
  const bool indexKnown = last && SameSingle(last->index, golfer.HandicapIndex) && last->scores == n &&
                          last->method == method.Name();
  // A record the history tells as it is already needs nothing worked out.
  if (indexKnown && std::all_of(golfer.Slots.begin(), golfer.Slots.begin() + n,
                                [&](const ScoreSlot& slot) { return base.ScoreOf(slot) != nullptr; }))
    return {};
  const bool asFound = why == history_reason::AsFound;
  const WorkedIndex worked =
      given && !newGolfer && !asFound ? *given : WorkOutIndex(method, base, n, golfer.Slots, entered, asFound);

  std::vector<HistoryEvent> events;
  std::vector<ScoreSlot> written;
  for (int k = n - 1; k >= 0; --k) {  // oldest first
    const ScoreSlot& slot = golfer.Slots[std::size_t(k)];
    if (worked.known[std::size_t(k)] || std::find(written.begin(), written.end(), slot) != written.end()) continue;
    written.push_back(slot);
    ScoreEvent score{ScoreDateAsOf(slot.ScoreDate, entered).value_or(entered), key, slot};
    score.differentialTenths = whs::Tenths(method.ScoreDifferential(slot));
    score.indexThenTenths = worked.indexThen[std::size_t(k)];
    score.reductionTenths = worked.reductions[std::size_t(k)];
    score.reason = why;
    events.push_back(score);
  }
  if (events.empty() && indexKnown) return events;

  // Dated by the newest score it was worked from, as any index is: a score
  // of a later day then finds it in effect, whenever the method changed.
  IndexEvent index{worked.date, key, golfer.HandicapIndex, n, std::string(method.Name())};
  index.reason = why;
  if (SameSingle(worked.index, golfer.HandicapIndex)) {
    index.computedTenths = worked.computedTenths;
    index.lowTenths = worked.lowTenths;
    index.cap = worked.cap;
    index.reducedTenths = worked.reducedTenths;
  } else {
    // Not how the history would work it out: the file's figure, as found.
    index.reason = history_reason::AsFound;
  }
  events.push_back(index);
  return events;
}

}  // namespace league
