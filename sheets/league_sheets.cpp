#include "sheets/league_sheets.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <future>
#include <thread>

#include "console/cp437.h"
#include "console/numbers.h"
#include "console/text.h"
#include "league/golfer_rows.h"
#include "league/match_figures.h"
#include "league/score_rows.h"
#include "league/standings.h"
#include "league/team_players.h"

namespace sheets {

namespace {

using console::CsvRow;
using league::LeagueContents;

constexpr std::array<std::string_view, 5> kNames = {"golfers", "scores", "teams", "standings", "courses"};
constexpr std::array<league::Tee, 3> kTees = {league::Tee::Blue, league::Tee::White, league::Tee::Red};
constexpr std::array<const char*, 3> kTeeLetters = {"B", "W", "R"};

// A stored text as a spreadsheet shows it: its padding gone, in UTF-8.
std::string Text(std::string_view stored) { return console::Cp437TextToUtf8(console::Trim(stored)); }

std::string Whole(long value) { return std::to_string(value); }

// One decimal, rounded half away from zero as the screens round; written
// at `at`, which has room for 24 bytes; gives the end. A figure no league
// holds (the bytes of a damaged record) is written as the screens show it.
char* WriteTenths(double value, char* at) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
    const std::string shown = console::Trim(console::NumberToText(value));
    return std::copy_n(shown.begin(), std::min<std::size_t>(shown.size(), 24), at);
  }
  const long tenths = std::lround(std::fabs(value) * 10);
  if (value < 0 && tenths != 0) *at++ = '-';
  at = std::to_chars(at, at + 21, tenths / 10).ptr;
  *at++ = '.';
  *at++ = char('0' + tenths % 10);
  return at;
}

std::string Tenths(double value) {
  char text[24];
  return std::string(text, WriteTenths(value, text));
}

// A stored single in the number form of the files; the same few ratings
// stand in score after score, so the last one is kept.
class StoredNumber {
 public:
  const std::string& operator()(float value) {
    if (value != last_ || text_.empty()) last_ = value, text_ = console::Trim(console::NumberToText(value));
    return text_;
  }

 private:
  float last_ = 0;
  std::string text_;
};

std::string Optional(const std::optional<int>& value) { return value ? Whole(*value) : std::string(); }

using Golfers = std::span<const league::GolferRecord* const>;

CsvRow GolferHeader(const SheetOptions& options) {
  CsvRow row = {"KeyName", "LastName", "FirstName"};
  if (options.contactDetails) row.insert(row.end(), {"StreetAddress", "CityStateZip", "Phone"});
  row.insert(row.end(), {"TeeType", "HandicapIndex", "ScoreCount", "CourseHandicapBlue", "CourseHandicapWhite",
                         "CourseHandicapRed"});
  return row;
}

// The golfers given, in Key Name order from the position of the first.
void GolferRows(const LeagueContents& league, const SheetOptions& options, Golfers golfers, int firstPosition,
                SheetSink& sink) {
  const league::RowCourses courses(league.Home, league.Away ? std::optional(league.Away->Ratings) : std::nullopt);
  int position = firstPosition;
  CsvRow row;
  for (const league::GolferRecord* golfer : golfers) {
    const league::GolferRow golferRow = league::GolferFiguresOf(position++, *golfer, *league.Method, courses);
    const league::GolferRecord& g = *golfer;
    row.clear();
    for (const std::string* text : {&g.KeyName, &g.LastName, &g.FirstName}) row.push_back(Text(*text));
    if (options.contactDetails)
      for (const std::string* text : {&g.StreetAddress, &g.CityStateZip, &g.Phone}) row.push_back(Text(*text));
    row.push_back(Text(g.TeeType));
    // Signed as the file keeps it, a plus index -2.3: a spreadsheet reckons with the figure.
    row.push_back(golferRow.Index ? Tenths(*golferRow.Index) : std::string());
    row.push_back(Whole(g.ScoreCountValue()));
    for (const std::optional<int>& handicap : golferRow.TeeCourseHandicaps) row.push_back(Optional(handicap));
    sink.Row(row);
  }
}

// A score's ISO date by its stored value; a league plays on few days, so
// each is worked out once.
class IsoDates {
 public:
  explicit IsoDates(league::CalendarDate today) : today_(today) {}
  std::string_view operator()(int scoreDate) {
    Entry& entry = entries_[std::size_t(scoreDate) % entries_.size()];
    if (!entry.known || entry.scoreDate != scoreDate) {
      const auto date = league::ScoreDateAsOf(scoreDate, today_);
      const std::string text = date ? league::IsoDate(*date) : "";
      entry.length = std::uint8_t(std::min(text.size(), entry.text.size()));
      std::copy_n(text.begin(), entry.length, entry.text.begin());
      entry.scoreDate = scoreDate, entry.known = true;
    }
    return {entry.text.data(), entry.length};
  }

 private:
  struct Entry {
    int scoreDate = 0;
    bool known = false;
    std::uint8_t length = 0;
    std::array<char, 16> text{};
  };
  league::CalendarDate today_;
  std::array<Entry, 1024> entries_{};
};

