/*
 * Turns a golfer's history into display rows, one per index event in stored order, with notes on
 * what moved the index. Amounts in whole tenths share one pair of formatters, while the index is
 * formatted by its own method when that is found. Flags kept across the whole pass stop an
 * exceptional score from being told twice.
 */
#include "league/history_rows.h"

#include <algorithm>

#include "console/text.h"
#include "league/handicap_method.h"
#include "league/world_handicap.h"

namespace league {

namespace {

// Needs zero or more: -5 would come out as "0.-5".
std::string Unsigned(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

std::string ReductionNote(const ScoreEvent& score) {
  std::string note = "exceptional score of " + IsoDate(score.date) + ": -" + Unsigned(score.reductionTenths) +
                     " (differential " + TenthsNote(score.differentialTenths);
  if (score.indexThenTenths)
    note += ", " + Unsigned(*score.indexThenTenths - score.differentialTenths) + " below " +
            TenthsNote(*score.indexThenTenths);
  return note + ")";
}

std::string IndexShown(const IndexEvent& event, bool hasIndex) {
  if (!hasIndex) return kNoHandicapText;
  const HandicapMethod* method = HandicapMethodNamed(event.method);
  return console::Trim(method ? method->IndexText(event.index, "##.#") : IndexText(event.index, "##.#"));
}

}  // namespace

// Below zero is a plus handicap, so -12 reads "+1.2".
std::string TenthsNote(int tenths) { return tenths < 0 ? "+" + Unsigned(-tenths) : Unsigned(tenths); }

std::vector<IndexHistoryRow> IndexHistoryRows(const GolferHistory& history) {
  std::vector<IndexHistoryRow> rows;
  std::vector<bool> told(history.scores.size(), false);
  for (const IndexEvent& event : history.indexes) {
    const HandicapMethod* method = HandicapMethodNamed(event.method);
    // When no method is found by that name, the stored index still counts as one.
    const bool hasIndex = method ? method->HasIndex(event.scores) : true;
    IndexHistoryRow row{event.date, hasIndex ? std::optional(event.index) : std::nullopt, IndexShown(event, hasIndex),
                        event.scores, event.method, event.reason, event.lowTenths, {}};
    // An exceptional score is told on the first index after it.
    for (std::size_t i = 0; i < history.scores.size(); ++i) {
      const ScoreEvent& score = history.scores[i];
      // An index of the same day counts; a later score waits for a later event, and without one
      // gets no note.
      if (told[i] || score.reductionTenths == 0 || event.date < score.date) continue;
      told[i] = true;
      row.notes.push_back(ReductionNote(score));
    }
    if (event.reducedTenths > 0)
      row.notes.push_back("reductions: " + Unsigned(event.reducedTenths) + " off");
    // Computed 150, index 140 and low 100 read "15.0 held to 14.0 (low 10.0)".
    if (event.cap != whs::Cap::None && event.computedTenths && event.lowTenths)
      row.notes.push_back(std::string(whs::CapName(event.cap)) + " cap: " + TenthsNote(*event.computedTenths) +
                          " held to " + TenthsNote(whs::Tenths(event.index)) + " (low " +
                          TenthsNote(*event.lowTenths) + ")");
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace league
