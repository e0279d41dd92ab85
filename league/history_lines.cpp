#include "league/history_lines.h"

#include <algorithm>
#include <string>

#include "console/csv.h"
#include "console/work_in_runs.h"

namespace league {

HistoryLines HistoryLines::Of(std::string_view fileBytes) {
  const std::string_view whole = fileBytes.substr(0, WholeHistoryLines(fileBytes));
  if (std::optional<HistoryLines> dealt = Deal(whole)) return std::move(*dealt);
  HistoryLines lines;
  lines.whole_ = HandicapHistory::Parse(whole);
  return lines;
}

std::optional<HistoryLines> HistoryLines::Deal(std::string_view text) {
  constexpr std::size_t kLeast = 1 << 20;  // a shorter file is read sooner on one thread
  const std::size_t runs = console::RunsFor(text.size(), kLeast);
  if (runs < 2) return std::nullopt;
  const std::optional<console::CsvRuns> cut = console::CutCsv(text, runs);
  if (!cut) return std::nullopt;
  // First each run's lines dealt to the tables by their key, in the run's
  // order; then each table takes its lines from run after run, a golfer's in
  // the file's order. A line of another width, or with no key, is no event.
  struct Line {
    std::string_view key, text;
  };
  std::vector<console::CsvRun> parts{{cut->header, 1}};
  parts.insert(parts.end(), cut->runs.begin(), cut->runs.end());
  std::vector<std::array<std::vector<Line>, kHistoryTables>> dealt(parts.size());
  std::vector<char> apart(parts.size(), 0);
  console::WorkInRuns(parts.size(), std::min(runs, parts.size()), [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t p = from; p < to; ++p) {
      // Room for a table's share of the lines and some, so that few are moved as more come.
      const std::size_t share = console::CountLineEnds(parts[p].text) / kHistoryTables * 5 / 4 + 16;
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
        dealt[p][HistoryTableOf(*key)].push_back({*key, text.substr(start, end - start)});
      });
    }
  });
  if (std::count(apart.begin(), apart.end(), 0) > 0) return std::nullopt;
  HistoryLines lines;
  lines.separator_ = cut->separator;
  console::WorkInRuns(kHistoryTables, std::min(runs, kHistoryTables), [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t table = from; table < to; ++table) {
      Keys& keys = lines.tables_[table];
      std::vector<std::string_view>* last = nullptr;
      std::string_view lastKey;
      for (const auto& part : dealt)
        for (const Line& line : part[table]) {
          if (!last || line.key != lastKey) last = &keys[line.key], lastKey = line.key;
          last->push_back(line.text);
        }
    }
  });
  return lines;
}

void HistoryLines::ReadLines(const std::vector<std::string_view>& lines, GolferHistory& into) const {
  // The golfer's lines, none of which holds a quote, joined and read as one
  // run; the room for them kept from golfer to golfer.
  thread_local std::string joined;
  joined.clear();
  for (std::string_view line : lines) joined += line;
  console::ReadCsvRun({joined, 0}, separator_, [&](const console::CsvFields& record) {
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
  const Keys& keys = tables_[HistoryTableOf(key)];
  if (const auto found = keys.find(key); found != keys.end()) ReadLines(found->second, into);
}

void HistoryLines::ReadTable(std::size_t table,
                             const std::function<void(std::string_view key, GolferHistory golfer)>& each) const {
  // Read into room kept from golfer to golfer, then copied at its length:
  // no list is moved as it grows.
  GolferHistory read;
  for (const auto& [key, lines] : tables_[table]) {
    read.Clear();
    ReadLines(lines, read);
    each(key, read);
  }
}

}  // namespace league
