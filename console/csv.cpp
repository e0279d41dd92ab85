#include "console/csv.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "console/work_in_runs.h"

namespace console {

namespace {

// The header line's most used separator; the comma when it has none.
char SeparatorOf(std::string_view text) {
  const std::string_view header = text.substr(0, text.find_first_of("\r\n"));
  char best = ',';
  long bestCount = 0;
  for (char candidate : {',', ';', '\t'}) {
    const long count = std::count(header.begin(), header.end(), candidate);
    if (count > bestCount) best = candidate, bestCount = count;
  }
  return best;
}

// The one rule: a field is quoted when it holds a quote, a line end or the
// separator, its quotes doubled. Written at `at`, which has room for
// 2 * text.size() + 2 bytes; gives the end.
char* WriteCsvField(std::string_view text, char separator, char* at) {
  // The four characters as bits of one word when they are below 64, as the
  // separators are: one test a character, a field being mostly plain.
  const auto below64 = [](char c) { return static_cast<unsigned char>(c) < 64; };
  const std::uint64_t special = (std::uint64_t(1) << '"') | (std::uint64_t(1) << '\r') | (std::uint64_t(1) << '\n') |
                                (below64(separator) ? std::uint64_t(1) << separator : 0);
  const auto quoted = [&](char c) {
    return below64(c) ? (special >> static_cast<unsigned char>(c) & 1) != 0 : c == separator;
  };
  char* const start = at;
  for (const char c : text) {
    if (quoted(c)) {
      at = start;
      *at++ = '"';
      for (const char q : text) {
        if (q == '"') *at++ = '"';
        *at++ = q;
      }
      *at++ = '"';
      return at;
    }
    *at++ = c;
  }
  return at;
}

}  // namespace

std::size_t CountLineEnds(std::string_view text) {
  // Counted a byte at a time in blocks of 255: the compiler adds up a
  // block in byte lanes, many at a step, where a wider count takes fewer.
  std::size_t lines = 0;
  while (!text.empty()) {
    const std::size_t block = std::min<std::size_t>(text.size(), 255);
    unsigned char inBlock = 0;
    for (std::size_t i = 0; i < block; ++i) inBlock += static_cast<unsigned char>(text[i] == '\n');
    lines += inBlock;
    text.remove_prefix(block);
  }
  return lines;
}

namespace {

std::size_t RoomFor(std::string_view text) { return 2 * text.size() + 2; }

// Reads a file's records one after another. A record without a quote, as
// most are, is cut at its separators in place; one with quotes goes through
// every character, and a field the file writes in pieces (a doubled quote,
// a quote amid it) is joined apart.
class RecordReader {
 public:
  RecordReader(std::string_view text, char separator, const std::function<void(const CsvFields&)>& reader,
               int firstLine = 1)
      : text_(text), separator_(separator), reader_(reader), line_(firstLine) {
    for (char c : {separator, '"', '\r', '\n'}) special_[static_cast<unsigned char>(c)] = true;
  }

  void ReadAll() {
    while (at_ < text_.size())
      if (!PlainRecord()) QuotedRecord();
  }

 private:
  // The end of the run of plain characters from i.
  std::size_t RunEnd(std::size_t i) const {
    while (i < text_.size() && !special_[static_cast<unsigned char>(text_[i])]) ++i;
    return i;
  }

  // The record from at_ if it has no quote; false, and nothing read, if it has.
  bool PlainRecord() {
    fields_.clear();
    std::size_t start = at_;
    for (;;) {
      const std::size_t end = RunEnd(start);
      if (end < text_.size() && text_[end] == '"') return false;
      fields_.push_back(text_.substr(start, end - start));
      if (end < text_.size() && text_[end] == separator_) {
        start = end + 1;
        continue;
      }
      EndRecord(end, 0);
      return true;
    }
  }

