#pragma once
// Building an index from a random file at start-up. The build tells whoever
// shows it how far it has come through a callback, so the record formats
// know nothing of screens.
#include <functional>
#include <string>
#include <string_view>

#include "console/files.h"
#include "league/key_index.h"

namespace league {

// Record numbers are 16-bit: a file of more records cannot be indexed.
constexpr long kMostRecords = 32767;
inline constexpr const char* kTooManyRecords = "Too many records: the file holds more than 32767";

// Called with done false before the first record is read (only when there
// are records), and with done true once the index is sorted (count 0 for an
// empty file).
using IndexProgress = std::function<void(long count, bool done)>;

// Counts the file's records, adds one entry per record (its key taken from
// the record's bytes) and sorts the index. Gives the record count; every
// record read is passed to lastRead, the last one last.
long BuildIndex(const console::RandomFile& file, KeyIndex& index, const IndexProgress& progress,
                const std::function<std::string(const std::string&)>& keyOf,
                const std::function<void(const std::string&)>& lastRead = {});

}  // namespace league
