#pragma once
// CSV files as spreadsheets write and read them: a header row, fields
// separated by one character, CRLF line ends, a field quoted when it holds
// the separator, a quote or a line end, its quotes doubled (RFC 4180).
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

using CsvRow = std::vector<std::string>;

// What a spreadsheet on Windows needs at the start to read a file as UTF-8.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct CsvStyle {
  char separator = ',';
  bool byteOrderMark = false;  // for spreadsheets that take UTF-8 only with it
};

// The one way a text becomes a field of a CSV line.
std::string CsvField(std::string_view text, char separator = ',');
void AppendCsvField(std::string_view text, char separator, std::string& out);

// One line of fields, CRLF included, added to out.
void AppendCsvLine(const CsvRow& fields, char separator, std::string& out);
void AppendCsvLine(std::span<const std::string_view> fields, char separator, std::string& out);

// A whole file: the header, then the rows.
std::string CsvText(const CsvRow& header, const std::vector<CsvRow>& rows, CsvStyle style = {});

// A file read back. Each record keeps the line of the file it starts on
// (the header is line 1), so a refusal can name it.
struct CsvRecord {
  int line = 0;
  CsvRow fields;
};

struct CsvFile {
  char separator = ',';
  std::vector<CsvRecord> records;  // the header first; blank lines left out
};

// A record as it is read: its fields valid for the reader's call only.
struct CsvFields {
  int line = 0;
  std::span<const std::string_view> fields;
};

// Reads a CSV file with or without a UTF-8 byte-order mark, separated by the
// comma, semicolon or tab its header line uses most. A quote left open at
// the end closes there. Each record goes to the reader as it is read;
// gives the separator.
char ReadCsv(std::string_view text, const std::function<void(const CsvFields&)>& reader);
// The whole file at once.
CsvFile ParseCsv(std::string_view text);

// How many '\n' a text holds, soon: a long file's lines are counted before it is read.
std::size_t CountLineEnds(std::string_view text);

// A file cut apart for readers that read its records on several threads:
// its header line, then runs of whole lines, each with the line it starts
// on. Nothing when the first line is not a header of its own (empty, or
// holding a quote that may run on past its end), or when a run cannot be
// read by itself (see ReadCsvRun): such a file is read from its start.
struct CsvRun {
  std::string_view text;
  int firstLine = 0;
  std::size_t lineEnds = 0;  // the '\n' it holds, for a run CutCsv cut
  bool plain = false;        // known to be readable by itself (CutCsv's runs are)
};
struct CsvRuns {
  char separator = ',';
  std::string_view header;
  std::vector<CsvRun> runs;
};
std::optional<CsvRuns> CutCsv(std::string_view text, std::size_t runs);
// Reads the records of a header or a run as ReadCsv would read them there;
// false, and nothing read, when they cannot be told apart without reading
// from the start of the file: a quote in the run (it may hold a line end),
// a line end that is a lone CR.
bool ReadCsvRun(const CsvRun& run, char separator, const std::function<void(const CsvFields&)>& reader);

}  // namespace console
