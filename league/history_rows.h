#pragma once
// A golfer's index history as rows, oldest first, for a table or a chart:
// each index with its date, and in words what a cap or an exceptional score
// did to it ("soft cap: 16.9 held to 15.4 (low 11.8)").
#include <optional>
#include <string>
#include <vector>

#include "league/handicap_history.h"

namespace league {

struct IndexHistoryRow {
  CalendarDate date;
  std::optional<float> index;  // none while the golfer has no index yet
  std::string indexText;       // "13.2", "NH"; a plus index under WHS "+2.3"
  int scores = 0;
  std::string method;          // "classic", "whs"
  std::string reason;          // why it was worked out: "score added", ...
  std::optional<int> lowTenths;  // the low index the caps were held to
  std::vector<std::string> notes;  // the caps and reductions in words
};

std::vector<IndexHistoryRow> IndexHistoryRows(const GolferHistory& history);

// An index in tenths as written in the notes: "11.8", "+0.4" for a plus index.
std::string TenthsNote(int tenths);

}  // namespace league
