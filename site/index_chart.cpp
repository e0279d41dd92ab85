// A golfer's index history on the golfer's page: an inline chart of the
// index over the dates, the caps' band shaded where the league's method has
// a low index, and the same figures in a table a screen reader can read.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "league/handicap_method.h"
#include "league/index_safeguards.h"
#include "league/score_date.h"
#include "site/pages.h"

namespace site {

namespace {

// The drawing's own units; it is drawn as wide as the page, in the page's
// own colour, so the stylesheet stays as it is.
constexpr double kWidth = 320, kHeight = 180;
constexpr double kLeft = 36, kRight = 10, kTop = 10, kBottom = 26;

std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// A scale figure as the method writes an index: a plus index with its sign.
std::string ScaleText(double tenths, bool whs) {
  const int t = int(std::lround(tenths));
  if (whs && t < 0) return "+" + Figure(-t / 10.0);
  return Figure(t / 10.0);
}

void WriteChart(Html& html, const std::vector<league::IndexHistoryRow>& written) {
  // Drawn by date: an index written later may have taken effect earlier.
  std::vector<league::IndexHistoryRow> rows(written);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
  struct Point {
    long day;
    int tenths;
  };
  std::vector<Point> points;
  for (const league::IndexHistoryRow& row : rows)
    if (row.index) points.push_back({league::DayNumber(row.date), int(std::lround(*row.index * 10))});
  if (points.empty()) return;
  // The scale holds every index and every band, whole figures at its ends.
  int low = points.front().tenths, high = low;
  for (const Point& point : points) low = std::min(low, point.tenths), high = std::max(high, point.tenths);
  for (const league::IndexHistoryRow& row : rows)
    if (row.lowTenths) low = std::min(low, *row.lowTenths), high = std::max(high, *row.lowTenths + league::whs::kHardCapTenths);
  const double bottom = std::floor(low / 10.0) * 10, top = std::max(std::ceil(high / 10.0) * 10, bottom + 10);
  const long first = league::DayNumber(rows.front().date), last = league::DayNumber(rows.back().date);
  const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
  const auto x = [&](long day) {
    return last == first ? kLeft + plotWidth / 2 : kLeft + plotWidth * double(day - first) / double(last - first);
  };
  const auto y = [&](double tenths) { return kTop + plotHeight * (top - tenths) / (top - bottom); };
  const bool whs = rows.back().method == league::WorldHandicapMethod().Name();

  const std::string box = "0 0 " + Figure(kWidth) + " " + Figure(kHeight);
  const std::string label = "Index from " + rows.front().indexText + " on " + league::IsoDate(rows.front().date) +
                            " to " + rows.back().indexText + " on " + league::IsoDate(rows.back().date) +
                            "; the figures are in the table below.";
  html.Open("figure", {{"style", "margin: 0 0 1.25rem; max-width: 40rem"}});
  html.Open("svg", {{"viewBox", box}, {"role", "img"}, {"aria-label", label}, {"width", "100%"},
                    {"style", "font-size: 10px; fill: currentColor"}});
  html.Element("title", label);
  html.Line();
  // The band from each low index to the next index's date.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].lowTenths) continue;
    const long from = league::DayNumber(rows[i].date), to = i + 1 < rows.size() ? league::DayNumber(rows[i + 1].date) : from;
    const double left = from == to ? x(from) - 3 : x(from), width = from == to ? 6 : x(to) - x(from);
    const double upper = y(*rows[i].lowTenths + league::whs::kHardCapTenths), lower = y(*rows[i].lowTenths + league::whs::kSoftCapFromTenths);
    html.Open("rect", {{"fill-opacity", "0.18"}, {"x", Figure(left)}, {"y", Figure(upper)}, {"width", Figure(width)},
                       {"height", Figure(lower - upper)}});
    html.Close("rect");
    html.Line();
  }
  // The scale: its ends and the first and last dates.
  const std::string axisLeft = Figure(kLeft), axisRight = Figure(kWidth - kRight), axisTop = Figure(kTop),
                    axisBottom = Figure(kTop + plotHeight);
  html.Open("path", {{"fill", "none"}, {"stroke", "currentColor"}, {"stroke-opacity", "0.5"}, {"d", "M" + axisLeft + " " + axisTop + "V" + axisBottom + "H" + axisRight}});
  html.Close("path");
  html.Line();
  const std::string labelX = Figure(kLeft - 4);
  html.Element("text", ScaleText(top, whs), {{"x", labelX}, {"y", Figure(y(top) + 4)}, {"text-anchor", "end"}});
  html.Element("text", ScaleText(bottom, whs), {{"x", labelX}, {"y", Figure(y(bottom))}, {"text-anchor", "end"}});
  const std::string datesY = Figure(kHeight - 8);
  html.Element("text", league::IsoDate(rows.front().date), {{"x", axisLeft}, {"y", datesY}});
  if (last != first)
    html.Element("text", league::IsoDate(rows.back().date), {{"x", axisRight}, {"y", datesY}, {"text-anchor", "end"}});
  html.Line();
  std::string line;
  for (const Point& point : points) line += (line.empty() ? "" : " ") + Figure(x(point.day)) + "," + Figure(y(point.tenths));
  html.Open("polyline", {{"fill", "none"}, {"stroke", "currentColor"}, {"stroke-width", "2"}, {"points", line}});
  html.Close("polyline");
  html.Line();
  for (const Point& point : points) {
    html.Open("circle", {{"cx", Figure(x(point.day))}, {"cy", Figure(y(point.tenths))}, {"r", "2.5"}});
    html.Close("circle");
  }
  html.Line();
  html.Close("svg");
  if (std::any_of(rows.begin(), rows.end(), [](const league::IndexHistoryRow& row) { return row.lowTenths.has_value(); }))
    html.Element("figcaption", "Shaded: from 3.0 to 5.0 above the low index, where the soft and hard caps hold an index.");
  html.Close("figure");
  html.Line();
}

}  // namespace

void WriteIndexHistory(Html& html, const std::vector<league::IndexHistoryRow>& rows) {
  if (rows.empty()) return;
  html.Element("h2", "Index history");
  html.Line();
  WriteChart(html, rows);
  Table table{"The index over time", {"Date", "Index", "Scores", "Method", "Why", "Caps and reductions"},
              {false, true, true, false, false, false}, {}};
  for (const league::IndexHistoryRow& row : rows) {
    std::string notes;
    for (const std::string& note : row.notes) notes += (notes.empty() ? "" : "; ") + note;
    table.rows.push_back({{{league::IsoDate(row.date), "", false},
                           {row.indexText, "", true},
                           {std::to_string(row.scores), "", true},
                           {row.method, "", false},
                           {row.reason, "", false},
                           {notes, "", false, true}},
                          !row.notes.empty()});
  }
  WriteTable(html, table);
}

}  // namespace site
