#include "league/history_keeping.h"

#include <map>
#include <unordered_map>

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

namespace {

// The events, each added to the golfer's history as it is made.
void AddAgreement(const HandicapMethod& method, GolferHistory& history, const GolferRecord& golfer,
                  CalendarDate today, std::string_view reason, std::vector<HistoryEvent>& events) {
  for (const HistoryEvent& event : EventsToAgree(method, history, golfer, today, reason)) {
    history.Add(event);
    events.push_back(event);
  }
}

}  // namespace

std::vector<HistoryEvent> LevelEvents(const HandicapMethod& method, HandicapHistory& history,
                                      std::string_view golferFileBytes, CalendarDate today, std::string_view reason) {
  std::vector<HistoryEvent> events;
  const std::size_t length = kGolferRecordLength;
  // A key the history cannot tell apart (none, or two golfers of one key)
  // is left out: it would never agree, and grow the file at every start.
  std::unordered_map<std::string_view, int> golfersOf;
  golfersOf.reserve(golferFileBytes.size() / length);
  for (std::size_t at = 0; at + length <= golferFileBytes.size(); at += length)
    ++golfersOf[HistoryKeyIn(golferFileBytes.substr(at, kKeyNameWidth))];
  for (std::size_t at = 0; at + length <= golferFileBytes.size(); at += length) {
    const std::string_view key = HistoryKeyIn(golferFileBytes.substr(at, kKeyNameWidth));
    if (key.empty() || golfersOf.find(key)->second > 1) continue;
    const GolferRecord golfer = GolferRecord::Decode(golferFileBytes.substr(at, length));
    // Worked on in place; a golfer new to the history is added only when
    // it has events.
    if (GolferHistory* known = history.Mutable(golfer.KeyName)) {
      AddAgreement(method, *known, golfer, today, reason, events);
      continue;
    }
    GolferHistory fresh;
    AddAgreement(method, fresh, golfer, today, reason, events);
    if (!fresh.Empty()) history.Adopt(std::string(key), std::move(fresh));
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
