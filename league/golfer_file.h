#pragma once
// The golfer file as a program keeps it while it runs: LeagData.Ran open,
// its index by KeyName, the count, the browse position and the one record
// buffer every screen reads into and writes from.
#include <string>
#include <string_view>

#include "console/files.h"
#include "league/golfer_record.h"
#include "league/key_index.h"
#include "league/record_index.h"

namespace league {

struct GolferFile {
  console::RandomFile file;
  KeyIndex index{kKeyNameWidth};
  int GolferCount = 0;
  int CurrentEntry = 0;
  GolferRecord record;

  // The entry last found or read: where a search stopped, found or not.
  int& FoundEntry() { return foundEntry_; }

  // Record n of the file into the buffer.
  void ReadGolfer(int recordNumber);
  // The buffer as record n of the file; on disk when this returns.
  void WriteGolfer(int recordNumber);
  // The golfer of index position n, its own record, into the buffer, with
  // FoundEntry at n; false and the buffer unchanged when n is outside 1 to
  // GolferCount.
  bool ReadIndexEntry(int position);
  // True and the golfer read into the buffer, or false with it unchanged.
  bool FindGolfer(std::string_view key);
  bool FindGolferByPrefix(std::string_view prefix, PrefixOptions options = {});
  // Appends the buffer as a new golfer and puts it in the index.
  void AppendGolfer();
  void Close() { file.Close(); }

 private:
  int foundEntry_ = 0;
};

// (Re)opens LeagData.Ran, counts and indexes it; the last record read stays
// in the buffer.
void IndexGolfers(const console::Files& files, GolferFile& golfers,
                  const IndexProgress& progress = {});

}  // namespace league
