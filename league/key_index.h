#pragma once
// An in-memory index of (record number, fixed-width key) entries sorted by
// key, with the halving searches the programs find records by. The golfer
// index, the course index and the team indexes are all KeyIndexes; each is
// rebuilt from its file at every start. It grows as its file does.
#include <string>
#include <string_view>
#include <vector>

namespace league {

struct IndexEntry {
  int RecordNumber = 0;
  std::string Key;  // exactly the key width, padding included
};

struct PrefixOptions {
  // Compare against the stored key with its padding, rather than trimmed.
  bool keepTrailingBlanks = false;
};

// What a search of the index found, and where it stopped: the found
// position, or where the halving search looked last when none was found.
struct IndexSearch {
  int found = 0;  // 0 when none
  int stoppedAt = 0;
};

class KeyIndex {
 public:
  explicit KeyIndex(int keyWidth) : width_(keyWidth), entries_(1) {}

  int KeyWidth() const { return width_; }
  int Count() const { return int(entries_.size()) - 1; }
  void Clear() { entries_.resize(1); }
  // Appends an entry at position Count() + 1 (not sorted).
  void Add(int recordNumber, std::string_view key);
  void Reserve(int count) { entries_.reserve(std::size_t(count) + 1); }
  const IndexEntry& operator[](int position) const { return entries_[std::size_t(position)]; }
  IndexEntry& operator[](int position) { return entries_[std::size_t(position)]; }
  int RecordAt(int position) const { return entries_[std::size_t(position)].RecordNumber; }

  // Entries 1 to Count() by key, character code by character code, in the
  // order of the diminishing-gap sort (equal keys included).
  void Sort();
  // The entry whose key, without trailing blanks, is the key.
  IndexSearch Find(std::string_view key) const;
  // The same; where no key is the key exactly, the first entry whose key is
  // it without regard to case (one typed before every letter of the code
  // page was upper-cased may hold small letters).
  IndexSearch FindWithoutCase(std::string_view key) const;
  // The first entry (in key order) whose key starts with the prefix; where
  // none does, the first whose key starts with it without regard to case.
  IndexSearch FindByPrefix(std::string_view prefix, PrefixOptions options = {}) const;

 private:
  int width_;
  std::vector<IndexEntry> entries_;  // entry 0 unused
};

}  // namespace league
