#pragma once
// The diminishing-gap exchange sort every index of the suite is sorted by.
// Entries are numbered from 1 (entry 0 is unused); whole entries are
// exchanged, and only when the first is strictly greater, so equal keys keep
// their order within one gap's passes.
#include <utility>
#include <vector>

namespace league {

template <class Entry, class Greater>
void DiminishingGapSort(std::vector<Entry>& entries, int count, Greater greater) {
  for (int gap = count / 2; gap > 0; gap /= 2) {
    int limit = count - gap;
    int last;
    do {
      last = 0;
      for (int i = 1; i <= limit; ++i) {
        if (greater(entries[std::size_t(i)], entries[std::size_t(i + gap)])) {
          std::swap(entries[std::size_t(i)], entries[std::size_t(i + gap)]);
          last = i;
        }
      }
      limit = last;
    } while (last != 0);
  }
}

// The halving search of the indexes over positions 1 to count. probe(mid)
// answers 0 to stop there, above 0 to look higher, below 0 to look lower.
// Gives the position it stopped on, or 0; lastProbed is the last position
// looked at (where an index search stopped).
template <class Probe>
int HalvingSearch(int count, Probe probe, int& lastProbed) {
  int lo = 1, hi = count;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    lastProbed = mid;
    int answer = probe(mid);
    if (answer == 0) return mid;
    if (answer > 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return 0;
}

}  // namespace league
