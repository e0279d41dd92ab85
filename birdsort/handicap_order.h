#pragma once
// The golfers in order of handicap index: each entry names its record in
// LeagData.Ran and carries the index it is sorted by.
#include <vector>

namespace birdsort {

struct HandicapEntry {
  int RecordNumber = 0;
  float SortKey = 0;  // the golfer's HandicapIndex
  bool NoIndex = false;  // no index yet ("NH"): after every golfer with one
};

// Lowest index first; equal indexes in file order; golfers without an
// index last, in file order.
bool ComesAfter(const HandicapEntry& a, const HandicapEntry& b);

// Sorts entries 1 to count by ComesAfter.
void SortHandicapOrder(std::vector<HandicapEntry>& order, int count);

}  // namespace birdsort
