#pragma once
// Building an index from a random file at start-up, with the row-18
// messages every program shows while it does.
#include <functional>
#include <string>
#include <string_view>

#include "console/files.h"
#include "kit/kit.h"
#include "league/key_index.h"

namespace league {

// Record numbers are 16-bit: a file of more records cannot be indexed.
constexpr long kMostRecords = 32767;
inline constexpr const char* kTooManyRecords = "Too many records: the file holds more than 32767";

struct IndexMessages {
  std::string sorting = "Sorting by Key Name and building the Index...";
  std::string empty = "There are no records in the data file";
  // After the count, at this column once the index is built.
  int doneColumn = 20;
  std::string done = "records have been sorted and Indexed";
};

// Counts the file's records, adds one entry per record (its key taken from
// the record's bytes) and sorts the index. Gives the record count; every
// record read is passed to lastRead, the last one last.
long BuildIndex(kit::Kit& kit, const console::RandomFile& file, KeyIndex& index,
                const IndexMessages& messages,
                const std::function<std::string(const std::string&)>& keyOf,
                const std::function<void(const std::string&)>& lastRead = {});

}  // namespace league
