#include "league/history_keeping.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "console/work_in_runs.h"

namespace league {

HistoryKeeping::HistoryKeeping(const console::Files& files, const HandicapMethod& method)
    : files_(files), method_(method), keeps_(method.Name() == WorldHandicapMethod().Name()) {
  if (keeps_) history_ = HandicapHistory::Read(files);
}

WorkedIndex HistoryKeeping::Work(const GolferRecord* stored, int scoreCount,
                                 const std::array<ScoreSlot, kScoreSlots>& slots, CalendarDate today) const {
  GolferHistory before;
  if (stored) {
    before = history_.Of(stored->KeyName);
    for (const HistoryEvent& event : EventsToAgree(method_, before, *stored, today, history_reason::AsFound))
      before.Add(event);
  }
  return WorkOutIndex(method_, before, scoreCount, slots, today);
}

void AddAgreement(const HandicapMethod& method, GolferHistory& history, const GolferRecord& golfer,
                  CalendarDate today, std::string_view reason, std::vector<HistoryEvent>& events) {
  for (HistoryEvent& event : EventsToAgree(method, history, golfer, today, reason)) {
    events.push_back(event);
    history.Add(std::move(event));
  }
}

void AddAgreement(const HandicapMethod& method, GolferHistory& history, const GolferRecord& golfer,
                  CalendarDate today, std::string_view reason, std::string& lines, const WorkedIndex* worked) {
  std::vector<HistoryEvent> events = EventsToAgree(method, history, golfer, today, reason, worked);
  AppendHistoryLines(events, lines);
  for (HistoryEvent& event : events) history.Add(std::move(event));
}

std::vector<char> ToldApart(std::string_view golferFileBytes) {
  const std::size_t length = kGolferRecordLength;
  const std::size_t count = golferFileBytes.size() / length;
  // A key the history cannot tell apart (none, or two golfers of one key)
  // is left out: it would never agree, and grow the file at every start.
  // The keys in the order of their hashes, so that alike keys come together.
  auto keyOf = [&](std::size_t i) { return HistoryKeyIn(golferFileBytes.substr(i * length, kKeyNameWidth)); };
  std::vector<std::pair<std::size_t, std::size_t>> hashed(count);
  for (std::size_t i = 0; i < count; ++i) hashed[i] = {std::hash<std::string_view>()(keyOf(i)), i};
  std::sort(hashed.begin(), hashed.end());
  std::vector<char> apart(count);
  for (std::size_t from = 0, to; from < count; from = to) {
    for (to = from + 1; to < count && hashed[to].first == hashed[from].first;) ++to;
    for (std::size_t a = from; a < to; ++a) {
      const std::string_view key = keyOf(hashed[a].second);
      bool alone = !key.empty();
      for (std::size_t b = from; b < to && alone; ++b) alone = b == a || keyOf(hashed[b].second) != key;
      apart[hashed[a].second] = alone;
    }
  }
  return apart;
}

std::vector<HistoryEvent> LevelEvents(const HandicapMethod& method, HandicapHistory& history,
                                      std::string_view golferFileBytes, CalendarDate today, std::string_view reason) {
  const std::size_t length = kGolferRecordLength;
  const std::size_t count = golferFileBytes.size() / length;
  const std::vector<char> apart = ToldApart(golferFileBytes);
  // A long file worked on in runs on a few threads: each golfer's history
  // is its own, and a golfer new to the history is added once all are done
  // (its key is no other's), so the events come in the file's order still.
  struct Run {
    std::vector<HistoryEvent> events;
    std::vector<std::pair<std::string_view, GolferHistory>> fresh;
  };
  std::vector<Run> runs(console::RunsFor(count, 8192));
  console::WorkInRuns(count, runs.size(), [&](std::size_t r, std::size_t from, std::size_t to) {
    Run& run = runs[r];
    for (std::size_t i = from; i < to; ++i) {
      if (!apart[i]) continue;
      const std::string_view bytes = golferFileBytes.substr(i * length, length);
      const GolferRecord golfer = GolferRecord::Decode(bytes);
      // Worked on in place; a golfer new to the history is added only
      // when it has events.
      if (GolferHistory* known = history.Mutable(golfer.KeyName)) {
        AddAgreement(method, *known, golfer, today, reason, run.events);
        continue;
      }
      GolferHistory fresh;
      AddAgreement(method, fresh, golfer, today, reason, run.events);
      if (!fresh.Empty()) run.fresh.emplace_back(HistoryKeyIn(bytes.substr(0, kKeyNameWidth)), std::move(fresh));
    }
  });
  std::vector<HistoryEvent> events;
  for (Run& run : runs) {
    if (events.empty()) events = std::move(run.events);
    else events.insert(events.end(), std::make_move_iterator(run.events.begin()),
                       std::make_move_iterator(run.events.end()));
    for (auto& [key, fresh] : run.fresh) history.Adopt(std::string(key), std::move(fresh));
  }
  return events;
}

void HistoryKeeping::Write(const std::vector<Change>& changes, std::string_view reason, CalendarDate today,
                           const std::function<void()>& write) {
  if (!keeps_) return write();
  // Only the changed golfers' histories are worked on.
  std::map<std::string, GolferHistory, std::less<>> after;
  auto historyOf = [&](const GolferRecord& golfer) -> GolferHistory& {
    return after.try_emplace(HistoryKey(golfer.KeyName), history_.Of(golfer.KeyName)).first->second;
  };
  std::vector<HistoryEvent> before, changed;
  for (const Change& change : changes)
    if (change.stored)
      AddAgreement(method_, historyOf(*change.stored), *change.stored, today, history_reason::AsFound, before);
  history_.Append(files_, before);
  write();
  for (const Change& change : changes)
    AddAgreement(method_, historyOf(*change.changed), *change.changed, today,
                 change.stored ? reason : history_reason::NewGolfer, changed);
  history_.Append(files_, changed);
}

void HistoryKeeping::AgreeWith(const GolferFile& golfers, CalendarDate today) {
  if (!keeps_ || !files_.Exists(kHistoryFileName)) return;
  std::string bytes;
  golfers.file.ReadRecords(1, golfers.Count, bytes);
  HandicapHistory after = history_;
  history_.Append(files_, LevelEvents(method_, after, bytes, today, history_reason::AsFound));
}

}  // namespace league
