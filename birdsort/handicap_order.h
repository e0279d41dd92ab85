#pragma once
// The golfers in order of handicap index: each entry names its record in
// LeagData.Ran and carries a numeric sort key.
#include <vector>

namespace birdsort {

// Lifts every ordinary index (-10 up to below 80) to a positive two-digit key.
inline constexpr float kKeyOffset = 20.0f;
// The record-order tie-break grows by this much per record.
inline constexpr float kTieStep = 0.0001f;

struct HandicapEntry {
  int RecordNumber = 0;
  float SortKey = 0;  // HandicapIndex + kKeyOffset, plus the tie-break
};

// Adds the tie-break to entries 1 to count (entry i gains about i steps, so
// equal handicaps keep file order) and sorts them ascending by key.
void SortHandicapOrder(std::vector<HandicapEntry>& order, int count);

}  // namespace birdsort
