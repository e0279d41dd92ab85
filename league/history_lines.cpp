#include "league/history_lines.h"

#include <algorithm>
#include <string>

#include "console/csv.h"
#include "console/work_in_runs.h"

namespace league {

namespace {

constexpr unsigned char kLong = 0xFF;

}  // namespace

HistoryLines HistoryLines::Of(std::string_view fileBytes) {
  const std::string_view whole = fileBytes.substr(0, WholeHistoryLines(fileBytes));
  if (std::optional<HistoryLines> dealt = Deal(whole)) return std::move(*dealt);
  HistoryLines lines;
  lines.whole_ = HandicapHistory::ParseFromStart(whole);
  return lines;
}

std::optional<HistoryLines> HistoryLines::Deal(std::string_view text) {
  constexpr std::size_t kLeast = 1 << 20;  // a shorter file is read sooner on one thread
  const std::size_t runs = console::RunsOnEveryCore(text.size(), kLeast);
  if (runs < 2) return std::nullopt;
  const std::optional<console::CsvRuns> cut = console::CutCsv(text, runs);
  if (!cut) return std::nullopt;
  // First each run's lines dealt to the tables by their key, in the run's
  // order; then each table takes its lines from run after run, a golfer's in
  // the file's order. A line of another width, or with no key, is no event.
  // A line dealt keeps a copy of a key of a KeyName's width: the tables are
  // then filled without going back to lines all over the file.
  struct Line {
    std::string_view text;
    std::array<char, kKeyNameWidth> copy;
    unsigned char copied;  // the key's length; kLong: the key, in the file, is longer
    std::string_view key;
    std::string_view Key() const { return copied == kLong ? key : std::string_view(copy.data(), copied); }
  };
  std::vector<console::CsvRun> parts{{cut->header, 1}};
  parts.insert(parts.end(), cut->runs.begin(), cut->runs.end());
  std::vector<std::array<std::vector<Line>, kHistoryTables>> dealt(parts.size());
  std::vector<char> apart(parts.size(), 0);
  auto deal = [&](std::size_t p) {
    // Room for a table's share of the lines, of the length the suite writes
    // them and some, so that few are moved as more come.
    constexpr std::size_t kShortLine = 48;
    const std::size_t share = parts[p].text.size() / kShortLine / kHistoryTables + 16;
    for (std::vector<Line>& lines : dealt[p]) lines.reserve(share);
    const std::string_view text = parts[p].text;
    apart[p] = console::ReadCsvRun(parts[p], cut->separator, [&](const console::CsvFields& record) {
      const std::optional<std::string_view> key = HistoryLineKey(record.fields);
      if (!key) return;
      // The line with its line end: a golfer's lines are read back as one text.
      const auto& fields = record.fields;
      const std::size_t start = std::size_t(fields.front().data() - text.data());
      std::size_t end = std::size_t(fields.back().data() + fields.back().size() - text.data());
      if (end < text.size() && text[end] == '\r') ++end;
      if (end < text.size() && text[end] == '\n') ++end;
      Line line{text.substr(start, end - start), {}, kLong, *key};
      if (key->size() <= kKeyNameWidth) line.copied = (unsigned char)key->copy(line.copy.data(), key->size());
      dealt[p][HistoryTableOf(*key)].push_back(line);
    });
  };
  // The header line here, and a run a thread.
  deal(0);
  console::WorkInRuns(cut->runs.size(), std::min(runs, cut->runs.size()), [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t r = from; r < to; ++r) deal(r + 1);
  });
  if (std::count(apart.begin(), apart.end(), 0) > 0) return std::nullopt;
  HistoryLines lines;
  lines.separator_ = cut->separator;
  // Each table's lines laid out key after key, each key's in the file's
  // order: first each line told its key's place among the table's keys and
  // the keys' lines counted, then each line put in its place.
  console::WorkInRuns(kHistoryTables, std::min(runs, kHistoryTables), [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t t = from; t < to; ++t) {
      Table& table = lines.tables_[t];
      std::size_t count = 0;
      for (const auto& part : dealt) count += part[t].size();
      std::vector<std::uint32_t> keyOf;
      keyOf.reserve(count);
      std::vector<std::uint32_t> keyLines;
      const Line* last = nullptr;
      for (const auto& part : dealt)
        for (const Line& line : part[t]) {
          if (!last || line.Key() != last->Key()) {
            auto found = table.keys.find(line.Key());
            if (found == table.keys.end()) {
              // The table keeps the key as the file has it.
              found = table.keys.try_emplace(line.key, std::uint32_t(keyLines.size()), 0).first;
              keyLines.push_back(0);
            }
            last = &line;
            keyOf.push_back(found->second.first);
          } else {
            keyOf.push_back(keyOf.back());
          }
          ++keyLines[keyOf.back()];
        }
      std::vector<std::uint32_t> next(keyLines.size());
      for (std::size_t k = 1; k < keyLines.size(); ++k) next[k] = next[k - 1] + keyLines[k - 1];
      for (auto& [key, place] : table.keys) place = {next[place.first], keyLines[place.first]};
      table.lines.resize(count);
      std::size_t i = 0;
      for (const auto& part : dealt)
        for (const Line& line : part[t]) table.lines[next[keyOf[i++]]++] = line.text;
    }
  });
  return lines;
}

void HistoryLines::ReadLines(std::span<const std::string_view> lines, GolferHistory& into) const {
  // The golfer's lines, joined and read as one run: dealt only from runs
  // that read by themselves (no quote, no lone CR), so does their join,
  // with no need to look through it again. The room for them is kept from
  // golfer to golfer.
  thread_local std::string joined;
  joined.clear();
  for (std::string_view line : lines) joined += line;
  console::ReadCsvRun({joined, 0, 0, true}, separator_, [&](const console::CsvFields& record) {
    if (std::optional<HistoryEvent> event = HistoryEventOf(record.fields)) into.Add(std::move(*event));
  });
}

void HistoryLines::Read(std::string_view keyName, GolferHistory& into) const {
  into.Clear();
  if (whole_) {
    into = whole_->Of(keyName);
    return;
  }
  const std::string_view key = HistoryKeyIn(keyName);
  const Table& table = tables_[HistoryTableOf(key)];
  if (const auto found = table.keys.find(key); found != table.keys.end()) ReadLines(table.LinesOf(found->second), into);
}

void HistoryLines::ReadTable(std::size_t table,
                             const std::function<void(std::string_view key, GolferHistory golfer)>& each) const {
  // Read into room kept from golfer to golfer, then copied at its length:
  // no list is moved as it grows.
  GolferHistory read;
  for (const auto& [key, place] : tables_[table].keys) {
    read.Clear();
    ReadLines(tables_[table].LinesOf(place), read);
    // A key none of whose lines is an event is no golfer's.
    if (!read.Empty()) each(key, read);
  }
}

}  // namespace league
