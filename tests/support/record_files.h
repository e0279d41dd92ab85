#pragma once
// A league folder's random files laid down from records, and read back.
#include <string>
#include <string_view>
#include <vector>

#include "console/scripted.h"

namespace support {

template <class Record>
std::string RecordBytes(const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& record : records) bytes += record.Encode();
  return bytes;
}

template <class Record>
void WriteRecords(const console::ScriptedConsole& sc, std::string_view name,
                  const std::vector<Record>& records) {
  sc.WriteFile(name, RecordBytes(records));
}

// Every whole record of the file; a torn last one is left out.
template <class Record>
std::vector<Record> ReadRecords(const console::ScriptedConsole& sc, std::string_view name, int length) {
  const std::string bytes = sc.ReadFile(name);
  std::vector<Record> records;
  for (std::size_t at = 0; at + std::size_t(length) <= bytes.size(); at += std::size_t(length))
    records.push_back(Record::Decode(bytes.substr(at, std::size_t(length))));
  return records;
}

}  // namespace support
