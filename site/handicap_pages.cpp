// The handicap order, in flights when the league has them, and one page a
// golfer with the scores its index is worked out from.
#include "console/numbers.h"
#include "console/text.h"
#include "league/flights.h"
#include "league/handicap_order.h"
#include "league/score_rows.h"
#include "site/pages.h"

namespace site {

namespace {

// The number is laid out to a fixed-width picture for columns of print; Trim takes off the padding
// a web page has no use for.
std::string Handicap(const league::GolferRow& row, std::optional<int> handicap) {
  return console::Trim(league::CourseHandicapText(row, handicap, "###"));
}

std::string Index(const league::GolferRow& row) { return console::Trim(league::IndexText(row, "###.#")); }

std::string Tenths(double value) { return console::Trim(console::FormatUsing("####.#", value)); }

std::string AwayName(const SiteData& data) {
  return data.league.Away ? Shown(data.league.Away->Ratings.Name) : std::string();
}

// Builds one table for a list of golfers, used for a flight as well as for the whole order. The
// places shown are the Position values of the rows passed in, not a count made here.
Table OrderTable(const SiteData& data, std::string caption, const std::vector<league::HandicapRow>& golfers) {
  Table table{std::move(caption), {"Place", "Golfer", "Index", "Blue", "White", "Red"},
              {true, false, true, true, true, true}, {}};
  const bool away = data.league.Away.has_value();
  // The heading and its number flag are added together, since the two lists run in parallel; the
  // matching cell is added under the same condition for each golfer below.
  if (away) table.columns.push_back("Away: " + AwayName(data)), table.numberColumns.push_back(true);
  for (const league::HandicapRow& golfer : golfers) {
    // RecordNumber counts from 1, which RowOfRecord takes as it is, while pageOfRecord needs one
    // less.
    const league::GolferRow& row = data.RowOfRecord(golfer.RecordNumber);
    TableRow line{{{std::to_string(golfer.Position), "", true},
                   {data.NameOf(row.Golfer), data.pageOfRecord[std::size_t(golfer.RecordNumber - 1)], false},
                   {Index(row), "", true}},
                  false};
    // Adds a cell for each entry of TeeCourseHandicaps, so their number and order must match the
    // Blue, White and Red headings.
    for (const std::optional<int>& handicap : row.TeeCourseHandicaps) line.cells.push_back({Handicap(row, handicap), "", true});
    if (away) line.cells.push_back({Handicap(row, row.AwayCourseHandicap), "", true});
    table.rows.push_back(std::move(line));
  }
  return table;
}

// The course a score was played on, found by its ratings among the league's
// courses; empty when none has them.
std::string CourseOf(const SiteData& data, const league::ScoreSlot& score) {
  // Rating and slope must both be equal, and the first match wins: two tees with the same pair of
  // values are both shown as the earlier one.
  for (const league::CourseTeeRow& tee : data.courseTees)
    if (tee.Values.Rating == score.Rating && tee.Values.Slope == score.Slope)
      return Shown(tee.CourseName) + " (" + console::Trim(league::TeeWord(tee.Tee)) + ")";
  return "";
}

// How the method gives this golfer's index, in one sentence with the numbers.
std::string IndexSentence(const SiteData& data, const league::GolferRow& row,
                          const std::vector<league::ScoreRow>& scores) {
  // The method must be set by the time a page is made; it is used here without a test.
  const league::HandicapMethod& method = *data.league.Method;
  const std::string name(method.Title());
  std::string counted;
  int count = 0;
  // Collects the differentials that count, in the order of the rows: 10.1 and 12.3 give a count of
  // 2 and the text "10.1, 12.3".
  for (const league::ScoreRow& score : scores)
    if (score.Counts) ++count, counted += (counted.empty() ? "" : ", ") + Tenths(score.Differential);
  const std::string posted = std::to_string(scores.size()) + (scores.size() == 1 ? " score" : " scores");
  // Two cases have no differentials to list: a golfer without an index, and one whose index stands
  // although none of the scores counts toward it. Each gets its own sentence below.
  if (!row.Index || count == 0) {
    // Looks for the smallest number of scores at which the method both gives an index and counts
    // at least one differential. A method that first does so at 3 stops the loop there, and the
    // sentence says "from 3 scores." The search ends at kScoreSlots even when no number fits.
    int fewest = 1;
    while (fewest < league::kScoreSlots && !(method.HasIndex(fewest) && method.CountedDifferentials(fewest) > 0)) ++fewest;
    const std::string from = std::to_string(fewest) + " scores.";
    if (!row.Index) return "With " + posted + " there is no index yet: the league's method, " + name + ", gives one from " + from;
    return "With " + posted + " the league's method, " + name + ", counts none yet: the index is " + Index(row) +
           " until " + from;
  }
  // With 20 scores of which 8 count, this reads "the lowest 8 of the last 20 differentials",
  // followed by those 8 values.
  return "By the league's method, " + name + ", the index " + Index(row) + " is worked out from the lowest " +
         std::to_string(count) + " of the last " + std::to_string(scores.size()) + " differentials: " + counted + ".";
}

}  // namespace

std::string HandicapsPage(const SiteData& data) {
  Html html;
  BeginPage(html, data, "Handicaps", "");
  const std::vector<league::HandicapRow> order = league::HandicapOrder(data.league.Golfers, *data.league.Method);
  html.Open("p");
  html.Text("Lowest index first; course handicaps at " +
            (data.league.Home ? Shown(data.league.Home->Name) : std::string("the home course")) + " on each tee" +
            (data.league.Away ? " and at " + AwayName(data) + " on the golfer's own tee." : "."));
  html.Close("p");
  html.Line();
  const int flights = data.input.options.flights;
  // A flight count outside the range, such as the 0 that means no flights, falls to the plain
  // order below.
  if (flights >= league::kFewestFlights && flights <= league::kMostFlights) {
    for (const league::Flight& flight : league::Flights(order, flights))
      WriteTable(html, OrderTable(data, std::string("Flight ") + flight.Letter, flight.Golfers));
  } else {
    // Cutting the order at this count relies on HandicapOrder placing the golfers with an index
    // first. Of 20 golfers with 17 indexes, the first 17 rows go into this table and the last 3
    // into the next.
    const int withIndex = league::GolfersWithIndex(order);
    WriteTable(html, OrderTable(data, "Handicap order",
                                std::vector<league::HandicapRow>(order.begin(), order.begin() + withIndex)));
    // Left out when everyone has an index, so that no empty table appears.
    if (std::size_t(withIndex) < order.size())
      WriteTable(html, OrderTable(data, "No index yet",
                                  std::vector<league::HandicapRow>(order.begin() + withIndex, order.end())));
  }
  EndPage(html);
  return html.Take();
}

// Puts one golfer's page together from top to bottom: the facts as a list of terms, the sentence
// on the index, the table of scores and, where there is one, the index history. The sentence and
// the table share one set of score rows, so the differentials named in the one are those marked in
// the other.
std::string GolferPage(const SiteData& data, const league::GolferRow& row) {
  Html html;
  BeginPage(html, data, data.NameOf(row.Golfer), "../");
  const std::vector<league::ScoreRow> scores = league::ScoreRows(row.Golfer, *data.league.Method);
  html.Open("dl");
  const auto item = [&html](std::string_view term, std::string_view value) {
    html.Element("dt", term);
    html.Element("dd", value);
  };
  item("Index", Index(row));
  // Without a home tee the tee and both course handicaps are left out, not shown as blanks.
  if (row.HomeTee) {
    item("Tee", console::Trim(league::TeeWord(row.HomeTee)));
    if (data.league.Home) item("Course handicap at " + Shown(data.league.Home->Name), Handicap(row, row.HomeCourseHandicap));
    if (data.league.Away) item("Course handicap at " + AwayName(data), Handicap(row, row.AwayCourseHandicap));
  }
  // Address and phone reach the page only with the contacts option on, and blank fields are
  // skipped. The two address lines become separate entries under the same term.
  if (data.input.options.contacts) {
    for (const std::string* field : {&row.Golfer.StreetAddress, &row.Golfer.CityStateZip})
      if (!console::Trim(*field).empty()) item("Address", Shown(*field));
    if (!console::Trim(row.Golfer.Phone).empty()) item("Phone", Shown(row.Golfer.Phone));
  }
  html.Close("dl");
  html.Line();
  html.Element("p", IndexSentence(data, row, scores));
  html.Line();
  html.Element("p", "Newest first; the scores marked count toward the index.");
  html.Line();
  Table table{"The last " + std::to_string(scores.size()) + " scores",
              {"#", "Date", "Course", "Score", "Rating", "Slope", "Differential", "Counts"},
              {true, false, false, true, true, true, true, false}, {}};
  for (const league::ScoreRow& score : scores) {
    // Dates are worked out against the day of the data, not today's, so rebuilding from unchanged
    // files gives the same page. A date that cannot be worked out leaves its cell empty.
    const auto date = league::ScoreDateAsOf(score.Score.ScoreDate, data.input.dataDay);
    // The cells must follow the eight headings above in order. The flag that closes the row marks
    // it as counting, which is what the sentence over the table refers to.
    table.rows.push_back({{{std::to_string(score.Slot), "", true},
                           {date ? league::IsoDate(*date) : "", "", false},
                           {CourseOf(data, score.Score), "", false, true},
                           {std::to_string(score.Score.Score), "", true},
                           {console::Trim(console::NumberToText(score.Score.Rating)), "", true},
                           {console::Trim(console::NumberToText(score.Score.Slope)), "", true},
                           {Tenths(score.Differential), "", true},
                           {score.Counts ? "counts" : "", "", false}},
                          score.Counts});
  }
  WriteTable(html, table);
  // History is optional twice over: the league may have no history file, and this golfer may have
  // no entry under the trimmed key name. In both cases the page ends after the scores.
  if (data.input.history)
    if (const league::GolferHistory* history = data.input.history->Find(console::Trim(row.Golfer.KeyName)))
      WriteIndexHistory(html, league::IndexHistoryRows(*history));
  EndPage(html);
  return html.Take();
}

}  // namespace site
