#include "league/key_index.h"

#include <algorithm>
#include <compare>
#include <cstdint>

#include "console/text.h"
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
  // Bytes below a blank (a zeroed or damaged record) show as blanks, so the
  // key is found as the screen shows it.
  std::string shown = Fit(key, width_);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  entries_.push_back(IndexEntry{recordNumber, std::move(shown)});
}

namespace {

// A key of up to 16 characters as two numbers that compare as the text does.
struct PackedKey {
  std::uint64_t high = 0, low = 0;
  auto operator<=>(const PackedKey&) const = default;
};

PackedKey Pack(std::string_view key) {
  PackedKey packed;
  for (std::size_t i = 0; i < 16; ++i) {
    std::uint64_t byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
    (i < 8 ? packed.high : packed.low) |= byte << (8 * (7 - i % 8));
  }
  return packed;
}

// The positions 1 to n of the keys in sorted order (entry 0 unused). With
// every key different there is only one such order, found by a fast sort;
// with equal keys their order is the diminishing-gap sort's, on the keys alone.
template <class Key>
std::vector<int> SortedPositions(const std::vector<Key>& keys, int n) {
  struct Keyed {
    Key key;
    int position;
  };
  std::vector<Keyed> order(std::size_t(n) + 1);
  for (int i = 1; i <= n; ++i) order[std::size_t(i)] = {keys[std::size_t(i)], i};
  std::sort(order.begin() + 1, order.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  bool distinct = std::adjacent_find(order.begin() + 1, order.end(), [](const Keyed& a, const Keyed& b) {
                    return a.key == b.key;
                  }) == order.end();
  if (!distinct) {
    for (int i = 1; i <= n; ++i) order[std::size_t(i)] = {keys[std::size_t(i)], i};
    DiminishingGapSort(order, n, [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
  }
  std::vector<int> positions(std::size_t(n) + 1);
  for (int i = 1; i <= n; ++i) positions[std::size_t(i)] = order[std::size_t(i)].position;
  return positions;
}

}  // namespace

void KeyIndex::Sort() {
  const int n = Count();
  if (n < 2 || width_ == 0) return;  // keyless: all equal, nothing moves
  std::vector<int> positions;
  if (width_ <= 16) {
    std::vector<PackedKey> keys(std::size_t(n) + 1);
    for (int i = 1; i <= n; ++i) keys[std::size_t(i)] = Pack(entries_[std::size_t(i)].Key);
    positions = SortedPositions(keys, n);
  } else {
    std::vector<std::string_view> keys(std::size_t(n) + 1);
    for (int i = 1; i <= n; ++i) keys[std::size_t(i)] = entries_[std::size_t(i)].Key;
    positions = SortedPositions(keys, n);
  }
  std::vector<IndexEntry> sorted(std::size_t(n) + 1);
  for (int i = 1; i <= n; ++i)
    sorted[std::size_t(i)] = std::move(entries_[std::size_t(positions[std::size_t(i)])]);
  entries_ = std::move(sorted);
}

IndexSearch KeyIndex::Find(std::string_view key) const {
  IndexSearch search;
  search.found = HalvingSearch(
      Count(), [&](int mid) { return Compare(key, TrimRight(entries_[std::size_t(mid)].Key)); },
      search.stoppedAt);
  return search;
}

IndexSearch KeyIndex::FindWithoutCase(std::string_view key) const {
  IndexSearch search = Find(key);
  if (search.found != 0) return search;
  const std::string wanted = console::UpperText(key);
  for (int position = 1; position <= Count(); ++position)
    if (console::UpperText(TrimRight(entries_[std::size_t(position)].Key)) == wanted) {
      search.found = search.stoppedAt = position;
      break;
    }
  return search;
}

IndexSearch KeyIndex::FindByPrefix(std::string_view prefix, PrefixOptions options) const {
  auto probed = [&](int position) {
    const std::string& key = entries_[std::size_t(position)].Key;
    return options.keepTrailingBlanks ? key : TrimRight(key);
  };
  auto startsWith = [&](int position) { return probed(position).rfind(prefix, 0) == 0; };
  IndexSearch search;
  search.found = HalvingSearch(
      Count(),
      [&](int mid) {
        if (startsWith(mid)) return 0;
        return Compare(prefix, probed(mid));
      },
      search.stoppedAt);
  if (search.found == 0) {
    // Keys typed before every letter of the code page was upper-cased may
    // hold small letters, which the order puts elsewhere: those are found
    // without regard to case, one by one.
    const std::string wanted = console::UpperText(prefix);
    for (int position = 1; position <= Count(); ++position) {
      if (console::UpperText(probed(position)).rfind(wanted, 0) == 0) {
        search.found = search.stoppedAt = position;
        break;
      }
    }
    return search;
  }
  // Back to the first match, comparing the keys as the search did.
  while (search.found > 1 && startsWith(search.found - 1)) --search.found;
  search.stoppedAt = search.found;
  return search;
}

}  // namespace league
