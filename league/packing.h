#pragma once
// Packing a random file after records are removed: the records that stay are
// copied in index order into the packed file, and each removed record's line
// is added to the archive; both files take their new contents in one step
// (console/step_journal.h). At every instant the file and its archive are
// both as they were or both packed.
#include <functional>
#include <string>
#include <string_view>

#include "console/files.h"
#include "league/key_index.h"

namespace league {

struct PackedFile {
  const char* fileName;     // the file packed
  const char* packedName;   // where earlier versions wrote the packed copy; removed first
  const char* oldName;      // a name earlier versions left behind; removed afterwards
  const char* archiveName;  // where the removed records' lines are added
  int recordLength;
};

// What the packing asks of the program, in the order it asks.
struct PackSteps {
  // Entry position (1 to count) is about to be looked at.
  std::function<void(int position)> checking;
  // Whether the record (its number in the file, its bytes) goes.
  std::function<bool(int recordNumber, std::string_view bytes)> removes;
  // The archive line of a record that goes; removed counts those so far.
  std::function<std::vector<console::Item>(std::string_view bytes, int removed)> archive;
  // Every record looked at; the packed copy is whole but not yet in place.
  // lastExamined is the record of entry count (empty without records).
  std::function<void(int kept, std::string_view lastExamined)> copied;
};

// Packs the open file of count records by its index; the file is closed
// afterwards, and the caller opens and indexes it again.
void PackRandomFile(const console::Files& files, console::RandomFile& file, const KeyIndex& index,
                    int count, const PackedFile& packed, const PackSteps& steps);

}  // namespace league