  // The record from at_, quotes and all.
  void QuotedRecord() {
    fields_.assign(1, {});
    joined_.assign(1, false);
    int lineEnds = 0;  // within quotes
    bool quoted = false;
    std::size_t i = at_;
    while (i < text_.size()) {
      if (quoted) {
        // Everything up to the next quote, line ends included.
        const std::size_t quote = std::min(text_.find('"', i), text_.size());
        lineEnds += int(std::count(text_.begin() + long(i), text_.begin() + long(quote), '\n'));
        Add(i, quote);
        if (quote + 1 < text_.size() && text_[quote + 1] == '"') {
          Add(quote, quote + 1);
          i = quote + 2;
        } else {
          quoted = false;
          i = std::min(quote + 1, text_.size());
        }
        continue;
      }
      const std::size_t end = RunEnd(i);
      Add(i, end);
      if (end == text_.size() || text_[end] == '\r' || text_[end] == '\n') {
        i = end;
        break;
      }
      i = end + 1;
      if (text_[end] == '"') {
        quoted = true;
      } else {
        fields_.emplace_back();
        joined_.push_back(false);
      }
    }
    for (std::size_t f = 0; f < fields_.size(); ++f)
      if (joined_[f]) fields_[f] = pieces_[f];
    EndRecord(i, lineEnds);
  }

  // text_[begin, end) added to the last field.
  void Add(std::size_t begin, std::size_t end) {
    if (begin == end) return;
    const std::size_t f = fields_.size() - 1;
    std::string_view& field = fields_[f];
    const std::string_view piece = text_.substr(begin, end - begin);
    if (pieces_.size() <= f) pieces_.resize(f + 1);
    if (joined_[f]) {
      pieces_[f].append(piece);
    } else if (field.empty()) {
      field = piece;
    } else if (field.data() + field.size() == piece.data()) {
      field = {field.data(), field.size() + piece.size()};
    } else {
      pieces_[f].assign(field).append(piece);
      joined_[f] = true;
    }
  }

  // Hands the record read to the reader unless it is a blank line; the
  // next starts past the line end at end.
  void EndRecord(std::size_t end, int lineEnds) {
    if (fields_.size() > 1 || !fields_[0].empty()) reader_({line_, fields_});
    line_ += lineEnds;
    at_ = end;
    if (at_ == text_.size()) return;
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
    ++at_;
    ++line_;
  }

  std::string_view text_;
  char separator_;
  const std::function<void(const CsvFields&)>& reader_;
  std::array<bool, 256> special_{};
  std::size_t at_ = 0;  // where the next record starts
  int line_ = 1;        // the line it starts on
  std::vector<std::string_view> fields_;
  std::vector<std::string> pieces_;
  std::vector<char> joined_;
};

}  // namespace

void AppendCsvField(std::string_view text, char separator, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + RoomFor(text));
  out.resize(std::size_t(WriteCsvField(text, separator, out.data() + start) - out.data()));
}

std::string CsvField(std::string_view text, char separator) {
  std::string field;
  AppendCsvField(text, separator, field);
  return field;
}

namespace {

template <typename Fields>
void AppendLine(const Fields& fields, char separator, std::string& out) {
  // The whole line written in place at once.
  std::size_t room = 2;
  for (std::string_view field : fields) room += RoomFor(field) + 1;
  const std::size_t start = out.size();
  out.resize(start + room);
  char* at = out.data() + start;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) *at++ = separator;
    at = WriteCsvField(fields[i], separator, at);
  }
  *at++ = '\r';
  *at++ = '\n';
  out.resize(std::size_t(at - out.data()));
}

}  // namespace

void AppendCsvLine(const CsvRow& fields, char separator, std::string& out) { AppendLine(fields, separator, out); }

void AppendCsvLine(std::span<const std::string_view> fields, char separator, std::string& out) {
  AppendLine(fields, separator, out);
}

std::string CsvText(const CsvRow& header, const std::vector<CsvRow>& rows, CsvStyle style) {
  std::string out(style.byteOrderMark ? kByteOrderMark : "");
  AppendCsvLine(header, style.separator, out);
  for (const CsvRow& row : rows) AppendCsvLine(row, style.separator, out);
  return out;
}

char ReadCsv(std::string_view text, const std::function<void(const CsvFields&)>& reader) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const char separator = SeparatorOf(text);
  RecordReader(text, separator, reader).ReadAll();
  return separator;
}

