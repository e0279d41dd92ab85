#pragma once
// The league as spreadsheets read it: each list a header and rows of texts
// in UTF-8, laid out from the league's own rows, ready for a CSV file.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/csv.h"
#include "console/files.h"
#include "league/league_contents.h"
#include "league/score_date.h"

namespace sheets {

struct Sheet {
  console::CsvRow header;
  std::vector<console::CsvRow> rows;
};

enum class SheetKind { Golfers, Scores, Teams, Standings, Courses };
// "golfers", "scores", "teams", "standings", "courses".
std::optional<SheetKind> SheetNamed(std::string_view name);
std::string_view SheetName(SheetKind kind);
inline constexpr std::string_view kSheetNames = "golfers|scores|teams|standings|courses";

struct SheetOptions {
  league::CalendarDate today;  // the day a score's one-digit year is read against
  bool contactDetails = true;  // the golfers' street, city and phone
};

// Where a sheet goes as it is laid out, its header first, then row by row
// (a row's fields are valid for that call only).
class SheetSink {
 public:
  virtual ~SheetSink() = default;
  virtual void Header(const console::CsvRow& header) = 0;
  virtual void Row(std::span<const std::string_view> row) = 0;
  void Row(const console::CsvRow& row);
};

void LayOutSheet(SheetKind kind, const league::LeagueContents& league, const SheetOptions& options, SheetSink& sink);

// The sheet kept whole.
Sheet SheetOf(SheetKind kind, const league::LeagueContents& league, const SheetOptions& options);

// The sheet as the text of a CSV file, handed to write piece by piece as it
// is laid out; gives how many rows it has below its header.
long WriteCsvSheet(SheetKind kind, const league::LeagueContents& league, const SheetOptions& options,
                   console::CsvStyle style, const console::ByteSink& write);

}  // namespace sheets
