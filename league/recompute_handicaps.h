#pragma once
// Every golfer's stored index worked out again under a handicap method,
// as when a league changes its method.
#include <functional>
#include <string>

#include "league/handicap_method.h"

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

}  // namespace league
