#pragma once
// The golfers in order of handicap index, lowest first: the order Birdsort
// browses, lists and splits into flights.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/golfer_record.h"
#include "league/handicap_method.h"

namespace league {

// What the sort needs of a golfer: the record it names in LeagData.Ran and
// the index it is sorted by.
struct HandicapEntry {
  int RecordNumber = 0;
  float SortKey = 0;  // the golfer's HandicapIndex
  bool NoIndex = false;  // no index yet ("NH"): after every golfer with one
};

// Lowest index first; equal indexes in file order; golfers without an
// index last, in file order.
bool ComesAfter(const HandicapEntry& a, const HandicapEntry& b);

// Sorts entries 1 to count by ComesAfter (entry 0 is unused).
void SortHandicapOrder(std::vector<HandicapEntry>& order, int count);

// One golfer of the handicap order.
struct HandicapRow {
  int Position = 0;       // 1: the lowest index
  int RecordNumber = 0;   // the golfer's record in LeagData.Ran, from 1
  std::optional<float> Index;  // none: no index yet ("NH")
  std::string LastName, FirstName;  // as stored, padded to their widths
  const HandicapMethod* Method = &ClassicHandicapMethod();  // writes the index
};

// The row's index through a picture such as "##.#", "NH" without one.
std::string IndexText(const HandicapRow& row, std::string_view picture);

// The golfer of a record as the order reads it, from the record's bytes
// (no more of them is decoded); Position is left 0.
HandicapRow HandicapRowOf(int recordNumber, std::string_view recordBytes, const HandicapMethod& method);

// The rows of records 1 to n, given in that order, in handicap order.
std::vector<HandicapRow> HandicapOrder(std::vector<HandicapRow> fileOrder);

// The golfers of the file, given in file order, in handicap order.
std::vector<HandicapRow> HandicapOrder(const std::vector<GolferRecord>& fileOrder,
                                       const HandicapMethod& method);

// How many of the order have an index: they stand before the rest.
int GolfersWithIndex(const std::vector<HandicapRow>& order);

}  // namespace league
