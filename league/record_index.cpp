#include "league/record_index.h"

#include "console/failure.h"

namespace league {

long BuildIndex(const console::RandomFile& file, KeyIndex& index, const IndexProgress& progress,
                const std::function<std::string(const std::string&)>& keyOf,
                const std::function<void(const std::string&)>& lastRead) {
  long count = file.RecordCount();
  if (count > kMostRecords) throw console::Failure(kTooManyRecords);
  index.Clear();
  if (count > 0) {
    if (progress) progress(count, false);
    for (long i = 1; i <= count; ++i) {
      std::string bytes = file.ReadRecord(i);
      index.Add(int(i), keyOf(bytes));
      if (lastRead) lastRead(bytes);
    }
    index.Sort();
  }
  if (progress) progress(count, true);
  return count;
}

}  // namespace league
