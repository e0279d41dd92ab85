// CSV files as a spreadsheet might save them: any bytes read as records
// without harm and planned as an import into a small league; read in runs
// cut apart, as the same records with the same lines; any fields written as
// a CSV file read back as the same fields.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/csv.h"
#include "league/golfer_record.h"
#include "sheets/golfer_import.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  static const league::LeagueContents league = [] {
    league::LeagueContents contents;
    league::GolferRecord golfer;
    golfer.KeyName = "SMITH";
    golfer.LastName = "Smith";
    golfer.TeeType = "W";
    contents.Golfers = {golfer};
    contents.Home = league::CourseRatings{"Home", {"72.4", "70.1", "71.8"}, {"131", "124", "127"}, {"72", "72", "72"}};
    return contents;
  }();
  for (const auto kind : {sheets::ImportKind::Golfers, sheets::ImportKind::Scores}) {
    const sheets::ImportPlan plan = sheets::PlanImport(kind, text, league, {{2026, 12, 25}, true});
    FUZZ_CHECK(plan.golfers.size() == plan.changed.size());
    FUZZ_CHECK(plan.golfers.size() >= league.Golfers.size());
    const std::string file = sheets::ImportedGolferFile(league.Golfers[0].Encode(), plan);
    FUZZ_CHECK(file.size() == plan.golfers.size() * league::kGolferRecordLength);
  }

  // Cut into runs, the file reads as the same records on the same lines.
  const console::CsvFile whole = console::ParseCsv(text);
  for (const std::size_t runs : {1, 2, 3, 7}) {
    const std::optional<console::CsvRuns> cut = console::CutCsv(text, runs);
    if (!cut) continue;
    FUZZ_CHECK(cut->separator == whole.separator);
    std::vector<console::CsvRecord> records;
    const auto keep = [&](const console::CsvFields& record) {
      records.push_back({record.line, console::CsvRow(record.fields.begin(), record.fields.end())});
    };
    if (!console::ReadCsvRun({cut->header, 1}, cut->separator, keep)) continue;
    FUZZ_CHECK(records.size() == 1);
    bool apart = true;
    for (const console::CsvRun& run : cut->runs) apart = apart && console::ReadCsvRun(run, cut->separator, keep);
    if (!apart) continue;
    FUZZ_CHECK(records.size() == whole.records.size());
    for (std::size_t r = 0; r < records.size(); ++r)
      FUZZ_CHECK(records[r].line == whole.records[r].line && records[r].fields == whole.records[r].fields);
  }

  // The bytes cut into fields at every 0x01 and rows at every 0x02, written and read back.
  console::CsvRow header{"a", "b"};  // two columns, so the header shows the separator
  std::vector<console::CsvRow> rows{{std::string()}};
  for (char c : text) {
    if (c == '\x02') rows.push_back({std::string()});
    else if (c == '\x01') rows.back().emplace_back();
    else rows.back().back() += c;
  }
  for (const char separator : {',', ';', '\t'}) {
    const console::CsvFile back = console::ParseCsv(console::CsvText(header, rows, {separator, true}));
    std::size_t r = 1;
    for (const console::CsvRow& row : rows) {
      if (row.size() == 1 && row[0].empty()) continue;  // a blank line is no record
      FUZZ_CHECK(r < back.records.size() && back.records[r].fields == row);
      ++r;
    }
  }
  return 0;
}
