#pragma once
// Every golfer's stored index worked out again under a handicap method,
// as when a league changes its method.
#include <functional>
#include <string>

#include "league/handicap_history.h"
#include "league/history_lines.h"
#include "league/handicap_method.h"
#include "league/score_date.h"

namespace league {

struct RecomputeCounts {
  int Golfers = 0;
  int Changed = 0;  // golfers whose stored index is now another figure
};

// The whole of LeagData.Ran: each whole record gets the index of its own
// stored scores; every other byte, a torn last record included, stays.
RecomputeCounts RecomputeHandicapIndexes(std::string& golferFileBytes, const HandicapMethod& method);
// The same with each record's index as indexOf works it out.
RecomputeCounts RecomputeHandicapIndexes(std::string& golferFileBytes,
                                         const std::function<float(const GolferRecord&)>& indexOf);

// The change of a league's method with its history, over the whole of
// LeagData.Ran: each golfer's history first brought level with the record
// as found under the method before, then the record's index worked out
// anew with that history, then the history brought level with the new
// record. Gives the events' lines for the history file, as found first,
// then the changes, each part in the file's order.
struct MethodChange {
  RecomputeCounts counts;
  std::string lines;
};
MethodChange ChangeHandicapMethod(const HandicapMethod& before, const HandicapMethod& after,
                                  const HistoryLines& history, std::string& golferFileBytes, CalendarDate today);

}  // namespace league
