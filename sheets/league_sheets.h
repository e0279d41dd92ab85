#pragma once
// The league as spreadsheets read it: each list a header and rows of texts
// in UTF-8, laid out from the league's own rows, ready for a CSV file.
#include <optional>
#include <string_view>
#include <vector>

#include "console/csv.h"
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

Sheet SheetOf(SheetKind kind, const league::LeagueContents& league, const SheetOptions& options);

}  // namespace sheets
