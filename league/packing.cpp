#include "league/packing.h"

#include <cerrno>
#include <vector>

#include "console/failure.h"
#include "console/step_journal.h"

namespace league {

void PackRandomFile(const console::Files& files, console::RandomFile& file, const KeyIndex& index,
                    int count, const PackedFile& packing, const PackSteps& steps) {
  // A packed copy an earlier version's interrupted run left behind goes.
  if (files.Exists(packing.packedName)) files.Delete(packing.packedName);
  // Every record read once, all in one read; the copy goes in index order.
  const std::size_t length = std::size_t(packing.recordLength);
  std::string all;
  file.ReadRecords(1, count, all);
  auto recordBytes = [&](int number) {
    return std::string_view(all).substr(std::size_t(number - 1) * length, length);
  };
  // Index order jumps about the file: a record a few ahead is asked of the
  // memory while this one is worked on, so that no step waits for it.
  constexpr int kAhead = 16;
  auto fetchAhead = [&](int number) {
    if (number < 1 || std::size_t(number) * length > all.size()) return;
    const char* record = all.data() + std::size_t(number - 1) * length;
    for (std::size_t at = 0; at < length; at += 64) __builtin_prefetch(record + at);
  };
  // The records kept, by number: the packed copy is written from the bytes
  // read, a piece at a time, never held a second time whole.
  std::vector<int> keptNumbers;
  keptNumbers.reserve(std::size_t(count));
  std::string archived;
  int kept = 0, removed = 0;
  for (int position = 1; position <= count; ++position) {
    if (position + kAhead <= count) fetchAhead(index.RecordAt(position + kAhead));
    steps.checking(position);
    // The entry's own record, even should two entries share a key.
    const int number = index.RecordAt(position);
    const std::string_view bytes = recordBytes(number);
    if (steps.removes(number, bytes)) {
      archived += console::SeqLine(steps.archive(bytes, ++removed));
    } else {
      keptNumbers.push_back(number);  // the record's bytes as they are
      ++kept;
    }
  }
  steps.copied(kept, count > 0 ? recordBytes(index.RecordAt(count)) : std::string_view());

  // The packed file and the archive's new lines at its end, as one step: a
  // record never both archived and still in the file, nor a torn line.
  // Never another's file grown through a link: the step refuses one.
  console::FileStep step(files, std::string("Packing ") + packing.fileName);
  step.Replace(packing.fileName, [&](const console::ByteSink& write) {
    constexpr std::size_t kPiece = 256 * 1024;
    std::string piece;
    piece.reserve(kPiece + length);
    for (std::size_t i = 0; i < keptNumbers.size(); ++i) {
      if (i + kAhead < keptNumbers.size()) fetchAhead(keptNumbers[i + kAhead]);
      piece += recordBytes(keptNumbers[i]);
      if (piece.size() < kPiece) continue;
      write(piece);
      piece.clear();
    }
    if (!piece.empty()) write(piece);
  });
  step.Append(packing.archiveName, std::move(archived));
  step.Done();
  file.Close();
  if (files.Exists(packing.oldName)) files.Delete(packing.oldName);
}

}  // namespace league
