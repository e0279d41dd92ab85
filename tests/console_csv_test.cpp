/*
 * Pins the CSV writer and reader to literal bytes and to each other, then the conversion between
 * CP437 and UTF-8 text. CsvField quotes a single value, CsvText joins a header and rows into
 * CRLF-ended lines, and ParseCsv is handed that text to show that separator, fields and line
 * numbers survive the trip. The tests share no state.
 */
#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/csv.h"

namespace {

using console::CsvField;
using console::ParseCsv;

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  const struct {
    const char* text;
    char separator;
    const char* field;
  } cases[] = {
      {"SMITH", ',', "SMITH"},
      {"", ',', ""},
      {"12 Oak St, Apt 4", ',', "\"12 Oak St, Apt 4\""},
      {"12 Oak St, Apt 4", ';', "12 Oak St, Apt 4"},
      {"a;b", ';', "\"a;b\""},
      {"the \"Bear\"", ',', "\"the \"\"Bear\"\"\""},
      {"two\r\nlines", ',', "\"two\r\nlines\""},
      {"lf\nonly", ',', "\"lf\nonly\""},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text, c.separator), c.field) << c.text;
}

TEST(CsvText, HeaderRowsCrlfAndByteOrderMark) {
  EXPECT_EQ(console::CsvText({"KeyName", "City"}, {{"SMITH", "Ames, IA"}, {"JONES", ""}}),
            "KeyName,City\r\nSMITH,\"Ames, IA\"\r\nJONES,\r\n");
  // With a semicolon as separator, the comma in 1,5 needs no quotes. The expected text is split
  // after \xBF because the hex escape would otherwise take in the following a as another digit.
  EXPECT_EQ(console::CsvText({"a", "b"}, {{"1,5", "2"}}, {';', true}), "\xEF\xBB\xBF" "a;b\r\n1,5;2\r\n");
}

TEST(ParseCsv, ReadsBackWhatItWritesWithTheLineEachRecordStartsOn) {
  const console::CsvRow header = {"KeyName", "Street", "Note"};
  const std::vector<console::CsvRow> rows = {
      {"SMITH", "1 Main St, Apt 2", "said \"hi\""}, {"JONES", "two\r\nlines", ""}, {"BROWN", "", "x"}};
  for (const char separator : {',', ';', '\t'}) {
    // ParseCsv is not told the separator and has to find it in the text, although one row holds a
    // comma inside quotes.
    const auto file = ParseCsv(console::CsvText(header, rows, {separator, true}));
    EXPECT_EQ(file.separator, separator);
    ASSERT_EQ(file.records.size(), 4u);
    EXPECT_EQ(file.records[0].fields, header);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(file.records[i + 1].fields, rows[i]);
    EXPECT_EQ(file.records[3].line, 5);  // the quoted line end took line 4
  }
}

TEST(ParseCsv, BlankLinesLfEndsAndAnOpenQuoteAtTheEnd) {
  const auto file = ParseCsv("a,b\n\n1,2\n\"open,3");
  ASSERT_EQ(file.records.size(), 3u);
  EXPECT_EQ(file.records[1].line, 3);
  EXPECT_EQ(file.records[1].fields, (console::CsvRow{"1", "2"}));
  EXPECT_EQ(file.records[2].fields, (console::CsvRow{"open,3"}));
}

TEST(Cp437Text, ToUtf8AndBack) {
  const std::string cp437 = "M\x9aLLER \xC9\xCD\xBB \xA4";  // MÜLLER, box corners, ñ
  const std::string utf8 = console::Cp437TextToUtf8(cp437);
  EXPECT_EQ(utf8, "M\xC3\x9CLLER \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 \xC3\xB1");
  EXPECT_EQ(console::Utf8ToCp437Text(utf8), cp437);
  char32_t unheld = 0;
  // Neither Ł nor ź has a CP437 byte; the first one met is reported.
  EXPECT_EQ(console::Utf8ToCp437Text("Łódź", &unheld), std::nullopt);
  EXPECT_EQ(unheld, U'Ł');
  // \xC3 opens a two-byte sequence that the text ends without finishing, so there is no character
  // to report and U+FFFD stands in.
  EXPECT_EQ(console::Utf8ToCp437Text("bad \xC3", &unheld), std::nullopt);
  EXPECT_EQ(unheld, U'\xFFFD');
}

}  // namespace
