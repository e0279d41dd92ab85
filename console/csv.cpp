#include "console/csv.h"

#include <algorithm>

namespace console {

namespace {

// The header line's most used separator; the comma when it has none.
char SeparatorOf(std::string_view text) {
  const std::string_view header = text.substr(0, text.find_first_of("\r\n"));
  char best = ',';
  long bestCount = 0;
  for (char candidate : {',', ';', '\t'}) {
    const long count = std::count(header.begin(), header.end(), candidate);
    if (count > bestCount) best = candidate, bestCount = count;
  }
  return best;
}

bool IsBlank(const CsvRow& fields) { return fields.size() == 1 && fields[0].empty(); }

}  // namespace

void AppendCsvField(std::string_view text, char separator, std::string& out) {
  const bool quoted = std::any_of(text.begin(), text.end(),
                                  [&](char c) { return c == '"' || c == '\r' || c == '\n' || c == separator; });
  if (!quoted) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvField(std::string_view text, char separator) {
  std::string field;
  AppendCsvField(text, separator, field);
  return field;
}

void AppendCsvLine(const CsvRow& fields, char separator, std::string& out) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    AppendCsvField(fields[i], separator, out);
  }
  out += "\r\n";
}

std::string CsvText(const CsvRow& header, const std::vector<CsvRow>& rows, CsvStyle style) {
  std::string out(style.byteOrderMark ? kByteOrderMark : "");
  AppendCsvLine(header, style.separator, out);
  for (const CsvRow& row : rows) AppendCsvLine(row, style.separator, out);
  return out;
}

char ReadCsv(std::string_view text, const std::function<void(const CsvRecord&)>& reader) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const char separator = SeparatorOf(text);
  CsvRecord record{1, {std::string()}};
  std::size_t used = 1;  // fields of record in use; the rest keep their room for the next
  int line = 1;
  bool quoted = false;
  const auto endRecord = [&] {
    record.fields.resize(used);
    if (!IsBlank(record.fields)) reader(record);
    record.line = line;
    for (std::string& field : record.fields) field.clear();
    used = 1;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        record.fields[used - 1] += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        record.fields[used - 1] += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      if (++used > record.fields.size()) record.fields.emplace_back();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRecord();
    } else {
      // The run of plain characters up to the next that means something, at once.
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != separator && text[end] != '"' && text[end] != '\r' && text[end] != '\n') ++end;
      record.fields[used - 1].append(text.substr(i, end - i));
      i = end - 1;
    }
  }
  endRecord();
  return separator;
}

CsvFile ParseCsv(std::string_view text) {
  CsvFile file;
  file.separator = ReadCsv(text, [&](const CsvRecord& record) { file.records.push_back(record); });
  return file;
}

}  // namespace console
