#include "league/handicap_history.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <span>

#include "console/csv.h"
#include "console/failure.h"
#include "console/text.h"
#include "console/work_in_runs.h"
#include "league/history_lines.h"

namespace league {

namespace {

// The columns of History.Csv. An index event leaves the score's columns
// empty; a score event gives the index in effect when it was played under
// Index and the reduction it brought under Reduced.
enum Column {
  kDate, kEvent, kKey, kIndex, kScores, kMethod, kComputed, kLow, kCap, kReduced,
  kDifferential, kScoreDate, kScore, kRating, kSlope, kReason, kColumns
};
const char* const kColumnNames[kColumns] = {"Date",  "Event", "KeyName", "Index",        "Scores",    "Method",
                                            "Computed", "Low", "Cap",     "Reduced",      "Differential",
                                            "ScoreDate", "Score", "Rating", "Slope",       "Reason"};
const char* const kIndexEvent = "index";
const char* const kScoreEvent = "score";

std::optional<float> SingleOf(std::string_view text) {
  float value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int> WholeOf(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "13.2" and "-2.3" as tenths; nothing for an empty or other text.
std::optional<int> TenthsOf(std::string_view text) {
  const bool minus = !text.empty() && text[0] == '-';
  if (minus) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point + 2 != text.size()) return std::nullopt;
  const auto whole = WholeOf(text.substr(0, point));
  const auto tenth = WholeOf(text.substr(point + 1));
  // An index is a few tens; a larger figure is no index of this file.
  if (!whole || !tenth || *whole < 0 || *whole > 9999 || *tenth < 0) return std::nullopt;
  return (minus ? -1 : 1) * (*whole * 10 + *tenth);
}

std::optional<CalendarDate> DateFrom(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = WholeOf(text.substr(0, 4)), month = WholeOf(text.substr(5, 2)), day = WholeOf(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

// One event's fields as a line has them, each a view of the event or of
// the line's own room for its figures: no text is made for a line.
class LineFields {
 public:
  explicit LineFields(const HistoryEvent& event) {
    if (const auto* index = std::get_if<IndexEvent>(&event)) {
      fields_[kDate] = Date(index->date);
      fields_[kEvent] = kIndexEvent;
      fields_[kKey] = index->key;
      fields_[kIndex] = Single(index->index);
      fields_[kScores] = Whole(index->scores);
      fields_[kMethod] = index->method;
      fields_[kComputed] = Tenths(index->computedTenths);
      fields_[kLow] = Tenths(index->lowTenths);
      fields_[kCap] = whs::CapName(index->cap);
      fields_[kReduced] = index->reducedTenths ? Tenths(index->reducedTenths) : "";
      fields_[kReason] = index->reason;
    } else {
      const auto& score = std::get<ScoreEvent>(event);
      fields_[kDate] = Date(score.date);
      fields_[kEvent] = kScoreEvent;
      fields_[kKey] = score.key;
      fields_[kIndex] = Tenths(score.indexThenTenths);
      fields_[kReduced] = score.reductionTenths ? Tenths(score.reductionTenths) : "";
      fields_[kDifferential] = Tenths(score.differentialTenths);
      fields_[kScoreDate] = Whole(score.slot.ScoreDate);
      fields_[kScore] = Whole(score.slot.Score);
      fields_[kRating] = Single(score.slot.Rating);
      fields_[kSlope] = Single(score.slot.Slope);
      fields_[kReason] = score.reason;
    }
  }
  std::span<const std::string_view> Fields() const { return fields_; }

 private:
  std::string_view Kept(const char* from, const char* to) {
    used_ = std::size_t(to - room_);
    return std::string_view(from, std::size_t(to - from));
  }
  std::string_view Date(const CalendarDate& date) {
    const std::string text = IsoDate(date);
    char* const at = room_ + used_;
    return Kept(at, std::copy(text.begin(), text.end(), at));
  }
  template <class Number>
  std::string_view Figure(Number value) {
    char* const at = room_ + used_;
    return Kept(at, std::to_chars(at, room_ + sizeof room_, value).ptr);
  }
  // The shortest text that reads back as the same single.
  std::string_view Single(float value) { return Figure(value); }
  std::string_view Whole(int value) { return Figure(value); }
  // "13.2", "-2.3"
  std::string_view Tenths(int tenths) {
    char* const at = room_ + used_;
    char* end = at;
    if (tenths < 0) *end++ = '-';
    const long long whole = tenths < 0 ? -(long long)tenths : tenths;
    end = std::to_chars(end, room_ + sizeof room_, whole / 10).ptr;
    *end++ = '.';
    *end++ = char('0' + whole % 10);
    return Kept(at, end);
  }
  std::string_view Tenths(const std::optional<int>& tenths) { return tenths ? Tenths(*tenths) : ""; }

  std::array<std::string_view, kColumns> fields_{};
  char room_[256];
  std::size_t used_ = 0;
};

// Nothing for a line this history does not write.
std::optional<HistoryEvent> EventOf(std::span<const std::string_view> row) {
  if (row.size() != kColumns || row[kKey].empty()) return std::nullopt;
  const auto date = DateFrom(row[kDate]);
  if (!date) return std::nullopt;
  auto optionalTenths = [&](Column column, bool& sound) -> std::optional<int> {
    if (row[column].empty()) return std::nullopt;
    const auto tenths = TenthsOf(row[column]);
    sound = sound && tenths.has_value();
    return tenths;
  };
  bool sound = true;
  if (row[kEvent] == kIndexEvent) {
    IndexEvent event{*date, std::string(row[kKey])};
    const auto index = SingleOf(row[kIndex]);
    const auto scores = WholeOf(row[kScores]);
    if (!index || !scores) return std::nullopt;
    event.index = *index;
    event.scores = *scores;
    event.method = row[kMethod];
    event.computedTenths = optionalTenths(kComputed, sound);
    event.lowTenths = optionalTenths(kLow, sound);
    event.cap = whs::CapNamed(row[kCap]);
    event.reducedTenths = optionalTenths(kReduced, sound).value_or(0);
    event.reason = row[kReason];
    if (!sound) return std::nullopt;
    return event;
  }
  if (row[kEvent] == kScoreEvent) {
    ScoreEvent event{*date, std::string(row[kKey])};
    const auto differential = TenthsOf(row[kDifferential]);
    const auto scoreDate = WholeOf(row[kScoreDate]), score = WholeOf(row[kScore]);
    const auto rating = SingleOf(row[kRating]), slope = SingleOf(row[kSlope]);
    if (!differential || !scoreDate || !score || !rating || !slope) return std::nullopt;
    event.slot = {*scoreDate, *score, *rating, *slope};
    event.differentialTenths = *differential;
    event.indexThenTenths = optionalTenths(kIndex, sound);
    event.reductionTenths = optionalTenths(kReduced, sound).value_or(0);
    event.reason = row[kReason];
    if (!sound) return std::nullopt;
    return event;
  }
  return std::nullopt;
}

// The bytes up to the end of the last whole line: a line cut short by a
// crash has no line end.
std::size_t WholeLines(std::string_view text) {
  const std::size_t end = text.rfind('\n');
  return end == std::string_view::npos ? 0 : end + 1;
}

// What goes first after the whole lines kept: the header in a new file; a
// quote to close one a hand or a cut left open, since the lines after it
// would be read as the rest of its field (the record it ends is left out).
std::string StartAfter(std::string_view kept) {
  if (kept.empty()) return HistoryHeader();
  // Quotes are few: found by a search that leaps between them.
  bool open = false;
  for (std::size_t quote = kept.find('"'); quote != std::string_view::npos; quote = kept.find('"', quote + 1))
    open = !open;
  return open ? "\"\r\n" : "";
}

std::string LinesOf(const std::vector<HistoryEvent>& events, std::string_view kept) {
  std::string lines = StartAfter(kept);
  // Many lines are written in runs on a few threads, then joined in order.
  std::vector<std::string> runs(console::RunsFor(events.size(), 8192));
  if (runs.size() == 1) {
    AppendHistoryLines(events, lines);
    return lines;
  }
  console::WorkInRuns(events.size(), runs.size(), [&](std::size_t r, std::size_t from, std::size_t to) {
    AppendHistoryLines(std::span(events).subspan(from, to - from), runs[r]);
  });
  std::size_t size = lines.size();
  for (const std::string& run : runs) size += run.size();
  lines.reserve(size);
  for (const std::string& run : runs) lines += run;
  return lines;
}

const std::string& KeyOfEvent(const HistoryEvent& event) {
  return std::visit([](const auto& e) -> const std::string& { return e.key; }, event);
}

}  // namespace

std::string HistoryKey(std::string_view keyName) { return std::string(HistoryKeyIn(keyName)); }

std::string_view HistoryKeyIn(std::string_view keyName) { return console::TrimRightView(keyName); }

std::size_t WholeHistoryLines(std::string_view text) { return WholeLines(text); }

std::optional<std::string_view> HistoryLineKey(std::span<const std::string_view> fields) {
  if (fields.size() != kColumns || fields[kKey].empty()) return std::nullopt;
  return fields[kKey];
}

std::optional<HistoryEvent> HistoryEventOf(std::span<const std::string_view> fields) { return EventOf(fields); }

void GolferHistory::Clear() {
  indexes.clear();
  scores.clear();
  lastForNewGolfer_ = false;
}

void GolferHistory::Add(HistoryEvent event) {
  // A new golfer of an old key starts a history of its own.
  const bool forNewGolfer =
      std::visit([](const auto& e) { return e.reason == history_reason::NewGolfer; }, event);
  if (forNewGolfer && !lastForNewGolfer_) *this = {};
  lastForNewGolfer_ = forNewGolfer;
  if (auto* index = std::get_if<IndexEvent>(&event)) {
    indexes.push_back(std::move(*index));
  } else {
    scores.push_back(std::move(std::get<ScoreEvent>(event)));
  }
}

const ScoreEvent* GolferHistory::ScoreOf(const ScoreSlot& slot) const {
  for (auto it = scores.rbegin(); it != scores.rend(); ++it)
    if (it->slot == slot) return &*it;
  return nullptr;
}

HandicapHistory HandicapHistory::Read(const console::Files& files) {
  if (!files.Exists(kHistoryFileName)) return {};
  const auto bytes = console::ReadFileBytes(files.Resolve(kHistoryFileName), console::Links::Refuse);
  if (!bytes) console::FailWithErrno(errno);
  return Parse(*bytes);
}

HandicapHistory HandicapHistory::Parse(std::string_view text) {
  HandicapHistory history;
  text = text.substr(0, WholeLines(text));
  if (text.empty()) return history;
  // A long file's golfers read on a few threads, each its own tables.
  if (const std::optional<HistoryLines> lines = HistoryLines::Deal(text)) {
    console::WorkInRuns(kHistoryTables, std::min(console::RunsFor(text.size(), 0), kHistoryTables),
                        [&](std::size_t, std::size_t from, std::size_t to) {
                          for (std::size_t table = from; table < to; ++table) {
                            Golfers& golfers = history.tables_[table];
                            golfers.reserve(lines->Golfers(table));
                            lines->ReadTable(table, [&](std::string_view key, GolferHistory golfer) {
                              golfers.emplace(std::string(key), std::move(golfer));
                            });
                          }
                        });
    return history;
  }
  return ParseFromStart(text);
}

HandicapHistory HandicapHistory::ParseFromStart(std::string_view text) {
  HandicapHistory history;
  // A golfer's events come one after another: the last one's history is
  // kept at hand rather than looked up again for each line.
  std::string lastKey;
  GolferHistory* last = nullptr;
  console::ReadCsv(text, [&](const console::CsvFields& record) {
    auto event = EventOf(record.fields);
    if (!event) return;
    const std::string& key = KeyOfEvent(*event);
    if (!last || key != lastKey) {
      lastKey = key;
      last = &history.TableOf(lastKey)[lastKey];
    }
    last->Add(std::move(*event));
  });
  return history;
}

HandicapHistory::~HandicapHistory() = default;

const GolferHistory& HandicapHistory::Of(std::string_view keyName) const {
  static const GolferHistory kNone;
  const std::string_view key = HistoryKeyIn(keyName);
  const Golfers& golfers = TableOf(key);
  const auto found = golfers.find(key);
  return found == golfers.end() ? kNone : found->second;
}

GolferHistory* HandicapHistory::Mutable(std::string_view keyName) {
  const std::string_view key = HistoryKeyIn(keyName);
  Golfers& golfers = TableOf(key);
  const auto found = golfers.find(key);
  return found == golfers.end() ? nullptr : &found->second;
}

void HandicapHistory::Adopt(std::string key, GolferHistory golfer) {
  Golfers& golfers = TableOf(key);
  golfers.emplace(std::move(key), std::move(golfer));
}

void HandicapHistory::Adopt(std::vector<std::pair<std::string, GolferHistory>> golfers) {
  // Many are added on a few threads, each its own tables, each golfer told
  // its table first: a key is moved away by its table's thread.
  std::vector<unsigned char> tableOf(golfers.size());
  for (std::size_t i = 0; i < golfers.size(); ++i) tableOf[i] = (unsigned char)HistoryTableOf(golfers[i].first);
  const std::size_t runs = std::min(console::RunsFor(golfers.size(), 8192), kHistoryTables);
  console::WorkInRuns(kHistoryTables, runs, [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t i = 0; i < golfers.size(); ++i)
      if (tableOf[i] >= from && tableOf[i] < to)
        tables_[tableOf[i]].emplace(std::move(golfers[i].first), std::move(golfers[i].second));
  });
}

const GolferHistory* HandicapHistory::Find(std::string_view typed) const {
  const std::string key = HistoryKey(console::Trim(typed));
  const Golfers& table = TableOf(key);
  if (const auto found = table.find(key); found != table.end()) return &found->second;
  // Of the keys alike but for case, the first in their order.
  const std::string upper = console::UpperText(key);
  const std::string* first = nullptr;
  const GolferHistory* golfer = nullptr;
  for (const Golfers& golfers : tables_)
    for (const auto& [name, history] : golfers)
      if ((!first || name < *first) && console::UpperText(name) == upper) first = &name, golfer = &history;
  return golfer;
}

void HandicapHistory::Add(HistoryEvent event) {
  const std::string& key = KeyOfEvent(event);
  GolferHistory& golfer = TableOf(key)[key];
  golfer.Add(std::move(event));
}

void HandicapHistory::Append(const console::Files& files, const std::vector<HistoryEvent>& events) {
  if (events.empty()) return;
  console::FileSystem& system = files.system();
  const std::filesystem::path path = files.Resolve(kHistoryFileName);
  const std::optional<std::string> before = console::ReadFileBytes(path, console::Links::Refuse);
  // A new file is made new, never through a link; an old one is opened
  // without following one.
  const int fd = before ? system.Open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0)
                        : system.Open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                      0666);
  if (fd < 0) console::FailToWrite(errno);
  const off_t kept = off_t(before ? WholeLines(*before) : 0);
  try {
    if (before && std::size_t(kept) != before->size() && system.Truncate(fd, kept) != 0) console::FailToWrite(errno);
    const std::string_view keptLines = before ? std::string_view(*before).substr(0, std::size_t(kept)) : "";
    console::WriteAll(system, fd, LinesOf(events, keptLines));
    if (system.Sync(fd) != 0) console::FailToWrite(errno);
  } catch (...) {
    // A line that did not reach the disk whole is taken back.
    if (system.Truncate(fd, kept) == 0) system.Sync(fd);
    system.Close(fd);
    throw;
  }
  system.Close(fd);
  if (!before) console::SyncFolder(files.folder(), system);
  for (const HistoryEvent& event : events) Add(event);
}

std::string HistoryHeader() {
  std::string line;
  console::AppendCsvLine(console::CsvRow(std::begin(kColumnNames), std::end(kColumnNames)), ',', line);
  return line;
}

void AppendHistoryLines(std::span<const HistoryEvent> events, std::string& out) {
  for (const HistoryEvent& event : events) console::AppendCsvLine(LineFields(event).Fields(), ',', out);
}

std::string HistoryLine(const HistoryEvent& event) {
  std::string line;
  AppendHistoryLines(std::span(&event, 1), line);
  return line;
}

std::string HistoryTextWith(std::string_view fileBytes, const std::vector<HistoryEvent>& events) {
  const std::string_view kept = fileBytes.substr(0, WholeLines(fileBytes));
  return std::string(kept) + LinesOf(events, kept);
}

void AddHistoryToStep(console::FileStep& step, std::string_view fileBytes, std::string lines) {
  const std::string_view kept = fileBytes.substr(0, WholeLines(fileBytes));
  std::string text = kept.size() == fileBytes.size() ? StartAfter(kept) : std::string(kept) + StartAfter(kept);
  if (text.empty()) text = std::move(lines);
  else text += lines;
  if (kept.size() == fileBytes.size()) step.Append(kHistoryFileName, std::move(text));
  else step.Replace(kHistoryFileName, std::move(text));
}

CalendarDate DateOf(console::Console& con) {
  // mm-dd-yyyy
  const std::string text = con.TodayText();
  auto number = [&](std::size_t at, std::size_t width) { return WholeOf(std::string_view(text).substr(at, width)); };
  if (text.size() == 10)
    if (const auto month = number(0, 2), day = number(3, 2), year = number(6, 4); month && day && year)
      return {*year, *month, *day};
  return Today();
}

}  // namespace league
