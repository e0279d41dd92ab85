#pragma once
// Every golfer's handicap history: each index the suite worked out (when it
// took effect, the index, the scores it came from, the method, and what the
// caps and reductions did to it) and, for each stored score, the reduction
// it brought. One CSV line an event in History.Csv, appended and synced; a
// torn last line is left out. A league folder without the file has no
// history yet.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "console/console.h"
#include "console/files.h"
#include "console/step_journal.h"
#include "league/golfer_record.h"
#include "league/index_safeguards.h"
#include "league/score_date.h"

namespace league {

inline constexpr const char* kHistoryFileName = "History.Csv";

// Why an event was written.
namespace history_reason {
inline constexpr const char* AsFound = "as found";  // the golfer file as it was
inline constexpr const char* NewGolfer = "new golfer";  // starts a key's history again
inline constexpr const char* ScoreAdded = "score added";
inline constexpr const char* ScoresCorrected = "scores corrected";
inline constexpr const char* HandicapMethod = "handicap method";
inline constexpr const char* Import = "import";
}  // namespace history_reason

struct IndexEvent {
  CalendarDate date{};  // the day it took effect
  std::string key{};    // KeyName without its padding
  float index = 0;    // as the golfer file stores it
  int scores = 0;
  std::string method{};  // "classic", "whs"
  // Under the World Handicap System: the index before the caps, the low
  // index they held it to, which cap, and how much the reductions took off.
  std::optional<int> computedTenths{}, lowTenths{};
  whs::Cap cap = whs::Cap::None;
  int reducedTenths = 0;
  std::string reason{};
};

struct ScoreEvent {
  CalendarDate date{};  // the day it was played, else the day it was entered
  std::string key{};
  ScoreSlot slot{};     // as stored: how the golfer's record tells it apart
  int differentialTenths = 0;
  std::optional<int> indexThenTenths{};  // the index in effect when played
  int reductionTenths = 0;             // brought by an exceptional score
  std::string reason{};
};

using HistoryEvent = std::variant<IndexEvent, ScoreEvent>;

// One golfer's events in the order they were written.
struct GolferHistory {
  std::vector<IndexEvent> indexes;
  std::vector<ScoreEvent> scores;
  bool Empty() const { return indexes.empty() && scores.empty(); }
  void Add(HistoryEvent event);
  // No events, the room for them kept.
  void Clear();
  // The event a stored score was last written with, if any.
  const ScoreEvent* ScoreOf(const ScoreSlot& slot) const;

 private:
  bool lastForNewGolfer_ = false;
};

// A KeyName as the history keys it: without trailing blanks.
std::string HistoryKey(std::string_view keyName);
// The same, seen in the key name itself.
std::string_view HistoryKeyIn(std::string_view keyName);

// Keys looked up in place, without making a string of them, and dealt among
// a few tables by their hash, so that a long file's golfers are read on a
// few threads, each its own tables.
struct HistoryKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};
inline constexpr std::size_t kHistoryTables = 16;
inline std::size_t HistoryTableOf(std::string_view key) { return (HistoryKeyHash()(key) >> 56) % kHistoryTables; }

// The bytes of a history file up to the end of its last whole line: a line
// cut short by a crash has no line end.
std::size_t WholeHistoryLines(std::string_view text);
// The key of a line read into fields, when it may be an event: of the
// file's width, with a key.
std::optional<std::string_view> HistoryLineKey(std::span<const std::string_view> fields);
// The event of such a line; nothing for a line this history does not write.
std::optional<HistoryEvent> HistoryEventOf(std::span<const std::string_view> fields);

class HandicapHistory {
 public:
  HandicapHistory() = default;
  HandicapHistory(const HandicapHistory&) = default;
  HandicapHistory(HandicapHistory&&) = default;
  HandicapHistory& operator=(const HandicapHistory&) = default;
  HandicapHistory& operator=(HandicapHistory&&) = default;
  ~HandicapHistory();

  // The folder's history; empty without the file.
  static HandicapHistory Read(const console::Files& files);
  static HandicapHistory Parse(std::string_view text);
  // The same for whole lines read from their start on one thread, as a
  // file that cannot be dealt apart (HistoryLines::Deal) is.
  static HandicapHistory ParseFromStart(std::string_view wholeLines);

  const GolferHistory& Of(std::string_view keyName) const;
  // The same to add to in place; none when the history has no line of it.
  GolferHistory* Mutable(std::string_view keyName);
  // The history of a key it has no line of yet, as its events made it.
  void Adopt(std::string key, GolferHistory golfer);
  // The same for many keys at once, each its own.
  void Adopt(std::vector<std::pair<std::string, GolferHistory>> golfers);
  // The golfer of a key as typed, else without regard to case; none when
  // the history has no line of it.
  const GolferHistory* Find(std::string_view typed) const;
  void Add(HistoryEvent event);
  // The events at the end of the folder's file (created with its header
  // line when missing, a torn last line cut off first), on disk when this
  // returns, then here.
  void Append(const console::Files& files, const std::vector<HistoryEvent>& events);

 private:
  // By key: the order of the keys is never asked for.
  using Golfers = std::unordered_map<std::string, GolferHistory, HistoryKeyHash, std::equal_to<>>;
  Golfers& TableOf(std::string_view key) { return tables_[HistoryTableOf(key)]; }
  const Golfers& TableOf(std::string_view key) const { return tables_[HistoryTableOf(key)]; }
  std::array<Golfers, kHistoryTables> tables_;
};

// The file's header line and one event's line, CRLF included.
std::string HistoryHeader();
std::string HistoryLine(const HistoryEvent& event);
// The events' lines, one after another, added to out.
void AppendHistoryLines(std::span<const HistoryEvent> events, std::string& out);
// The file's bytes with the events after them, for a step that replaces
// the file whole: a torn last line cut, the header first in a new file.
std::string HistoryTextWith(std::string_view fileBytes, const std::vector<HistoryEvent>& events);
// The lines of events (as AppendHistoryLines writes them) into a step that
// changes the file of these bytes: only they are written at its end when its
// every line is whole, else the file is replaced as HistoryTextWith gives it.
void AddHistoryToStep(console::FileStep& step, std::string_view fileBytes, std::string lines);

// The console's date as a calendar date.
CalendarDate DateOf(console::Console& con);

}  // namespace league
