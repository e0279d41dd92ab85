// caddora history KEYNAME: a golfer's handicap index over time, as a table
// with what the caps and exceptional scores did in words, and a small chart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "caddora/command.h"
#include "console/files.h"
#include "console/text.h"
#include "league/handicap_history.h"
#include "league/handicap_method.h"
#include "league/history_rows.h"

namespace caddora {

namespace {

constexpr int kChartWidth = 50;

// One bar a row, from the lowest whole figure below the lowest index.
void PrintChart(std::ostream& out, const std::vector<league::IndexHistoryRow>& rows) {
  std::vector<float> indexes;
  for (const auto& row : rows)
    if (row.index) indexes.push_back(*row.index);
  if (indexes.empty()) return;
  const double low = std::floor(double(*std::min_element(indexes.begin(), indexes.end())));
  const double high = std::max(std::ceil(double(*std::max_element(indexes.begin(), indexes.end()))), low + 1);
  // The ends of the scale written as the latest index is: a plus figure
  // under the World Handicap System with its plus sign.
  const league::HandicapMethod* method = league::HandicapMethodNamed(rows.back().method);
  auto end = [&](double figure) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", figure);
    return method ? method->FigureText(text) : std::string(text);
  };
  char scale[96];
  std::snprintf(scale, sizeof scale, "%-18s%-*s%s\n", "", kChartWidth, end(low).c_str(), end(high).c_str());
  out << "\n" << scale;
  for (const auto& row : rows) {
    char line[160];
    const int bar = row.index ? int(std::lround((*row.index - low) / (high - low) * kChartWidth)) : 0;
    std::snprintf(line, sizeof line, "%s %5s |%s\n", league::IsoDate(row.date).c_str(), row.indexText.c_str(),
                  std::string(std::size_t(bar), '#').c_str());
    out << line;
  }
}

}  // namespace

int RunHistory(Context& context) {
  if (context.args.size() != 1) return UsageError(context, "history takes one KeyName");
  const console::Files files(context.league, context.system);
  if (!files.Exists(league::kHistoryFileName))
    return Fail(context, "the league has no handicap history yet: it starts with the next change under the World "
                         "Handicap System");
  const league::HandicapHistory history = league::HandicapHistory::Read(files);
  const league::GolferHistory* golfer = history.Find(context.args[0]);
  if (!golfer || golfer->indexes.empty()) return Fail(context, "no handicap history for '" + context.args[0] + "'");

  const std::vector<league::IndexHistoryRow> rows = league::IndexHistoryRows(*golfer);
  context.out << "Handicap history of " << golfer->indexes.back().key << "\n\n"
              << "Date        Index Scores Method   Why\n";
  for (const league::IndexHistoryRow& row : rows) {
    char line[128];
    std::snprintf(line, sizeof line, "%s %5s %6d %-8s %s\n", league::IsoDate(row.date).c_str(),
                  row.indexText.c_str(), row.scores, row.method.c_str(), row.reason.c_str());
    context.out << line;
    for (const std::string& note : row.notes) context.out << "                               " << note << "\n";
  }
  PrintChart(context.out, rows);
  return 0;
}

}  // namespace caddora
