/*
 * Pins the byte layout of a golfer's 369-byte record: a filled record is encoded, compared with
 * bytes put together by hand, and decoded again. Slots are numbered from 1, and numbers are stored
 * low byte first. The score count is kept as three characters of text, so its writing and its
 * reading are checked apart, odd text included. Clearing the slots is shown to leave the key and
 * the index alone.
 */
#include <gtest/gtest.h>

#include "league/golfer_record.h"

using namespace league;

namespace {

std::string Le16(int v) { return {char(v & 0xff), char((v >> 8) & 0xff)}; }
std::string Le32(std::uint32_t v) {
  return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}

}  // namespace

TEST(GolferRecord, EncodesTheExactBytes) {
  GolferRecord g;
  g.KeyName = "SMITH";
  g.EntryDate = "07-04-92";
  g.LastName = "Smith";
  g.FirstName = "Johnathan Q";  // one longer than the field: cut
  g.StreetAddress = "12 Elm St";
  g.CityStateZip = "Springfield";
  g.Phone = "555-1234";
  g.SetScoreCount(5);
  g.HandicapIndex = 12.5f;  // 0x41480000
  g.TeeType = "W";
  g.Slot(1) = ScoreSlot{3032, 85, 71.5f, 113.0f};   // 0x428F0000, 0x42E20000
  g.Slot(20) = ScoreSlot{-1, 300, -2.0f, 0.0f};     // 0xC0000000

  std::string expected;
  expected += "SMITH          ";
  expected += "07-04-92";
  expected += "Smith          ";
  expected += "Johnathan ";
  expected += "12 Elm St" + std::string(21, ' ');
  expected += "Springfield" + std::string(19, ' ');
  expected += "555-1234     ";
  expected += " 5 ";
  expected += Le32(0x41480000);
  expected += "W";
  expected += Le16(3032) + Le16(85) + Le32(0x428F0000) + Le32(0x42E20000);
  // Slots 2 to 19 were never set and encode as zeros: 18 slots of 2 + 2 + 4 + 4 bytes.
  expected += std::string(12 * 18, '\0');
  expected += Le16(0xffff) + Le16(300) + Le32(0xC0000000) + Le32(0);

  std::string bytes = g.Encode();
  ASSERT_EQ(bytes.size(), 369u);
  EXPECT_EQ(bytes, expected);
  // The count begins at 121, after the widths 15 + 8 + 15 + 10 + 30 + 30 + 13.
  EXPECT_EQ(bytes.substr(121, 3), " 5 ");

  GolferRecord back = GolferRecord::Decode(bytes);
  EXPECT_EQ(back.KeyName, "SMITH          ");
  EXPECT_EQ(back.FirstName, "Johnathan ");
  EXPECT_EQ(back.ScoreCountValue(), 5);
  EXPECT_EQ(back.HandicapIndex, 12.5f);
  EXPECT_EQ(back.Slot(1), g.Slot(1));
  EXPECT_EQ(back.Slot(20).ScoreDate, -1);
  EXPECT_EQ(back.Encode(), bytes);
}

TEST(GolferRecord, ScoreCountTexts) {
  struct {
    int count;
    const char* text;
  } cases[] = {{0, " 0 "}, {5, " 5 "}, {10, " 10"}, {20, " 20"}};
  for (const auto& c : cases) EXPECT_EQ(ScoreCountText(c.count), c.text);
  GolferRecord unscored;
  unscored.ScoreCount = "   ";
  EXPECT_EQ(unscored.ScoreCountValue(), 0);
}

// The text is read as a number before it is held to 0 to 20, so 1e9 is taken with its exponent and
// gives 20, while "x" holds no number and gives 0.
TEST(GolferRecord, AnOddScoreCountReadsAsTheNearestBound) {
  struct {
    const char* text;
    int count;
  } cases[] = {{"-5 ", 0}, {" -1", 0}, {" 21", 20}, {"999", 20}, {"1e9", 20}, {"-1e", 0}, {" 7 ", 7}, {"x  ", 0}};
  for (const auto& c : cases) {
    GolferRecord g;
    g.ScoreCount = c.text;
    EXPECT_EQ(g.ScoreCountValue(), c.count) << c.text;
  }
}

TEST(GolferRecord, ClearScoreSlotsTouchesOnlyTheSlots) {
  GolferRecord g;
  g.KeyName = "JONES";
  g.HandicapIndex = 3;
  for (int k = 1; k <= 20; ++k) g.Slot(k) = ScoreSlot{k, 80 + k, 70, 120};
  ClearScoreSlots(g);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(g.Slot(k), ScoreSlot{});
  EXPECT_EQ(g.KeyName, "JONES");
  EXPECT_EQ(g.HandicapIndex, 3);
}