namespace {

// What one pass through a run finds: its line ends, and whether its records
// can be told apart where it starts (no quote, which may hold a line end;
// every CR the start of a CRLF).
struct RunLook {
  std::size_t lineEnds = 0;
  bool plain = false;
};
RunLook LookThrough(std::string_view text) {
  // Counted as CountLineEnds counts, each block of 255 bytes once for each
  // byte looked for while it is at hand.
  const char* const at = text.data();
  const std::size_t size = text.size();
  std::size_t ends = 0, quotes = 0, returns = 0, pairs = 0;
  for (std::size_t from = 0; from < size; from += 255) {
    const std::size_t to = std::min(size, from + 255);
    unsigned char e = 0, q = 0, r = 0, p = 0;
    for (std::size_t i = from; i < to; ++i) e += static_cast<unsigned char>(at[i] == '\n');
    for (std::size_t i = from; i < to; ++i) q += static_cast<unsigned char>(at[i] == '"');
    for (std::size_t i = from; i < to; ++i) r += static_cast<unsigned char>(at[i] == '\r');
    for (std::size_t i = from; i < std::min(to, size - 1); ++i)
      p += static_cast<unsigned char>((at[i] == '\r') & (at[i + 1] == '\n'));
    ends += e, quotes += q, returns += r, pairs += p;
  }
  return {ends, quotes == 0 && returns == pairs};
}

}  // namespace

std::optional<CsvRuns> CutCsv(std::string_view text, std::size_t runs) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::size_t headerEnd = text.find('\n');
  if (headerEnd == std::string_view::npos || headerEnd == 0 || text[0] == '\r') return std::nullopt;
  if (text.substr(0, headerEnd).find('"') != std::string_view::npos) return std::nullopt;
  CsvRuns cut;
  cut.separator = SeparatorOf(text);
  cut.header = text.substr(0, headerEnd + 1);
  // Each run ends just past a line end, the next starting a line of its own.
  std::size_t at = headerEnd + 1;
  const std::size_t step = std::max<std::size_t>((text.size() - at) / std::max<std::size_t>(runs, 1), 1);
  while (at < text.size()) {
    std::size_t end = std::min(at + step, text.size());
    end = end == text.size() ? end : std::min(text.find('\n', end - 1), text.size() - 1) + 1;
    cut.runs.push_back({text.substr(at, end - at), 0});
    at = end;
  }
  // Each run looked through once, on a thread of its own (a long file's
  // take a while): its lines counted, and whether it can be read by itself.
  constexpr std::size_t kLong = 1 << 20;
  std::vector<char> plain(cut.runs.size(), 0);  // not vector<bool>: each thread writes its own
  WorkInRuns(cut.runs.size(), std::min(cut.runs.size(), RunsFor(text.size(), kLong)), [&](std::size_t, std::size_t from, std::size_t to) {
    for (std::size_t r = from; r < to; ++r) {
      const RunLook look = LookThrough(cut.runs[r].text);
      cut.runs[r].lineEnds = look.lineEnds;
      plain[r] = look.plain;
    }
  });
  // A run that cannot be read by itself: the file is read from its start.
  if (std::find(plain.begin(), plain.end(), 0) != plain.end()) return std::nullopt;
  int line = 2;
  for (CsvRun& run : cut.runs) {
    run.firstLine = line;
    run.plain = true;
    line += int(run.lineEnds);
  }
  return cut;
}

bool ReadCsvRun(const CsvRun& run, char separator, const std::function<void(const CsvFields&)>& reader) {
  if (!run.plain && !LookThrough(run.text).plain) return false;
  RecordReader(run.text, separator, reader, run.firstLine).ReadAll();
  return true;
}

CsvFile ParseCsv(std::string_view text) {
  CsvFile file;
  file.separator = ReadCsv(text, [&](const CsvFields& record) {
    file.records.push_back({record.line, CsvRow(record.fields.begin(), record.fields.end())});
  });
  return file;
}

}  // namespace console
