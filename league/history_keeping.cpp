#include "league/history_keeping.h"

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

// The events, each added to the history as it is made.
void AddAgreement(const HandicapMethod& method, HandicapHistory& history, const GolferRecord& golfer,
                  CalendarDate today, std::string_view reason, std::vector<HistoryEvent>& events) {
  for (const HistoryEvent& event : EventsToAgree(method, history.Of(golfer.KeyName), golfer, today, reason)) {
    history.Add(event);
    events.push_back(event);
  }
}

}  // namespace

std::vector<HistoryEvent> LevelEvents(const HandicapMethod& method, HandicapHistory& history,
                                      std::string_view golferFileBytes, CalendarDate today, std::string_view reason) {
  std::vector<HistoryEvent> events;
  const std::size_t length = kGolferRecordLength;
  for (std::size_t at = 0; at + length <= golferFileBytes.size(); at += length)
    AddAgreement(method, history, GolferRecord::Decode(golferFileBytes.substr(at, length)), today, reason, events);
  return events;
}

void HistoryKeeping::Write(const std::vector<Change>& changes, std::string_view reason, CalendarDate today,
                           const std::function<void()>& write) {
  if (!keeps_) return write();
  HandicapHistory after = history_;
  std::vector<HistoryEvent> before, changed;
  for (const Change& change : changes)
    if (change.stored) AddAgreement(method_, after, *change.stored, today, history_reason::AsFound, before);
  history_.Append(files_, before);
  write();
  for (const Change& change : changes)
    AddAgreement(method_, after, *change.changed, today, change.stored ? reason : history_reason::NewGolfer, changed);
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
