#pragma once
// A random file of fixed-length records as a program keeps it while it runs:
// the file open, its KeyIndex, the count, the browse position, where the last
// search stopped and the one record buffer every screen reads into and
// writes from. The golfer, team and away-course files are each one of these.
#include <string>
#include <string_view>

#include "console/failure.h"
#include "console/files.h"
#include "league/key_index.h"
#include "league/record_index.h"

namespace league {

// Where a record file lives and what its index is keyed by.
struct RecordFileFormat {
  const char* fileName;
  int recordLength;
  int keyAt;  // the key: keyWidth bytes from here in every record
  int keyWidth;
};

// Record is the buffer's type, with Encode() and a static Decode(bytes).
template <class Record, const RecordFileFormat& Format>
struct RecordFile {
  console::RandomFile file;
  KeyIndex index{Format.keyWidth};
  int Count = 0;         // whole records in the file, as last counted
  int CurrentEntry = 0;  // the index position a browse screen shows
  int FoundEntry = 0;    // the index position where the last search stopped
  Record record;

  static constexpr const RecordFileFormat& kFormat = Format;
  static std::string_view KeyOf(std::string_view bytes) {
    return bytes.substr(std::size_t(Format.keyAt), std::size_t(Format.keyWidth));
  }

  // (Re)opens the file, created empty when missing, and counts it; the index
  // is left alone.
  void Open(const console::Files& files) {
    file.Close();
    file = files.OpenRandom(Format.fileName, Format.recordLength);
    const long count = file.RecordCount();
    if (count > kMostRecords) throw console::Failure(kTooManyRecords);
    Count = int(count);
  }
  void Close() { file.Close(); }

  // Record n of the file into the buffer.
  void Read(int recordNumber) { record = Record::Decode(file.ReadRecord(recordNumber)); }
  // The buffer as record n of the file; on disk when this returns.
  void Write(int recordNumber) { file.WriteRecord(recordNumber, record.Encode()); }
  // The record of index position n into the buffer, FoundEntry on n; false
  // with both unchanged when n is outside 1 to Count.
  bool ReadEntry(int position) {
    if (position < 1 || position > Count) return false;
    Read(index.RecordAt(position));
    FoundEntry = position;
    return true;
  }
  // The buffer written over the record of index position n.
  void WriteEntry(int position) { Write(index.RecordAt(position)); }
  // Every field of the buffer empty.
  void ClearRecord() { record = Record{}; }

  // True and the record whose key, without trailing blanks, is the key read
  // into the buffer; false with the buffer unchanged. Either way FoundEntry
  // is where the search stopped.
  bool Find(std::string_view key) { return ReadFound(index.Find(key)); }
  // The same for the first record (in key order) whose key starts with the prefix.
  bool FindByPrefix(std::string_view prefix, PrefixOptions options = {}) {
    return ReadFound(index.FindByPrefix(prefix, options));
  }

  // The buffer as record Count + 1, with its entry added to the index
  // unsorted (SortKeyIndex puts it in place).
  void Append() {
    if (Count >= kMostRecords) throw console::Failure(kTooManyRecords);
    const std::string bytes = record.Encode();
    const int recordNumber = Count + 1;
    file.WriteRecord(recordNumber, bytes);
    Count = recordNumber;
    index.Add(recordNumber, KeyOf(bytes));
  }
  // Entries 1 to Count by key.
  void SortKeyIndex() { index.Sort(); }

 private:
  bool ReadFound(const IndexSearch& search) {
    FoundEntry = search.stoppedAt;
    if (search.found == 0) return false;
    Read(index.RecordAt(search.found));
    return true;
  }
};

// (Re)opens the file, counts it, reads every record once and builds and
// sorts the index, telling progress how far it has come; eachRead sees every
// record's bytes in file order. The buffer is left holding the last record
// and CurrentEntry one past it, where a loop over the records would end.
template <class Record, const RecordFileFormat& Format>
void IndexRecords(const console::Files& files, RecordFile<Record, Format>& records,
                  const IndexProgress& progress, const RecordSeen& eachRead = {}) {
  records.Open(files);
  records.Count = int(BuildIndex(records.file, records.index, progress, &RecordFile<Record, Format>::KeyOf, eachRead,
                                 [&](std::string_view bytes) { records.record = Record::Decode(bytes); }));
  records.CurrentEntry = records.Count > 0 ? records.Count + 1 : 0;
}

}  // namespace league
