#include "league/packing.h"

namespace league {

void PackRandomFile(const console::Files& files, console::RandomFile& file, const KeyIndex& index,
                    int count, const PackedFile& packing, const PackSteps& steps) {
  // A packed copy left by an interrupted run must not lend it its records.
  if (files.Exists(packing.packedName)) files.Delete(packing.packedName);
  console::PartialFile partial(files, packing.packedName);
  console::RandomFile packed =
      files.OpenRandom(packing.packedName, packing.recordLength, console::RandomFile::Sync::OnClose);
  console::RecordAppender copy(packed);
  console::SeqWriter archive = files.OpenAppend(packing.archiveName);
  // Every record read once, all in one read; the copy goes in index order.
  const std::size_t length = std::size_t(packing.recordLength);
  std::string all;
  file.ReadRecords(1, count, all);
  auto recordBytes = [&](int number) {
    return std::string_view(all).substr(std::size_t(number - 1) * length, length);
  };
  int kept = 0, removed = 0;
  for (int position = 1; position <= count; ++position) {
    steps.checking(position);
    // The entry's own record, even should two entries share a key.
    const int number = index.RecordAt(position);
    const std::string_view bytes = recordBytes(number);
    if (steps.removes(number, bytes)) {
      steps.archive(archive, bytes, ++removed);
    } else {
      copy.Append(bytes);  // the record's bytes as they are
      ++kept;
    }
  }
  copy.Flush();
  steps.copied(kept, count > 0 ? recordBytes(index.RecordAt(count)) : std::string_view());

  // The packed copy is on disk, and the archive lines too, before it takes
  // the file's name.
  packed.Close();
  archive.Close();
  file.Close();
  files.Rename(packing.packedName, packing.fileName);
  partial.Keep();
  if (files.Exists(packing.oldName)) files.Delete(packing.oldName);
}

}  // namespace league
