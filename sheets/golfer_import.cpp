#include "sheets/golfer_import.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>
#include <utility>

#include "console/cp437.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/heap.h"
#include "league/rating_limits.h"
#include "league/score_posting.h"
#include "console/work_in_runs.h"

namespace sheets {

namespace {

using league::GolferRecord;
namespace w = league::golfer_width;

// A long file's rows, and the golfers' scores, each stand alone, keep a
// core busy and fill little fresh memory: worked on more threads than most
// lists, where there are the cores.
constexpr std::size_t kMostThreads = 12;

enum class Field {
  KeyName, LastName, FirstName, EntryDate, StreetAddress, CityStateZip, Phone, TeeType, HandicapIndex,
  ScoreDate, Date, Score, Rating, Slope,
};
constexpr int kFields = int(Field::Slope) + 1;

struct Column {
  Field field;
  const char* name;  // as the export writes it
  std::array<const char*, 5> aliases;  // written as they are matched: lower case, no blanks or underscores
  bool golfers, scores;                 // which imports read it
};

constexpr Column kColumns[] = {
    {Field::KeyName, "KeyName", {"key", "keyname"}, true, true},
    {Field::LastName, "LastName", {"lastname", "surname", "last", "familyname"}, true, true},
    {Field::FirstName, "FirstName", {"firstname", "first", "givenname", "forename"}, true, true},
    {Field::EntryDate, "EntryDate", {"entrydate", "entered"}, true, false},
    {Field::StreetAddress, "StreetAddress", {"streetaddress", "street", "address"}, true, false},
    {Field::CityStateZip, "CityStateZip", {"citystatezip", "city", "citystate"}, true, false},
    {Field::Phone, "Phone", {"phone", "telephone", "phonenumber", "tel"}, true, false},
    {Field::TeeType, "TeeType", {"tee", "teetype", "tees"}, true, false},
    {Field::HandicapIndex, "HandicapIndex", {"handicapindex", "index", "hi", "handicap"}, true, false},
    {Field::ScoreDate, "ScoreDate", {"scoredate", "mmddy"}, false, true},
    {Field::Date, "Date", {"date", "isodate", "datePlayed"}, false, true},
    {Field::Score, "Score", {"score", "adjustedscore"}, false, true},
    {Field::Rating, "Rating", {"rating", "courserating", "cr"}, false, true},
    {Field::Slope, "Slope", {"slope", "sloperating", "sl"}, false, true},
};

const Column& ColumnOf(Field field) { return kColumns[int(field)]; }

// A header as it is matched: lower case, without blanks and underscores.
std::string MatchedName(std::string_view header) {
  std::string name;
  for (char c : header)
    if (c != ' ' && c != '_') name += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name;
}

std::optional<Field> FieldNamed(std::string_view header, ImportKind kind) {
  const std::string name = MatchedName(header);
  for (const Column& column : kColumns) {
    if (!(kind == ImportKind::Golfers ? column.golfers : column.scores)) continue;
    for (const char* alias : column.aliases)
      if (alias && MatchedName(alias) == name) return column.field;
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A plain decimal number, as a spreadsheet writes one: a sign, digits, a point.
std::optional<double> DecimalOf(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  // A score is digits only: read as a whole number, the same value sooner.
  if (!text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int whole = 0;
    std::from_chars(text.data(), text.data() + text.size(), whole);
    return whole;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Two to four digits of a YYYY-MM-DD date.
std::optional<int> DigitsOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}


std::string Shown(std::string_view stored) { return console::Cp437TextToUtf8(console::TrimRightView(stored)); }

std::string CharacterText(char32_t ch) {
  if (ch == 0xFFFD) return "bytes that are not UTF-8";
  std::string text = "the character '";
  console::AppendUtf8(ch, text);
  return text + "'";
}

std::string NameOf(std::string_view last, std::string_view first) {
  return console::UpperText(console::TrimRight(last)) + '\n' + console::UpperText(console::TrimRight(first));
}

// The last text of each column read as a number, and its value: a league's
// scores repeat their ratings row after row.
struct NumberMemo {
  std::string text;
  std::optional<double> value;
  bool held = false;
};
using NumberMemos = std::array<NumberMemo, kFields>;

// A field as code page 437 text that fits its width, what a screen could
// take; else why not.
struct TextOutcome {
  std::optional<std::string> text;
  std::string refusal;
};
TextOutcome TextOf(std::string_view raw, int width) {
  char32_t unheld = 0;
  std::optional<std::string> text = console::Utf8ToCp437Text(raw, &unheld);
  if (!text) return {std::nullopt, CharacterText(unheld) + " cannot be stored"};
  if (text->find('"') != std::string::npos) return {std::nullopt, "a double quote cannot be stored"};
  if (int(text->size()) > width) return {std::nullopt, "longer than " + std::to_string(width) + " characters"};
  return {std::move(text), {}};
}

// The texts a golfer's row holds, and the widths they are read to.
constexpr struct {
  Field field;
  int width;
} kTexts[] = {
    {Field::KeyName, w::KeyName},           {Field::LastName, w::LastName},   {Field::FirstName, w::FirstName},
    {Field::EntryDate, w::EntryDate},       {Field::StreetAddress, w::StreetAddress},
    {Field::CityStateZip, w::CityStateZip}, {Field::Phone, w::Phone},
};
constexpr int kTextCount = int(std::size(kTexts));

// A row of golfers read ahead of its checks: its fields, held where the
// reading leaves them, and what TextOf makes of each text, worked out on
// a few threads (the text at the same place in a second store as its
// field: code page 437 is never longer than UTF-8).
struct HeldRow {
  struct Text {
    std::uint32_t size = 0;
    bool refused = false;
  };
  int line = 0;
  std::array<std::string_view, kFields> raw{};
  std::array<Text, kTextCount> texts{};
};

// The fields of a record, trimmed, by the header's columns.
std::array<std::string_view, kFields> FieldsOf(std::span<const std::string_view> fields,
                                               const std::array<int, kFields>& at) {
  std::array<std::string_view, kFields> raw{};
  for (int f = 0; f < kFields; ++f)
    if (at[std::size_t(f)] >= 0 && std::size_t(at[std::size_t(f)]) < fields.size())
      raw[std::size_t(f)] = Trimmed(fields[std::size_t(at[std::size_t(f)])]);
  return raw;
}

// One record of the file read by the header's columns.
class Row {
 public:
  Row(const console::CsvFields& record, const std::array<int, kFields>& at, std::vector<Refusal>& refusals,
      NumberMemos& numbers)
      // Each field looked for once: the checks read them again and again.
      : line_(record.line), raw_(FieldsOf(record.fields, at)), refusals_(refusals), numbers_(numbers) {}
  // A row read ahead: its texts as held in `converted` at their fields' places in `fields`.
  Row(const HeldRow& held, std::string_view fields, const char* converted, std::vector<Refusal>& refusals,
      NumberMemos& numbers)
      : line_(held.line), raw_(held.raw), refusals_(refusals), numbers_(numbers), held_(&held), fields_(fields.data()),
        converted_(converted) {}

  int line() const { return line_; }
  bool Has(Field field) const { return !Raw(field).empty(); }
  std::string_view Raw(Field field) const { return raw_[std::size_t(field)]; }
  std::string Quoted(Field field) const { return "\"" + std::string(Raw(field)) + "\""; }
  void Refuse(Field field, std::string what) { refusals_.push_back({line(), ColumnOf(field).name, std::move(what)}); }

  // The field as code page 437 text that fits its width: what a screen could take.
  std::optional<std::string> Text(Field field, int width) {
    if (held_)
      for (int t = 0; t < kTextCount; ++t) {
        if (kTexts[t].field != field || kTexts[t].width != width || held_->texts[std::size_t(t)].refused) continue;
        const std::string_view raw = Raw(field);
        if (raw.empty()) return std::string();
        return std::string(converted_ + (raw.data() - fields_), held_->texts[std::size_t(t)].size);
      }
    TextOutcome outcome = TextOf(Raw(field), width);
    if (!outcome.text) Refuse(field, std::move(outcome.refusal));
    return std::move(outcome.text);
  }

  std::optional<double> Number(Field field) {
    NumberMemo& memo = numbers_[int(field)];
    if (const std::string_view raw = Raw(field); !memo.held || memo.text != raw) memo = {std::string(raw), DecimalOf(raw), true};
    if (!memo.value) Refuse(field, Quoted(field) + " is not a number");
    return memo.value;
  }

 private:
  int line_;
  std::array<std::string_view, kFields> raw_;
  std::vector<Refusal>& refusals_;
  NumberMemos& numbers_;
  const HeldRow* held_ = nullptr;
  const char* fields_ = nullptr;
  const char* converted_ = nullptr;
};

// The day of a stored date as of a day: a league plays on few days, so
// each is worked out once.
class DaysOf {
 public:
  explicit DaysOf(league::CalendarDate notAfter) : notAfter_(notAfter) {}
  std::optional<league::CalendarDate> operator()(int scoreDate) {
    Entry& entry = entries_[std::size_t(scoreDate) % entries_.size()];
    if (!entry.known || entry.scoreDate != scoreDate)
      entry = {scoreDate, true, league::ScoreDateAsOf(scoreDate, notAfter_)};
    return entry.day;
  }

 private:
  struct Entry {
    int scoreDate = 0;
    bool known = false;
    std::optional<league::CalendarDate> day;
  };
  league::CalendarDate notAfter_;
  std::array<Entry, 1024> entries_{};
};

// A run's new scores of one golfer, one after another in the file.
struct Stretch {
  std::uint32_t golfer = 0, count = 0;
};

// The new scores a run of the file's records holds, in file order, and
// whose they are: a golfer's rows mostly follow one another.
struct NewScores {
  std::vector<league::ScoreSlot> scores;
  std::vector<Stretch> stretches;
  void Add(std::uint32_t golfer, const league::ScoreSlot& score) {
    if (stretches.empty() || stretches.back().golfer != golfer) stretches.push_back({golfer, 0});
    ++stretches.back().count;
    scores.push_back(score);
  }
};

// The golfers by KeyName: their places in the golfer list, each KeyName
// held beside its place (a record's is never longer than its width), so
// that a look-up reads no record. A KeyName given a second place is found
// at the later one.
class KeyNames {
 public:
  // The records of `all` before stored's end are stored's own, KeyNames and all.
  KeyNames(const std::vector<GolferRecord>& stored, const std::vector<GolferRecord>& all) : stored_(stored), all_(all) {}

  void Reserve(std::size_t count) {
    if (const std::size_t size = SlotsFor(count); size > slots_.size()) Rehash(size);
  }
  // The bytes Reserve takes for that many.
  static std::size_t RoomFor(std::size_t count) { return SlotsFor(count) * sizeof(Slot); }

  std::optional<std::size_t> Find(std::string_view key) const {
    if (slots_.empty() || key.size() > w::KeyName) return std::nullopt;
    const std::uint32_t hash = HashOf(key);
    for (std::size_t s = hash & (slots_.size() - 1);; s = (s + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[s];
      if (slot.place == 0) return std::nullopt;
      if (slot.Holds(hash, key)) return slot.place - 1;
    }
  }

  void Add(std::size_t place) {
    if (2 * (count_ + 1) > slots_.size()) Rehash(std::max<std::size_t>(16, 2 * slots_.size()));
    const std::string_view key = console::TrimRightView(place < stored_.size() ? stored_[place].KeyName : all_[place].KeyName);
    if (key.size() > w::KeyName) return;  // no look-up could find it
    const std::uint32_t hash = HashOf(key);
    for (std::size_t s = hash & (slots_.size() - 1);; s = (s + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[s];
      if (slot.place != 0 && !slot.Holds(hash, key)) continue;
      if (slot.place == 0) ++count_;
      slot.hash = hash;
      slot.place = std::uint32_t(place + 1);
      slot.size = std::uint8_t(key.size());
      key.copy(slot.key.data(), key.size());
      return;
    }
  }

 private:
  struct Slot {
    std::uint32_t hash = 0, place = 0;  // place + 1; 0 for none
    std::uint8_t size = 0;
    std::array<char, w::KeyName> key{};
    bool Holds(std::uint32_t h, std::string_view k) const {
      return hash == h && std::string_view(key.data(), size) == k;
    }
  };
  static std::uint32_t HashOf(std::string_view key) { return std::uint32_t(std::hash<std::string_view>()(key)); }
  static std::size_t SlotsFor(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    return size;
  }
  void Rehash(std::size_t size) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    for (const Slot& slot : old)
      if (slot.place != 0)
        for (std::size_t s = slot.hash & (size - 1);; s = (s + 1) & (size - 1))
          if (slots_[s].place == 0) {
            slots_[s] = slot;
            break;
          }
  }

  const std::vector<GolferRecord>& stored_;
  const std::vector<GolferRecord>& all_;
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

// What reading a run of the file's records gathers and remembers: the
// refusals and the new scores, in file order; what the last rows read.
struct RunState {
  // The KeyName text of the last row found by one, and what it found.
  struct LastFound {
    std::string raw, key;
    std::optional<std::ptrdiff_t> found;
  };
  std::vector<Refusal> refusals;
  NewScores newScores;
  NumberMemos numbers;
  std::optional<LastFound> lastFound;
  DaysOf anyDay{{9999, 12, 31}};  // whether a stored date is a date at all
};

class Planner {
 public:
  // The golfers taken over from `take` (the league's own) when only scores
  // are read: they change only once every row is read.
  Planner(ImportKind kind, const league::LeagueContents& league, const ImportOptions& options,
          std::vector<GolferRecord>* take = nullptr)
      : kind_(kind), league_(league), options_(options), entryDate_(EntryDateToday(options.today)) {
    if (take && kind == ImportKind::Scores) plan_.golfers = std::move(*take), stored_ = &plan_.golfers;
    const std::size_t count = stored_->size();
    plan_.changed.assign(count, false);
    changeOf_.assign(count, kNone);
    lineOf_.assign(count, 0);
    byKey_.emplace(*stored_, plan_.golfers);
    byKey_->Reserve(count);
    for (std::size_t i = 0; i < count; ++i) byKey_->Add(i);
  }

  ImportPlan Run(std::string_view text) {
    if (kind_ == ImportKind::Scores && ReadScoresApart(text)) {
      PostScores();
      return std::move(plan_);
    }
    // Room for a new golfer or score a line, so that none is moved as more come.
    const std::size_t lines = console::CountLineEnds(text) + 1;
    if (kind_ == ImportKind::Scores) main_.newScores.scores.reserve(lines);
    if (kind_ == ImportKind::Golfers) {
      const std::size_t most = stored_->size() + lines;
      // The room made ready is what the lists below take, in the order they take it.
      console::PrepareHeap(most * (sizeof(GolferRecord) + sizeof(std::size_t) + sizeof(int) + sizeof(GolferChange)) +
                           KeyNames::RoomFor(most));
      plan_.golfers.reserve(most);
      plan_.changed.reserve(most);
      changeOf_.reserve(most);
      lineOf_.reserve(most);
      plan_.changes.reserve(most);
      byKey_->Reserve(most);
    }
    // The golfer file after the import starts as it is.
    if (stored_ != &plan_.golfers) plan_.golfers = league_.Golfers;
    if (kind_ == ImportKind::Golfers && ReadGolfersAhead(text, lines)) return std::move(plan_);
    bool header = true, wanted = true;
    console::ReadCsv(text, [&](const console::CsvFields& record) {
      if (std::exchange(header, false)) {
        wanted = Columns(record.fields);
        return;
      }
      if (!wanted) return;
      Row row(record, at_, main_.refusals, main_.numbers);
      if (kind_ == ImportKind::Golfers) GolferRow(row);
      else ScoreRow(row, main_);
    });
    if (header) main_.refusals.push_back({1, "", "the file has no header line"});
    plan_.refusals = std::move(main_.refusals);
    newScores_.push_back(std::move(main_.newScores));
    if (kind_ == ImportKind::Scores) PostScores();
    return std::move(plan_);
  }

 private:
  // A long file of golfers read in three steps at once, each a block of
  // rows behind the one before: its records, one after another; each row's
  // texts, blocks of rows on a few threads; then what depends on the rows
  // before (which golfer a row is, new KeyNames, a golfer twice), row after
  // row. False, and nothing read, for a short file, or one whose rows its
  // line ends do not count (a lone CR ends a row too).
  bool ReadGolfersAhead(std::string_view text, std::size_t lines) {
    constexpr std::size_t kLeast = 4096;  // fewer rows are read sooner on one thread
    constexpr std::size_t kBlock = 1024;
    const std::size_t threads = console::RunsFor(lines, kLeast);
    if (threads < 2) return false;
    // The rows' room is made for as many rows as lines, and never moves.
    for (std::size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', cr + 1))
      if (cr + 1 < text.size() && text[cr + 1] != '\n') return false;
    // The room made ready is the stores' and the rows', then what the checks
    // take a row: a text too long to be held in its string itself, a
    // change's list.
    constexpr std::size_t kCheckedRow = 256;
    console::PrepareHeap(2 * text.size() + lines * (sizeof(HeldRow) + kCheckedRow));
    // No field is longer than the file: the stores never move, and the views into them hold.
    std::string fields;
    fields.reserve(text.size());
    const std::unique_ptr<char[]> converted(new char[std::max<std::size_t>(text.size(), 1)]);
    std::vector<HeldRow> rows;
    rows.reserve(lines);
    const char* const base = fields.data();
    HeldRow* const held = rows.data();

    // The rows read so far, the top bit once all are.
    constexpr std::size_t kAll = std::size_t(1) << (8 * sizeof(std::size_t) - 1);
    std::atomic<std::size_t> read = 0;
    // A block's texts: 0 not yet, 1 worked out, 2 past the last row, 3 failed.
    const std::size_t blocks = lines / kBlock + 2;
    std::vector<std::atomic<std::uint8_t>> worked(blocks);
    std::vector<std::size_t> blockRows(blocks, 0);
    std::atomic<std::size_t> nextBlock = 0;
    bool header = true, wanted = true;
    std::exception_ptr readFailed;
    std::vector<std::exception_ptr> textsFailed(blocks);
    {
      const std::jthread reader([&] {
        try {
          console::ReadCsv(text, [&](const console::CsvFields& record) {
            if (std::exchange(header, false)) {
              wanted = Columns(record.fields);
              return;
            }
            if (!wanted) return;
            HeldRow& row = rows.emplace_back();
            row.line = record.line;
            const std::array<std::string_view, kFields> raw = FieldsOf(record.fields, at_);
            for (std::size_t f = 0; f < raw.size(); ++f) {
              if (raw[f].empty()) continue;
              row.raw[f] = std::string_view(base + fields.size(), raw[f].size());
              fields.append(raw[f]);
            }
            if (rows.size() % kBlock == 0) read.store(rows.size()), read.notify_all();
          });
        } catch (...) {
          readFailed = std::current_exception();
        }
        read.store(rows.size() | kAll);
        read.notify_all();
      });
      std::vector<std::jthread> workers;
      for (std::size_t n = 0; n < std::max<std::size_t>(1, threads - 2); ++n)
        workers.emplace_back([&] {
          for (std::size_t b = nextBlock++; b < blocks; b = nextBlock++) {
            const std::size_t from = b * kBlock;
            std::size_t now = read.load();
            while (!(now & kAll) && now < from + kBlock) read.wait(now), now = read.load();
            const std::size_t to = std::min(from + kBlock, now & ~kAll);
            if (from >= to) {
              worked[b].store(2), worked[b].notify_all();
              return;
            }
            try {
              for (std::size_t r = from; r < to; ++r)
                for (int k = 0; k < kTextCount; ++k) {
                  const std::string_view raw = held[r].raw[std::size_t(kTexts[k].field)];
                  if (raw.empty()) continue;
                  const TextOutcome outcome = TextOf(raw, kTexts[k].width);
                  HeldRow::Text& done = held[r].texts[std::size_t(k)];
                  done.refused = !outcome.text;
                  if (outcome.text) {
                    done.size = std::uint32_t(outcome.text->size());
                    outcome.text->copy(converted.get() + (raw.data() - base), outcome.text->size());
                  }
                }
              blockRows[b] = to - from;
              worked[b].store(1);
            } catch (...) {
              textsFailed[b] = std::current_exception();
              worked[b].store(3);
            }
            worked[b].notify_all();
          }
        });
      // The rows checked here, block after block as their texts are worked out.
      for (std::size_t b = 0; b < blocks; ++b) {
        worked[b].wait(0);
        if (worked[b].load() != 1) break;
        for (std::size_t r = b * kBlock; r < b * kBlock + blockRows[b]; ++r) {
          Row row(held[r], std::string_view(base, text.size()), converted.get(), main_.refusals, main_.numbers);
          GolferRow(row);
        }
      }
    }
    if (readFailed) std::rethrow_exception(readFailed);
    for (const std::exception_ptr& failure : textsFailed)
      if (failure) std::rethrow_exception(failure);
    if (header) main_.refusals.push_back({1, "", "the file has no header line"});
    plan_.refusals = std::move(main_.refusals);
    return true;
  }

  // A file of scores long enough, and plain enough to be cut apart, read in
  // runs on a few threads: each row stands alone, and the runs' refusals
  // and scores are joined in file order. False, and nothing read, otherwise.
  bool ReadScoresApart(std::string_view text) {
    constexpr std::size_t kLeast = 1 << 20;  // a smaller file is read sooner on one thread
    const std::size_t threads = std::min(kMostThreads, console::RunsOnEveryCore(text.size(), kLeast));
    if (threads < 2) return false;
    const std::optional<console::CsvRuns> cut = console::CutCsv(text, threads);
    if (!cut) return false;
    bool wanted = false;
    if (!console::ReadCsvRun({cut->header, 1}, cut->separator,
                             [&](const console::CsvFields& record) { wanted = Columns(record.fields); }))
      return false;
    std::vector<RunState> states(cut->runs.size());
    std::vector<std::exception_ptr> failed(cut->runs.size());
    std::atomic<bool> apart = true;
    {
      std::vector<std::jthread> readers;
      if (wanted)
        for (std::size_t r = 0; r < cut->runs.size(); ++r)
          readers.emplace_back([&, r] {
            RunState& state = states[r];
            try {
              // Room for a score a line, so that none is moved as more come.
              state.newScores.scores.reserve(cut->runs[r].lineEnds + 1);
              const bool read = console::ReadCsvRun(cut->runs[r], cut->separator, [&](const console::CsvFields& record) {
                Row row(record, at_, state.refusals, state.numbers);
                ScoreRow(row, state);
              });
              if (!read) apart = false;
            } catch (...) {
              failed[r] = std::current_exception();
            }
          });
      if (stored_ != &plan_.golfers) plan_.golfers = league_.Golfers;
    }
    for (const std::exception_ptr& failure : failed)
      if (failure) std::rethrow_exception(failure);
    if (!apart) {
      // Read again from the start, the header too.
      plan_.ignoredColumns.clear();
      main_.refusals.clear();
      return false;
    }
    plan_.refusals = std::move(main_.refusals);
    // The runs' scores kept as they are, in file order, not copied into one list.
    for (RunState& state : states) {
      plan_.refusals.insert(plan_.refusals.end(), state.refusals.begin(), state.refusals.end());
      newScores_.push_back(std::move(state.newScores));
    }
    return true;
  }

  // The header's columns; false when the file lacks one it needs.
  bool Columns(std::span<const std::string_view> header) {
    at_.fill(-1);
    for (std::size_t c = 0; c < header.size(); ++c) {
      const std::optional<Field> field = FieldNamed(header[c], kind_);
      if (field && at_[int(*field)] < 0) at_[int(*field)] = int(c);
      else if (!Trimmed(header[c]).empty()) plan_.ignoredColumns.emplace_back(Trimmed(header[c]));
    }
    return Required();
  }

  bool Has(Field field) const { return at_[int(field)] >= 0; }

  bool Required() {
    const bool named = Has(Field::KeyName) || Has(Field::LastName);
    if (!named) main_.refusals.push_back({1, "KeyName", "the file needs a KeyName or a LastName column"});
    if (kind_ == ImportKind::Scores && !Has(Field::Score))
      main_.refusals.push_back({1, "Score", "the file needs a Score column"});
    return main_.refusals.empty();
  }

  // A golfer is known by its KeyName, and by the name it has when it is
  // first known: a new golfer has none yet.
  void Remember(std::size_t i) {
    const GolferRecord& golfer = plan_.golfers[i];
    byKey_->Add(i);
    if (byName_) (*byName_)[NameOf(golfer.LastName, golfer.FirstName)].push_back(i);
    main_.lastFound.reset();
  }

  // The golfers by name, worked out when a row first needs them (once,
  // whichever of the threads reading runs of the file needs them first).
  const std::unordered_map<std::string, std::vector<std::size_t>>& ByName() {
    std::call_once(byNameMade_, [&] {
      byName_.emplace();
      // As many as plan_.golfers has, counted where no thread writes meanwhile.
      for (std::size_t i = 0; i < changeOf_.size(); ++i) {
        const bool stored = i < stored_->size();
        (*byName_)[stored ? NameOf((*stored_)[i].LastName, (*stored_)[i].FirstName) : NameOf("", "")].push_back(i);
      }
    });
    return *byName_;
  }

  // The golfer a row names: by KeyName, else the one golfer of that name.
  // Nothing (and no refusal) when there is none; -1 after a refusal.
  std::optional<std::ptrdiff_t> Find(Row& row, std::string& key, RunState& state) {
    if (row.Has(Field::KeyName)) {
      // A golfer's rows mostly follow one another.
      const std::string_view raw = row.Raw(Field::KeyName);
      std::optional<RunState::LastFound>& lastFound = state.lastFound;
      if (lastFound && lastFound->raw == raw) return key = lastFound->key, lastFound->found;
      const auto text = row.Text(Field::KeyName, w::KeyName);
      if (!text) return -1;
      if ((*text)[0] == ' ') return row.Refuse(Field::KeyName, "a KeyName cannot start with a blank"), -1;
      key = console::UpperText(*text);
      const std::optional<std::size_t> found = byKey_->Find(key);
      lastFound = RunState::LastFound{std::string(raw), key, std::nullopt};
      if (found) lastFound->found = std::ptrdiff_t(*found);
      return lastFound->found;
    }
    const auto last = row.Text(Field::LastName, w::LastName);
    const auto first = row.Text(Field::FirstName, w::FirstName);
    if (!last || !first) return -1;
    const auto named = ByName().find(NameOf(*last, *first));
    if (named == ByName().end()) return std::nullopt;
    if (named->second.size() > 1) {
      row.Refuse(Field::KeyName, "more than one golfer is named " + std::string(row.Raw(Field::FirstName)) + " " +
                                     std::string(row.Raw(Field::LastName)) + "; give the KeyName");
      return -1;
    }
    return std::ptrdiff_t(named->second[0]);
  }

  GolferChange& ChangeOf(std::size_t i, bool added) {
    if (changeOf_[i] != kNone) return plan_.changes[changeOf_[i]];
    changeOf_[i] = plan_.changes.size();
    plan_.changes.push_back({Shown(plan_.golfers[i].KeyName), added, {}, 0, 0});
    return plan_.changes.back();
  }

  // A KeyName made from the last name as a secretary would type it.
  std::optional<std::string> NewKey(Row& row) {
    const auto last = row.Text(Field::LastName, w::LastName);
    const auto first = row.Has(Field::FirstName) ? row.Text(Field::FirstName, w::FirstName) : std::string();
    if (!last || !first) return std::nullopt;
    std::string base;
    for (char c : console::UpperText(*last))
      if (c != ' ' && c != '\'' && c != '-' && c != '.' && c != ',') base += c;
    if (base.empty()) return row.Refuse(Field::LastName, "a new golfer needs a KeyName or a last name"), std::nullopt;
    base = base.substr(0, w::KeyName);
    const auto free = [&](const std::string& key) { return !byKey_->Find(key); };
    std::string key = base;
    for (char c : console::UpperText(console::Trim(*first))) {
      if (free(key)) return key;
      if (c != ' ') key = (key + c).substr(0, w::KeyName);
    }
    for (int n = 2; !free(key); ++n) {
      const std::string number = std::to_string(n);
      key = base.substr(0, w::KeyName - number.size()) + number;
    }
    return key;
  }

  static std::string EntryDateToday(const league::CalendarDate& today) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", today.month, today.day, today.year % 100);
    return text;
  }

  // A golfer new to the file, before its row's fields, in a record as
  // default-made (where it is to stand: it is not moved there).
  void StartNewGolfer(GolferRecord& golfer, const std::string& key) const {
    golfer.KeyName = key;
    golfer.EntryDate = entryDate_;
    golfer.TeeType = "W";
    golfer.ScoreCount.assign(w::ScoreCount, ' ');
  }

  void GolferRow(Row& row) {
    const std::size_t refusedBefore = main_.refusals.size();
    std::string key;
    const auto found = Find(row, key, main_);
    if (found && *found < 0) return;
    bool added = false;
    std::size_t i;
    if (found) {
      i = std::size_t(*found);
    } else {
      if (key.empty()) {
        const auto made = NewKey(row);
        if (!made) return;
        key = *made;
      }
      StartNewGolfer(plan_.golfers.emplace_back(), key);
      plan_.changed.push_back(true);
      changeOf_.push_back(kNone);
      lineOf_.push_back(0);
      i = plan_.golfers.size() - 1;
      Remember(i);
      added = true;
    }
    if (lineOf_[i] != 0) {
      row.Refuse(Field::KeyName, "the same golfer as line " + std::to_string(lineOf_[i]));
      return;
    }
    lineOf_[i] = row.line();

    // A golfer added is filled in where it stands; one stored, in a copy
    // that takes its place once the row is read without a refusal.
    std::optional<GolferRecord> copy;
    if (!added) copy = plan_.golfers[i];
    GolferRecord& updated = added ? plan_.golfers[i] : *copy;
    std::vector<FieldChange> fields;
    const struct { Field field; std::string GolferRecord::*member; int width; } texts[] = {
        {Field::LastName, &GolferRecord::LastName, w::LastName},
        {Field::FirstName, &GolferRecord::FirstName, w::FirstName},
        {Field::EntryDate, &GolferRecord::EntryDate, w::EntryDate},
        {Field::StreetAddress, &GolferRecord::StreetAddress, w::StreetAddress},
        {Field::CityStateZip, &GolferRecord::CityStateZip, w::CityStateZip},
        {Field::Phone, &GolferRecord::Phone, w::Phone},
    };
    // A golfer found by name keeps the name as stored, whatever its case in the file.
    const bool foundByName = found && !row.Has(Field::KeyName);
    for (const auto& t : texts) {
      if (!row.Has(t.field)) continue;
      if (foundByName && (t.field == Field::LastName || t.field == Field::FirstName)) continue;
      auto text = row.Text(t.field, t.width);
      if (!text || console::TrimRightView(updated.*t.member) == console::TrimRightView(*text)) continue;
      if (!added) fields.push_back({ColumnOf(t.field).name, Shown(updated.*t.member), Shown(*text)});
      updated.*t.member = std::move(*text);
    }
    if (row.Has(Field::TeeType)) {
      const std::string tee = console::UpperText(row.Raw(Field::TeeType));
      if (tee != "B" && tee != "W" && tee != "R") row.Refuse(Field::TeeType, row.Quoted(Field::TeeType) + " is not B, W or R");
      else if (console::TrimRightView(updated.TeeType) != tee) {
        if (!added) fields.push_back({"TeeType", Shown(updated.TeeType), tee});
        updated.TeeType = tee;
      }
    }
    if (options_.existingHandicap && row.Has(Field::HandicapIndex) && updated.ScoreCountValue() == 0) {
      const auto index = row.Number(Field::HandicapIndex);
      const auto tee = league::TeeOf(updated.TeeType);
      if (index && (*index < -10 || *index > 54)) row.Refuse(Field::HandicapIndex, "an index is from +10.0 to 54.0");
      else if (index && !league_.Home) row.Refuse(Field::HandicapIndex, "the home course is not set up yet");
      else if (index && tee) {
        const league::ScoreSlot slot = league_.Method->ExistingHandicapSlot(*index, league::TeeRatingsOf(*league_.Home, *tee));
        for (int k = 1; k <= league::kScoreSlots; ++k) updated.Slot(k) = k <= league::kExistingHandicapScores ? slot : league::ScoreSlot{};
        updated.SetScoreCount(league::kExistingHandicapScores);
        league::RecomputeIndex(updated, *league_.Method);
        if (!added) fields.push_back({"HandicapIndex", "", std::string(row.Raw(Field::HandicapIndex))});
      }
    }
    if (main_.refusals.size() != refusedBefore) {
      if (added) updated = GolferRecord(), StartNewGolfer(updated, key);  // as it was before the row's fields
      return;
    }
    if (fields.empty() && !added) return;
    if (!added) plan_.golfers[i] = std::move(*copy);
    plan_.changed[i] = true;
    GolferChange& change = ChangeOf(i, added);
    if (added) fields.insert(fields.begin(), {"KeyName", "", change.keyName});
    change.fields = std::move(fields);
  }

  // The stored form of a score's date: mmddy, from itself or from YYYY-MM-DD.
  std::optional<int> DateOf(Row& row, RunState& state) {
    Field field = row.Has(Field::ScoreDate) ? Field::ScoreDate : Field::Date;
    const std::string_view raw = row.Raw(field);
    if (raw.empty()) return 0;
    int stored = -1;
    if (raw.size() == 10 && raw[4] == '-' && raw[7] == '-') {
      const auto year = DigitsOf(raw.substr(0, 4)), month = DigitsOf(raw.substr(5, 2)), day = DigitsOf(raw.substr(8, 2));
      if (year && month && day) stored = *month * 1000 + *day * 10 + *year % 10;
    } else if (const auto number = DigitsOf(raw)) {
      stored = *number;
    }
    if (stored == 0) return 0;
    if (stored < 0 || !state.anyDay(stored))
      return row.Refuse(field, row.Quoted(field) + " is not a date (mmddy or YYYY-MM-DD)"), std::nullopt;
    return stored;
  }

  // A score that may be stored; nothing after a refusal.
  std::optional<int> ScoreOf(Row& row) {
    if (!row.Has(Field::Score)) return row.Refuse(Field::Score, "no score"), std::nullopt;
    const std::optional<double> score = row.Number(Field::Score);
    if (!score) return std::nullopt;
    if (auto problem = league::ScoreProblem(*score)) return row.Refuse(Field::Score, *problem), std::nullopt;
    return int(*score);
  }

  // A rating as the score screen takes it: empty or 0 is the home course's for the golfer's tee.
  std::optional<float> RatingOf(Row& row, Field field, const GolferRecord& golfer) {
    const auto value = row.Has(field) ? row.Number(field) : std::optional<double>(0);
    if (!value) return std::nullopt;
    if (*value == 0) {
      const auto tee = league::TeeOf(golfer.TeeType);
      if (!league_.Home || !tee)
        return row.Refuse(field, "empty, and there is no home course value for the golfer's tee"), std::nullopt;
      const league::TeeRatings home = league::TeeRatingsOf(*league_.Home, *tee);
      return field == Field::Rating ? home.Rating : home.Slope;
    }
    if (field == Field::Rating ? !league::IsCourseRating(*value) : !league::IsSlopeRating(*value))
      return row.Refuse(field, field == Field::Rating ? league::kCourseRatingRange : league::kSlopeRange), std::nullopt;
    return float(*value);
  }

  void ScoreRow(Row& row, RunState& state) {
    std::string key;
    const auto found = Find(row, key, state);
    if (!found) {
      row.Refuse(Field::KeyName, "no golfer " + (key.empty() ? std::string(row.Raw(Field::FirstName)) + " " +
                                                                   std::string(row.Raw(Field::LastName))
                                                             : console::Cp437TextToUtf8(key)));
      return;
    }
    if (*found < 0) return;
    const std::size_t i = std::size_t(*found);
    const GolferRecord& golfer = (*stored_)[i];  // nothing changes until the scores are posted
    const std::optional<int> score = ScoreOf(row);
    const auto date = DateOf(row, state);
    const auto rating = RatingOf(row, Field::Rating, golfer);
    const auto slope = RatingOf(row, Field::Slope, golfer);
    if (!score || !date || !rating || !slope) return;
    state.newScores.Add(std::uint32_t(i), {*date, *score, *rating, *slope});
  }

  // Dated scores in the order they were played, after the undated ones.
  void PostScores() {
    // The new scores golfer by golfer, each golfer's stretches in file order.
    const std::size_t count = plan_.golfers.size();
    std::vector<std::size_t> first(count + 1, 0);
    std::size_t stretches = 0;
    for (const NewScores& run : newScores_) {
      stretches += run.stretches.size();
      for (const Stretch& stretch : run.stretches) ++first[stretch.golfer + 1];
    }
    for (std::size_t i = 0; i < count; ++i) first[i + 1] += first[i];
    std::vector<std::span<const league::ScoreSlot>> grouped(stretches);
    {
      std::vector<std::size_t> next(first.begin(), first.end() - 1);
      for (const NewScores& run : newScores_) {
        const league::ScoreSlot* at = run.scores.data();
        for (const Stretch& stretch : run.stretches) {
          grouped[next[stretch.golfer]++] = {at, stretch.count};
          at += stretch.count;
        }
      }
    }

    // Each golfer with scores in the file is said once, in golfer order: its
    // place in plan_.changes known before they are posted, its name there
    // put as it is posted.
    const std::size_t changesBefore = plan_.changes.size();
    {
      std::size_t said = changesBefore;
      for (std::size_t i = 0; i < count; ++i)
        if (first[i] != first[i + 1] && changeOf_[i] == kNone) changeOf_[i] = said++;
      plan_.changes.resize(said);
    }

    // Each golfer's scores are posted apart from every other's: a long list
    // of golfers on a few threads, each a run of them.
    std::vector<int> added(count, 0), read(count, 0);
    const auto post = [&](std::size_t from, std::size_t to) {
      DaysOf playedOn(options_.today);
      std::vector<league::ScoreSlot> scores, stored, toPost;
      std::vector<std::pair<league::CalendarDate, league::ScoreSlot>> played;
      for (std::size_t i = from; i < to; ++i) {
        if (first[i] == first[i + 1]) continue;
        scores.clear();
        for (std::size_t k = first[i]; k < first[i + 1]; ++k) scores.insert(scores.end(), grouped[k].begin(), grouped[k].end());
        read[i] = int(scores.size());
        GolferRecord& golfer = plan_.golfers[i];
        if (changeOf_[i] >= changesBefore) plan_.changes[changeOf_[i]].keyName = Shown(golfer.KeyName);
        stored.assign(golfer.Slots.begin(), golfer.Slots.begin() + golfer.ScoreCountValue());
        toPost.clear();
        // The file lists them oldest first, the slots newest first: looked for from the end.
        for (const league::ScoreSlot& score : scores) {
          const auto same = std::find(stored.rbegin(), stored.rend(), score);
          if (same != stored.rend()) stored.erase(std::next(same).base());
          else toPost.push_back(score);
        }
        // Sorted by the day each was played, worked out once a score.
        played.clear();
        for (const league::ScoreSlot& score : toPost)
          played.push_back({playedOn(score.ScoreDate).value_or(league::CalendarDate{}), score});
        const auto sooner = [](const auto& a, const auto& b) { return a.first < b.first; };
        // A golfer's few are sorted where they are, each after those of its
        // day before it, without the buffer stable_sort takes.
        if (played.size() <= 32) {
          for (std::size_t k = 1; k < played.size(); ++k)
            for (std::size_t j = k; j > 0 && sooner(played[j], played[j - 1]); --j) std::swap(played[j], played[j - 1]);
        } else {
          std::stable_sort(played.begin(), played.end(), sooner);
        }
        for (std::size_t k = 0; k < played.size(); ++k) toPost[k] = played[k].second;
        added[i] = int(toPost.size());
        if (toPost.empty()) continue;
        league::PostScores(golfer, toPost);
        league::RecomputeIndex(golfer, *league_.Method);
      }
    };
    constexpr std::size_t kRun = 4096;
    const std::size_t threads = std::min({kMostThreads, console::RunsOnEveryCore(count, kRun), (count + kRun - 1) / kRun});
    console::WorkInRuns(count, threads, [&](std::size_t, std::size_t from, std::size_t to) { post(from, to); });
    for (std::size_t i = 0; i < count; ++i) {
      if (read[i] == 0) continue;
      GolferChange& change = plan_.changes[changeOf_[i]];
      change.scoresAdded = added[i];
      change.scoresStored = read[i] - added[i];
      plan_.scoresStored += change.scoresStored;
      plan_.scoresAdded += change.scoresAdded;
      if (added[i] > 0) plan_.changed[i] = true;
    }
  }

  ImportKind kind_;
  const league::LeagueContents& league_;
  const std::vector<GolferRecord>* stored_ = &league_.Golfers;  // the golfers as the file holds them
  ImportOptions options_;
  ImportPlan plan_;
  std::array<int, kFields> at_{};
  const std::string entryDate_;  // a new golfer's
  RunState main_;  // the state of a file read from start to end
  std::optional<KeyNames> byKey_;  // once stored_ is settled
  std::optional<std::unordered_map<std::string, std::vector<std::size_t>>> byName_;
  std::once_flag byNameMade_;
  // One a golfer: its place in plan_.changes, the line of the file that changed it.
  static constexpr std::size_t kNone = std::size_t(-1);
  std::vector<std::size_t> changeOf_;
  std::vector<int> lineOf_;
  // The new scores, golfer by place, in runs in file order.
  std::vector<NewScores> newScores_;
};

}  // namespace

std::optional<ImportKind> ImportNamed(std::string_view name) {
  if (name == "golfers") return ImportKind::Golfers;
  if (name == "scores") return ImportKind::Scores;
  return std::nullopt;
}

bool ImportPlan::ChangesAnything() const { return std::find(changed.begin(), changed.end(), true) != changed.end(); }

ImportPlan PlanImport(ImportKind kind, std::string_view csv, const league::LeagueContents& league,
                      const ImportOptions& options) {
  ImportPlan plan = Planner(kind, league, options).Run(csv);
  plan.method = league.Method;
  plan.today = options.today;
  return plan;
}

ImportPlan PlanImport(ImportKind kind, std::string_view csv, league::LeagueContents&& league,
                      const ImportOptions& options) {
  return ImportPlanner(kind, std::move(league), options).Plan(csv);
}

// The league held where the planner's view of it stays put.
struct ImportPlanner::Made {
  Made(ImportKind kind, league::LeagueContents&& taken, const ImportOptions& planned)
      : league(std::move(taken)), options(planned), planner(kind, league, options, &league.Golfers) {}
  league::LeagueContents league;
  ImportOptions options;
  Planner planner;
};

ImportPlanner::ImportPlanner(ImportKind kind, league::LeagueContents&& league, const ImportOptions& options)
    : made_(std::make_unique<Made>(kind, std::move(league), options)) {}

ImportPlanner::ImportPlanner(ImportPlanner&&) noexcept = default;

ImportPlanner::~ImportPlanner() = default;

ImportPlan ImportPlanner::Plan(std::string_view csv) {
  ImportPlan plan = made_->planner.Run(csv);
  plan.method = made_->league.Method;
  plan.today = made_->options.today;
  return plan;
}

}  // namespace sheets
