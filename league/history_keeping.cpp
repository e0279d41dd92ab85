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

void HistoryKeeping::Write(const GolferRecord* stored, const GolferRecord& changed, std::string_view reason,
                           CalendarDate today, const std::function<void()>& write) {
  if (!keeps_) return write();
  if (stored)
    history_.Append(files_, EventsToAgree(method_, history_.Of(stored->KeyName), *stored, today,
                                          history_reason::AsFound));
  write();
  history_.Append(files_, EventsToAgree(method_, history_.Of(changed.KeyName), changed, today, reason));
}

void HistoryKeeping::AgreeWith(const GolferFile& golfers, CalendarDate today) {
  if (!keeps_ || !files_.Exists(kHistoryFileName)) return;
  std::vector<HistoryEvent> events;
  HandicapHistory after = history_;
  for (long n = 1; n <= golfers.Count; ++n) {
    const GolferRecord golfer = GolferRecord::Decode(golfers.file.ReadRecord(n));
    for (const HistoryEvent& event :
         EventsToAgree(method_, after.Of(golfer.KeyName), golfer, today, history_reason::AsFound)) {
      after.Add(event);
      events.push_back(event);
    }
  }
  history_.Append(files_, events);
}

}  // namespace league