const CsvRow kScoreHeader = {"KeyName", "ScoreDate", "Date", "Score", "Rating", "Slope", "Differential", "Counts"};

// The stored scores of the golfers given.
void ScoreRows(const LeagueContents& league, const SheetOptions& options, Golfers golfers, int, SheetSink& sink) {
  StoredNumber rating, slope;
  IsoDates isoDates(options.today);
  std::array<std::string_view, 8> row;
  char digits[64];  // the numbers of one row
  for (const league::GolferRecord* golfer : golfers) {
    const std::string keyName = Text(golfer->KeyName);
    row[0] = keyName;
    // Oldest first, the order they were played in and are imported in.
    const std::vector<league::ScoreRow> scores = league::ScoreRows(*golfer, *league.Method);
    for (auto score = scores.rbegin(); score != scores.rend(); ++score) {
      const league::ScoreSlot& slot = score->Score;
      char* at = digits;
      const auto number = [&](auto write) {
        char* const start = at;
        at = write(at);
        return std::string_view(start, std::size_t(at - start));
      };
      row[1] = number([&](char* to) { return std::to_chars(to, to + 12, slot.ScoreDate).ptr; });
      row[2] = isoDates(slot.ScoreDate);
      row[3] = number([&](char* to) { return std::to_chars(to, to + 12, slot.Score).ptr; });
      row[4] = rating(slot.Rating);
      row[5] = slope(slot.Slope);
      row[6] = number([&](char* to) { return WriteTenths(score->Differential, to); });
      row[7] = score->Counts ? "yes" : "no";
      sink.Row(row);
    }
  }
}

void AddCourse(SheetSink& sink, const std::string& number, const league::CourseRatings& course) {
  for (std::size_t t = 0; t < kTees.size(); ++t)
    sink.Row({Text(course.Name), number, kTeeLetters[t], Text(course.Rating[t]), Text(course.Slope[t]),
              Text(course.Par[t])});
}

void Courses(const LeagueContents& league, SheetSink& sink) {
  sink.Header({"Course", "CourseNumber", "Tee", "Rating", "Slope", "Par"});
  if (league.Home) AddCourse(sink, "home", *league.Home);
  for (const league::AwayCourseRecord& away : league.AwayCourses) AddCourse(sink, Text(away.CourseNumber), away.Ratings);
}

// Each team with its players and match figures, in file order; the columns
// are the record's own field names.
void Teams(const LeagueContents& league, SheetSink& sink) {
  CsvRow row = {"TeamNumber", "TeamName"};
  for (int p = 1; p <= league::kTeamPlayers; ++p) row.push_back("Player" + std::to_string(p));
  row.insert(row.end(), {"LastMatchNumber", "PreviousOpponent", "PreviousPoints", "ThisMatchNumber", "ThisOpponent",
                         "PointsWon", "NewPointTotal", "NextMatchNumber", "NextMatchDate", "NextOpponent"});
  sink.Header(row);
  for (const league::TeamRecord& team : league.Teams) {
    const league::TeamPlayersRow players = league::TeamPlayersOf(team);
    const league::MatchFiguresRow figures = league::MatchFiguresOf(team);
    row = {Text(players.TeamNumber), Text(players.TeamName)};
    for (const std::string& player : players.Players) row.push_back(Text(player));
    for (const std::string* figure :
         {&figures.LastMatchNumber, &figures.PreviousOpponent, &figures.PreviousPoints, &figures.ThisMatchNumber,
          &figures.ThisOpponent, &figures.PointsWon, &figures.NewPointTotal, &figures.NextMatchNumber,
          &figures.NextMatchDate, &figures.NextOpponent})
      row.push_back(Text(*figure));
    sink.Row(row);
  }
}

// The standings in the printout's order; teams on equal points share a place.
void Standings(const LeagueContents& league, SheetSink& sink) {
  sink.Header({"Place", "TeamNumber", "TeamName", "Points"});
  const std::vector<league::StandingsRow> standings = league::StandingsOrder(league.Teams);
  int place = 0;
  for (std::size_t i = 0; i < standings.size(); ++i) {
    if (i == 0 || standings[i].Points != standings[i - 1].Points) place = int(i + 1);
    char points[32];
    std::snprintf(points, sizeof points, "%.10g", standings[i].Points);
    sink.Row({Whole(place), Text(standings[i].TeamNumber), Text(standings[i].TeamName), points});
  }
}

class KeptSheet final : public SheetSink {
 public:
  using SheetSink::Row;
  void Header(const CsvRow& header) override { sheet.header = header; }
  void Row(std::span<const std::string_view> row) override { sheet.rows.emplace_back(row.begin(), row.end()); }
  Sheet sheet;
};

// The lines gathered a piece at a time: small enough to stay in the
// processor's cache, large enough for few writes.
class CsvSheet final : public SheetSink {
 public:
  CsvSheet(console::CsvStyle style, const console::ByteSink& write) : style_(style), write_(write) {
    text_.reserve(kPiece + 4096);
    if (style.byteOrderMark) text_ = console::kByteOrderMark;
  }
  using SheetSink::Row;
  void Header(const CsvRow& header) override { Row(header); }
  void Row(std::span<const std::string_view> row) override {
    console::AppendCsvLine(row, style_.separator, text_);
    ++lines;
    if (text_.size() >= kPiece) Flush();
  }
  void Flush() {
    if (!text_.empty()) write_(text_);
    text_.clear();
  }
  long lines = 0;

