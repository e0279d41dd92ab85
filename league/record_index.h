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

// What an index build takes from each record's bytes.
using KeyOf = std::function<std::string_view(std::string_view record)>;
using RecordSeen = std::function<void(std::string_view record)>;

// Counts the file's records, reads each once (many to a read), adds one
// entry per record (its key taken from the record's bytes) and sorts the
// index. Gives the record count. eachRead sees every record in file order;
// lastRead only the last one.
long BuildIndex(const console::RandomFile& file, KeyIndex& index, const IndexProgress& progress,
                const KeyOf& keyOf, const RecordSeen& eachRead = {},
                const RecordSeen& lastRead = {});

}  // namespace league
