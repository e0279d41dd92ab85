#include "league/key_index.h"

#include "league/gap_sort.h"
#include "league/record_bytes.h"

namespace league {

namespace {
int Compare(std::string_view a, std::string_view b) {
  int c = a.compare(b);  // char_traits<char> compares as unsigned codes
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
}  // namespace

void KeyIndex::Add(int recordNumber, std::string_view key) {
  entries_.push_back(IndexEntry{recordNumber, Fit(key, width_)});
}

void KeyIndex::Sort() {
  DiminishingGapSort(entries_, Count(),
                     [](const IndexEntry& a, const IndexEntry& b) { return a.Key > b.Key; });
}

int KeyIndex::Find(std::string_view key) {
  return HalvingSearch(
      Count(), [&](int mid) { return Compare(key, TrimRight(entries_[std::size_t(mid)].Key)); },
      FoundEntry);
}

int KeyIndex::FindByPrefix(std::string_view prefix, PrefixOptions options) {
  auto probed = [&](int position) {
    const std::string& key = entries_[std::size_t(position)].Key;
    return options.keepTrailingBlanks ? key : TrimRight(key);
  };
  auto startsWith = [&](int position) { return probed(position).rfind(prefix, 0) == 0; };
  int found = HalvingSearch(
      Count(),
      [&](int mid) {
        if (startsWith(mid)) return 0;
        return Compare(prefix, probed(mid));
      },
      FoundEntry);
  if (found == 0) return 0;
  // Back to the first match, comparing the keys as the search did.
  while (FoundEntry > 1 && startsWith(FoundEntry - 1)) --FoundEntry;
  return FoundEntry;
}

}  // namespace league
