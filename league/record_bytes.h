#pragma once
// Reading and writing the fields of a fixed-length record, byte by byte:
// texts padded with blanks, 16-bit little-endian whole numbers and IEEE
// single-precision reals, little-endian.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/text.h"

namespace league {

// A text cut or blank-padded to a field's width.
inline std::string Fit(std::string_view text, int width) {
  std::string fitted(text.substr(0, std::size_t(width)));
  fitted.resize(std::size_t(width), ' ');
  return fitted;
}

using console::TrimRight;

enum class FieldKind { Text, Whole, Single };

// One field of a record format, named as a spreadsheet's column would be.
struct RecordField {
  std::string name;
  int offset;
  int width;  // 2 for a whole number, 4 for a real
  FieldKind kind;
  bool operator==(const RecordField&) const = default;
};

class RecordBytes {
 public:
  explicit RecordBytes(int length) : bytes_(std::size_t(length), '\0') {}
  explicit RecordBytes(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }

  std::string Text(int offset, int width) const { return bytes_.substr(std::size_t(offset), std::size_t(width)); }
  void SetText(int offset, int width, std::string_view text) {
    const std::size_t length = std::min(text.size(), std::size_t(width));
    std::copy_n(text.begin(), length, bytes_.begin() + offset);
    std::fill_n(bytes_.begin() + offset + long(length), std::size_t(width) - length, ' ');
  }

  std::int16_t Whole(int offset) const {
    auto b = [&](int i) { return std::uint16_t(static_cast<unsigned char>(bytes_[std::size_t(offset + i)])); };
    return std::int16_t(std::uint16_t(b(0) | (b(1) << 8)));
  }
  void SetWhole(int offset, int value) {
    auto v = std::uint16_t(std::int16_t(value));
    bytes_[std::size_t(offset)] = char(v & 0xff);
    bytes_[std::size_t(offset + 1)] = char(v >> 8);
  }

  float Single(int offset) const {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
      bits = (bits << 8) | static_cast<unsigned char>(bytes_[std::size_t(offset + i)]);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  void SetSingle(int offset, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) bytes_[std::size_t(offset + i)] = char((bits >> (8 * i)) & 0xff);
  }

 private:
  std::string bytes_;
};

// A record format is one field table: a function that visits every field of
// a record with its name and place, as visit(name, offset, width, text) for a
// text, visit(name, offset, whole) for a 16-bit whole number and
// visit(name, offset, single) for a real. Encoding, decoding and the list of
// fields a spreadsheet's columns are named after all walk that one table, so
// they cannot disagree.
namespace fields {

// A field's name: "KeyName", or one of several alike with its number,
// "Player3" or "ScoreDate20".
struct Name {
  const char* text;
  int number = 0;  // 0 for a field of its own
  std::string Text() const { return number == 0 ? text : text + std::to_string(number); }
};

struct Writer {
  RecordBytes& r;
  void operator()(Name, int offset, int width, const std::string& text) const { r.SetText(offset, width, text); }
  void operator()(Name, int offset, const int& whole) const { r.SetWhole(offset, whole); }
  void operator()(Name, int offset, const float& single) const { r.SetSingle(offset, single); }
};

struct Reader {
  const RecordBytes& r;
  void operator()(Name, int offset, int width, std::string& text) const { text = r.Text(offset, width); }
  void operator()(Name, int offset, int& whole) const { whole = r.Whole(offset); }
  void operator()(Name, int offset, float& single) const { single = r.Single(offset); }
};

// The record's bytes: a record of length bytes of fill, its fields set.
template <class Record, class Table>
std::string Encode(const Record& record, int length, char fill, Table eachField) {
  RecordBytes r{std::string(std::size_t(length), fill)};
  eachField(record, Writer{r});
  return r.bytes();
}

// The record from its bytes; a short record reads as padded with pad.
template <class Record, class Table>
Record Decode(std::string_view bytes, int length, char pad, Table eachField) {
  std::string whole(bytes);
  whole.resize(std::size_t(length), pad);
  const RecordBytes r{std::move(whole)};
  Record record;
  eachField(record, Reader{r});
  return record;
}

struct Lister {
  std::vector<RecordField>& list;
  void operator()(Name name, int offset, int width, const std::string&) const {
    list.push_back({name.Text(), offset, width, FieldKind::Text});
  }
  void operator()(Name name, int offset, const int&) const {
    list.push_back({name.Text(), offset, 2, FieldKind::Whole});
  }
  void operator()(Name name, int offset, const float&) const {
    list.push_back({name.Text(), offset, 4, FieldKind::Single});
  }
};

// Every field of the table, in file order.
template <class Record, class Table>
std::vector<RecordField> List(Table eachField) {
  std::vector<RecordField> list;
  const Record record{};
  eachField(record, Lister{list});
  std::stable_sort(list.begin(), list.end(),
                   [](const RecordField& a, const RecordField& b) { return a.offset < b.offset; });
  return list;
}

}  // namespace fields

}  // namespace league
