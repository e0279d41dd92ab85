/*
 * Moves golfers between the random file and a single record buffer, with a key index to find them
 * by. Reads and searches that succeed replace the buffer, and writes encode whatever it holds, so
 * a caller must finish with one golfer before fetching the next.
 */
#include "league/golfer_file.h"

#include "console/failure.h"

namespace league {

void GolferFile::ReadGolfer(int recordNumber) {
  record = GolferRecord::Decode(file.ReadRecord(recordNumber));
}

void GolferFile::WriteGolfer(int recordNumber) { file.WriteRecord(recordNumber, record.Encode()); }

bool GolferFile::ReadIndexEntry(int position) {
  if (position < 1 || position > GolferCount) return false;
  ReadGolfer(index.RecordAt(position));
  // Set only after the read; a position out of range leaves both this and the buffer alone.
  FoundEntry() = position;
  return true;
}

bool GolferFile::FindGolfer(std::string_view key) {
  const IndexSearch search = index.Find(key);
  // Recorded on a miss too, while the buffer then keeps its earlier golfer.
  FoundEntry() = search.stoppedAt;
  if (search.found == 0) return false;
  ReadGolfer(index.RecordAt(search.found));
  return true;
}

bool GolferFile::FindGolferByPrefix(std::string_view prefix, PrefixOptions options) {
  const IndexSearch search = index.FindByPrefix(prefix, options);
  FoundEntry() = search.stoppedAt;
  if (search.found == 0) return false;
  ReadGolfer(index.RecordAt(search.found));
  return true;
}

void GolferFile::AppendGolfer() {
  if (GolferCount >= kMostRecords) throw console::Failure(kTooManyRecords);
  int recordNumber = GolferCount + 1;
  WriteGolfer(recordNumber);
  // Raised only after the write, so a write that throws leaves the count unchanged.
  GolferCount = recordNumber;
  // The key is cut from the encoded bytes, so it has the same form as the keys IndexGolfers takes
  // from the file.
  index.Add(recordNumber, record.Encode().substr(0, kKeyNameWidth));
  index.Sort();
}

void IndexGolfers(const console::Files& files, GolferFile& golfers,
                  const IndexProgress& progress) {
  golfers.file.Close();
  golfers.file = files.OpenRandom(kGolferFileName, kGolferRecordLength);
  golfers.GolferCount = int(BuildIndex(
      golfers.file, golfers.index, progress,
      [](std::string_view bytes) { return bytes.substr(0, kKeyNameWidth); }, {},
      [&](std::string_view bytes) { golfers.record = GolferRecord::Decode(bytes); }));
  // The build counts through the entries: it stops one past the last.
  golfers.CurrentEntry = golfers.GolferCount > 0 ? golfers.GolferCount + 1 : 0;
}

}  // namespace league
