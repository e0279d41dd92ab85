/*
 * Fills an index in one pass over a file: records come in blocks, in file order, each gives its
 * key, and one sort follows at the end. The count is checked before the index is cleared, so a
 * file with too many records throws with the old index intact.
 */
#include "league/record_index.h"

#include <algorithm>

#include "console/failure.h"

namespace league {

namespace {
// Records read at a time: few reads, and little memory beside the index.
constexpr std::size_t kReadBytes = 256 * 1024;
}  // namespace

long BuildIndex(const console::RandomFile& file, KeyIndex& index, const IndexProgress& progress,
                const KeyOf& keyOf, const RecordSeen& eachRead, const RecordSeen& lastRead) {
  long count = file.RecordCount();
  if (count > kMostRecords) throw console::Failure(kTooManyRecords);
  index.Clear();
  if (count > 0) {
    if (progress) progress(count, false);
    index.Reserve(int(count));
    const std::size_t length = std::size_t(file.RecordLength());
    // At least one record a read, or a record longer than 262144 bytes would give 0 and the loop
    // would never advance.
    const long perRead = long(std::max<std::size_t>(1, kReadBytes / length));
    std::string block;
    long number = 0;
    while (number < count) {
      const long want = std::min(perRead, count - number);
      file.ReadRecords(number + 1, want, block);  // records gone since the count read as zeros
      for (long k = 0; k < want; ++k) {
        std::string_view bytes(block.data() + std::size_t(k) * length, length);
        index.Add(int(++number), keyOf(bytes));
        if (eachRead) eachRead(bytes);
        if (lastRead && number == count) lastRead(bytes);
      }
    }
    index.Sort();
  }
  if (progress) progress(count, true);
  return count;
}

}  // namespace league
