// What the programs store reads back the same: a line of text and number
// items written by WriteItems is read back item by item as written (a quote
// as an apostrophe), and a
// record's text fields come back as typed, cut or padded to their width.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "console/files.h"
#include "console/numbers.h"
#include "league/golfer_record.h"
#include "league/record_bytes.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A text the programs may store in a quoted item: what a field or a typed
// answer can hold, a line of characters from the blank up.
bool Storable(const std::string& text) {
  for (unsigned char c : text)
    if (c < ' ') return false;
  return true;
}

// As it reads back: a quote is stored as an apostrophe.
std::string Stored(std::string text) {
  std::replace(text.begin(), text.end(), '"', '\'');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Items are separated by a zero byte; one that reads as a number goes as one.
  std::vector<std::string> texts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) texts.emplace_back();
    else texts.back() += char(data[i]);
  }
  std::vector<console::Item> items;
  for (const std::string& text : texts) {
    if (!Storable(text)) return 0;
    items.emplace_back(text);
  }
  const console::Files files(fuzz::Folder());
  console::SeqWriter out = files.OpenOutput("Items.Seq");
  out.WriteItems(items);
  out.WriteItems({12.5, -3, 0});
  out.Close();
  console::SeqReader in = files.OpenInput("Items.Seq");
  for (const std::string& text : texts) FUZZ_CHECK(in.ReadText() == Stored(text));
  FUZZ_CHECK(in.ReadNumber() == 12.5);
  FUZZ_CHECK(in.ReadNumber() == -3);
  FUZZ_CHECK(in.ReadNumber() == 0);
  FUZZ_CHECK(in.AtEnd());

  league::GolferRecord golfer;
  golfer.LastName = texts[0];
  golfer.FirstName = texts.size() > 1 ? texts[1] : "";
  const league::GolferRecord back = league::GolferRecord::Decode(golfer.Encode());
  FUZZ_CHECK(back.LastName == league::Fit(golfer.LastName, league::golfer_width::LastName));
  FUZZ_CHECK(back.FirstName == league::Fit(golfer.FirstName, league::golfer_width::FirstName));
  return 0;
}
