#include "console/csv.h"

#include <algorithm>

namespace console {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

std::string CsvField(std::string_view text, char separator) {
  if (text.find_first_of(std::string{'"', '\r', '\n', separator}) == std::string_view::npos)
    return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field += '"';
}

void AppendCsvLine(const CsvRow& fields, char separator, std::string& out) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    out += CsvField(fields[i], separator);
  }
  out += "\r\n";
}

std::string CsvText(const CsvRow& header, const std::vector<CsvRow>& rows, CsvStyle style) {
  std::string out = style.byteOrderMark ? std::string(kByteOrderMark) : std::string();
  AppendCsvLine(header, style.separator, out);
  for (const CsvRow& row : rows) AppendCsvLine(row, style.separator, out);
  return out;
}

CsvFile ParseCsv(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  CsvFile file;
  file.separator = SeparatorOf(text);
  CsvRecord record{1, {std::string()}};
  int line = 1;
  bool quoted = false;
  const auto endRecord = [&] {
    if (!IsBlank(record.fields)) file.records.push_back(std::move(record));
    record = CsvRecord{line, {std::string()}};
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = record.fields.back();
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == file.separator) {
      record.fields.emplace_back();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRecord();
    } else {
      field += c;
    }
  }
  endRecord();
  return file;
}

}  // namespace console