 private:
  static constexpr std::size_t kPiece = 256 * 1024;
  console::CsvStyle style_;
  const console::ByteSink& write_;
  std::string text_;
};

// A piece of a CSV file kept as text.
class CsvPiece final : public SheetSink {
 public:
  explicit CsvPiece(char separator) : separator_(separator) {}
  using SheetSink::Row;
  void Header(const CsvRow& header) override { Row(header); }
  void Row(std::span<const std::string_view> row) override {
    console::AppendCsvLine(row, separator_, text);
    ++lines;
  }
  std::string text;
  long lines = 0;

 private:
  char separator_;
};

using GolferLayout = void (*)(const LeagueContents&, const SheetOptions&, Golfers, int, SheetSink&);

// A golfer's rows depend on that golfer alone: a long list is laid out in
// runs of golfers on a few threads at once, and the runs written in order
// as each is ready.
long WriteGolferSheet(const LeagueContents& league, const SheetOptions& options, const CsvRow& header,
                      GolferLayout layout, console::CsvStyle style, const console::ByteSink& write) {
  const std::vector<const league::GolferRecord*> ordered = league::GolfersInKeyOrder(league);
  constexpr std::size_t kRun = 1024;
  const std::size_t runs = (ordered.size() + kRun - 1) / kRun;
  const std::size_t threads = std::min<std::size_t>({runs, 4, std::max(1u, std::thread::hardware_concurrency())});
  CsvSheet csv(style, write);
  csv.Header(header);
  if (threads < 2) {
    layout(league, options, ordered, 1, csv);
    csv.Flush();
    return csv.lines - 1;
  }
  csv.Flush();
  std::vector<std::promise<CsvPiece>> laidOut(runs);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t r; (r = next++) < runs;) {
      try {
        CsvPiece piece(style.separator);
        const std::size_t first = r * kRun;
        layout(league, options, Golfers(ordered).subspan(first, std::min(kRun, ordered.size() - first)),
               int(first + 1), piece);
        laidOut[r].set_value(std::move(piece));
      } catch (...) {
        laidOut[r].set_exception(std::current_exception());
      }
    }
  };
  std::vector<std::jthread> workers;
  for (std::size_t t = 0; t < threads; ++t) workers.emplace_back(work);
  long lines = 0;
  try {
    for (std::promise<CsvPiece>& run : laidOut) {
      const CsvPiece piece = run.get_future().get();
      write(piece.text);
      lines += piece.lines;
    }
  } catch (...) {
    next = runs;  // the workers stop after the run they are on
    throw;
  }
  return lines;
}

}  // namespace

void SheetSink::Row(const CsvRow& row) {
  std::array<std::string_view, 32> few;  // as many as any sheet has
  if (row.size() > few.size()) {
    const std::vector<std::string_view> fields(row.begin(), row.end());
    return Row(std::span<const std::string_view>(fields));
  }
  std::copy(row.begin(), row.end(), few.begin());
  Row(std::span<const std::string_view>(few.data(), row.size()));
}

std::optional<SheetKind> SheetNamed(std::string_view name) {
  for (std::size_t k = 0; k < kNames.size(); ++k)
    if (kNames[k] == name) return SheetKind(k);
  return std::nullopt;
}

std::string_view SheetName(SheetKind kind) { return kNames[std::size_t(kind)]; }

void LayOutSheet(SheetKind kind, const LeagueContents& league, const SheetOptions& options, SheetSink& sink) {
  switch (kind) {
    case SheetKind::Golfers:
      sink.Header(GolferHeader(options));
      return GolferRows(league, options, league::GolfersInKeyOrder(league), 1, sink);
    case SheetKind::Scores:
      sink.Header(kScoreHeader);
      return ScoreRows(league, options, league::GolfersInKeyOrder(league), 1, sink);
    case SheetKind::Teams: return Teams(league, sink);
    case SheetKind::Standings: return Standings(league, sink);
    case SheetKind::Courses: return Courses(league, sink);
  }
}

Sheet SheetOf(SheetKind kind, const LeagueContents& league, const SheetOptions& options) {
  KeptSheet kept;
  LayOutSheet(kind, league, options, kept);
  return std::move(kept.sheet);
}

long WriteCsvSheet(SheetKind kind, const LeagueContents& league, const SheetOptions& options,
                   console::CsvStyle style, const console::ByteSink& write) {
  if (kind == SheetKind::Golfers) return WriteGolferSheet(league, options, GolferHeader(options), GolferRows, style, write);
  if (kind == SheetKind::Scores) return WriteGolferSheet(league, options, kScoreHeader, ScoreRows, style, write);
  CsvSheet csv(style, write);
  LayOutSheet(kind, league, options, csv);
  csv.Flush();
  return csv.lines - 1;
}

}  // namespace sheets
