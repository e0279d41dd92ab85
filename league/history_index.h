#pragma once
// A golfer's index worked out with the history: under the World Handicap
// System the reductions exceptional scores brought and the caps over the low
// index of the last 365 days; and the events that make the history agree
// with what the golfer file holds.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "league/golfer_record.h"
#include "league/handicap_history.h"
#include "league/handicap_method.h"
#include "league/score_date.h"

namespace league {

struct WorkedIndex {
  float index = 0;  // as the golfer file stores it
  int scores = 0;
  CalendarDate date;  // the day it takes effect
  // The index before the caps (reductions in), the low index when the caps
  // were looked at, the cap that held it, and what the reductions took off.
  std::optional<int> computedTenths, lowTenths;
  whs::Cap cap = whs::Cap::None;
  int reducedTenths = 0;
  // Slot by slot: the reduction the score brought, the index in effect when
  // it was played, and whether the history already had the score.
  std::array<int, kScoreSlots> reductions{};
  std::array<std::optional<int>, kScoreSlots> indexThen{};
  std::array<bool, kScoreSlots> known{};
};

// The day a golfer's most recent score was played, else the day entered.
CalendarDate LatestScoreDay(const std::array<ScoreSlot, kScoreSlots>& slots, int scoreCount, CalendarDate entered);

// The lowest World Handicap System index the golfer held in the 365 days
// before the day, the one in effect when they began included.
std::optional<int> LowIndexTenths(const GolferHistory& history, CalendarDate day);
// The index in effect when a score of that day was played: the last one
// that took effect before it, else (undated, or older than the history) the
// latest.
std::optional<int> IndexInEffectTenths(const GolferHistory& history, std::optional<CalendarDate> played);

// The index of the first scoreCount slots, as the method and the history
// make it: the classic method knows no caps or reductions. Scores the history
// lacks are taken in date order, each moving the index the next is checked
// against; a record taken as found is checked against the history alone.
WorkedIndex WorkOutIndex(const HandicapMethod& method, const GolferHistory& history, int scoreCount,
                         const std::array<ScoreSlot, kScoreSlots>& slots, CalendarDate entered,
                         bool takenAsFound = false);

// What to add to the history so that it tells the golfer as the record has
// it: nothing when it does; the record as found when the history has no
// line of the golfer (or a new golfer's first lines); else the scores it
// lacks and the index, with what the caps and reductions did when that is
// how the index came about.
// `worked`, when given, is WorkOutIndex of the record's slots with this
// history, already worked out by the caller.
std::vector<HistoryEvent> EventsToAgree(const HandicapMethod& method, const GolferHistory& history,
                                        const GolferRecord& golfer, CalendarDate entered, std::string_view reason,
                                        const WorkedIndex* worked = nullptr);

}  // namespace league
