#pragma once
// The handicap history kept beside the golfer file while a program changes
// it, under the World Handicap System: each new index worked out with the
// caps and reductions the history allows, and each change written to the
// history once the golfer file has it. A kill between the two leaves the
// history behind the file, never ahead of it, and the next start brings it
// level.
#include <functional>
#include <optional>
#include <string_view>

#include "console/files.h"
#include "league/golfer_file.h"
#include "league/handicap_history.h"
#include "league/handicap_method.h"
#include "league/history_index.h"

namespace league {

// For each whole record of a golfer file's bytes, whether the history can
// tell its golfer apart: a key not blank and no other golfer's.
std::vector<char> ToldApart(std::string_view golferFileBytes);

// The events that make a golfer's history agree with the record, each
// added to the history as it is made and to `events`, or its line to `lines`.
void AddAgreement(const HandicapMethod& method, GolferHistory& history, const GolferRecord& golfer,
                  CalendarDate today, std::string_view reason, std::vector<HistoryEvent>& events);
void AddAgreement(const HandicapMethod& method, GolferHistory& history, const GolferRecord& golfer,
                  CalendarDate today, std::string_view reason, std::string& lines,
                  const WorkedIndex* worked = nullptr);

// The events that bring the history level with each whole record of a
// golfer file's bytes, added to the history as they are made.
std::vector<HistoryEvent> LevelEvents(const HandicapMethod& method, HandicapHistory& history,
                                      std::string_view golferFileBytes, CalendarDate today, std::string_view reason);

class HistoryKeeping {
 public:
  // Reads the league's history when its method is the World Handicap
  // System; under another it keeps none and changes nothing.
  HistoryKeeping(const console::Files& files, const HandicapMethod& method);

  bool Keeps() const { return keeps_; }

  // The index of the slots for the golfer the file now stores as `stored`
  // (none for a new golfer), as of the day.
  WorkedIndex Work(const GolferRecord* stored, int scoreCount, const std::array<ScoreSlot, kScoreSlots>& slots,
                   CalendarDate today) const;

  // Writes changed golfers: first what the history lacks of each record as
  // stored, then the records (write), then the changes; a golfer stored as
  // none is a new one.
  struct Change {
    const GolferRecord* stored;
    const GolferRecord* changed;
  };
  void Write(const std::vector<Change>& changes, std::string_view reason, CalendarDate today,
             const std::function<void()>& write);
  void Write(const GolferRecord* stored, const GolferRecord& changed, std::string_view reason, CalendarDate today,
             const std::function<void()>& write) {
    Write({{stored, &changed}}, reason, today, write);
  }

  // Every golfer of the open file told by the history as the file has it;
  // only for a league that has a history file.
  void AgreeWith(const GolferFile& golfers, CalendarDate today);

 private:
  const console::Files& files_;
  const HandicapMethod& method_;
  bool keeps_ = false;
  HandicapHistory history_;
};

}  // namespace league
