/*
 * Prints home and away handicap cards and compares the printer's bytes, or their number of lines,
 * with cards put together here. In the scripts 12 opens the home cards and 13 the away cards, and
 * the size reply and the waits follow in the order in which the program asks for them. Cards come
 * out in KeyName order, whatever the order in the file.
 */
#include <gtest/gtest.h>

#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "league_folder.h"

namespace keys = console::keys;
using namespace birdprnt_test;

namespace {

// The sample clock's day, as the cards print it.
const char* const kToday = "07-04-1992";

// Twenty slots, five to a line, make four lines; slots past the end of the list print 0. Seven
// scores give 95, 96, 0, 0, 0 on the second line.
std::string ScoreLines(const std::vector<int>& scores) {
  std::string lines;
  for (int k = 0; k < 20; ++k) {
    int score = k < int(scores.size()) ? scores[std::size_t(k)] : 0;
    lines += " " + std::to_string(score) + " ";
    if (k % 5 == 4) lines += "\r\n";
  }
  return lines;
}

// Built from GGG down to AAA, the reverse of KeyName order, so cards that start with AAA can't
// have been taken in file order.
std::vector<Golfer> SevenGolfers() {
  std::vector<Golfer> golfers;
  for (char c = 'G'; c >= 'A'; --c) {
    // The parentheses matter: braces would build a string of two characters instead of the letter
    // three times.
    std::string name(3, c);
    golfers.push_back({name, name, "First", "W", 8.0f, Scores(6)});
  }
  return golfers;
}

TEST(BirdprntHomeCards, SevenLargeCardsPrint79Lines) {
  console::ScriptedConsole sc;
  WriteLeague(sc, SevenGolfers());
  sc.Type("12").Press(keys::Enter).Type(" ").Type(" ");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  std::vector<std::string> lines = Lines(sc.PrinterBytes());
  ASSERT_EQ(lines.size(), 79u);
  // 11 lines a card, and one more after the 2nd and the 5th.
  const std::pair<int, std::string> names[] = {{1, "AAA"}, {12, "BBB"}, {24, "CCC"}, {35, "DDD"},
                                               {46, "EEE"}, {58, "FFF"}, {69, "GGG"}};
  for (const auto& [line, name] : names) EXPECT_EQ(lines[std::size_t(line - 1)], " FIRST " + name);
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[56], "");
}

// Names are trimmed and put in capitals, and the lower-case tee still picks the red slope. The
// home handicap is rounded to 13, while the index keeps its decimal.
TEST(BirdprntHomeCards, ALargeCardShowsDateTeeHandicapIndexAndScores) {
  console::ScriptedConsole sc;
  WriteLeague(sc, {{"REDD", "  Redd ", " rita", "r", 12.4f, Scores(7)}});
  sc.Type("12").Press(keys::Enter).Type(" ").Type(" ");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  // Red slope 120: 12.4 x 120 / 113 = 13.2.
  EXPECT_EQ(sc.PrinterBytes(), Line({{1, " RITA REDD"}}) +
                                   Line({{1, std::string(" DATE: ") + kToday + " TEE: R"}}) +
                                   Line({{1, " HOME HANDICAP: --> 13 "}}) +
                                   Line({{1, " USGA INDEX:    --> 12.4"}}) + ScoreLines(Scores(7)) +
                                   Blank(3));
}

// A reply that merely begins with s, such as "small", still gives the large card of 11 lines. The
// small card leaves out the scores and takes 6.
TEST(BirdprntHomeCards, TheSizeReplyChoosesSmallOnlyForExactlySOrLowerS) {
  struct Case {
    std::string reply;
    std::size_t lines;
  };
  const Case cases[] = {{"", 11}, {"L", 11}, {"small", 11}, {"S", 6}, {"s", 6}};
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, {{"ONE", "One", "Only", "W", 9.0f, Scores(5)}});
    sc.Type("12").Type(c.reply).Press(keys::Enter).Type(" ").Type(" ");
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << c.reply;
    EXPECT_EQ(Lines(sc.PrinterBytes()).size(), c.lines) << c.reply;
  }
}

TEST(BirdprntHomeCards, EscAtTheSizeQuestionPrintsNoCard) {
  // Home cards ask it first, away cards after the first wait, a browsed
  // golfer's card last of all: Esc leaves each without a card.
  for (const std::string script : {"12", "13 ", "2one\rh  "}) {
    console::ScriptedConsole sc;
    WriteLeague(sc, {{"ONE", "One", "Only", "W", 9.0f, Scores(5)}});
    sc.Type(script);
    // The browse polls the keyboard once before it asks for the size. NoKey uses up that poll, so
    // that Esc reaches the question.
    if (script[0] == '2') sc.NoKey();
    // The blanks after Esc would answer the later waits, so a card that Esc failed to stop would
    // show up in the printer bytes.
    sc.Press(keys::Esc).Type("  ");
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << script;
    EXPECT_TRUE(sc.PrinterBytes().empty()) << script;
  }
}

TEST(BirdprntHomeCards, SmallCardsAndAFirstWaitEsc) {
  console::ScriptedConsole sc;
  WriteLeague(sc, {{"ONE", "One", "Only", "W", 9.0f, Scores(5)},
                   {"TWO", "Two", "Tee", " ", 9.0f, Scores(5)}});
  sc.Type("12s\r").Type(" ").Type(" ");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  // A blank tee selects no slope rating: no handicap rather than the last one.
  EXPECT_EQ(sc.PrinterBytes(),
            Line({{1, " ONLY ONE"}}) + Line({{1, std::string(" DATE: ") + kToday + " TEE: W"}}) +
                Line({{1, " HOME HANDICAP: --> 9 "}}) + Line({{1, " USGA INDEX:    -->  9.0"}}) +
                Blank(2) + Line({{1, " TEE TWO"}}) +
                Line({{1, std::string(" DATE: ") + kToday + " TEE:  "}}) +
                Line({{1, " HOME HANDICAP: -->"}}) + Line({{1, " USGA INDEX:    -->  9.0"}}) +
                Blank(2));

  console::ScriptedConsole escaped;
  WriteLeague(escaped, kThreeGolfers);
  // Here the size is already chosen, and Esc comes at the wait before the first card.
  escaped.Type("12s\r").Press(keys::Esc);
  EXPECT_FALSE(escaped.Run(birdprnt::Run).has_value());
  EXPECT_TRUE(escaped.PrinterBytes().empty());
}

// The away handicap is rounded to a whole number and then printed with a decimal: 123.9 becomes
// 124.0, and Cy's 5.5 × 100 / 113 = 4.9 becomes 5.0. Bob's 124.0 is wider than the four places the
// others fill, and it comes out with a % in front.
TEST(BirdprntAwayCards, SmallCardsNameTheAwayCourse) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  sc.Type("13").Type(" ").Type("s\r").Type(" ").Type(" ");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  auto card = [](std::string name, char tee, std::string handicap) {
    return Blank() + Line({{1, " " + name}}) +
           Line({{1, std::string(" DATE: ") + kToday + " TEE: " + tee}}) +
           Line({{1, " AWAY CSE: Pine Valley         "}}) +
           Line({{1, " AWAY CSE HCAP: --> " + handicap}}) + Blank();
  };
  // Away slopes 140/82/100: 12.4 x 82 / 113 = 9.0; 100 x 140 / 113 = 123.9.
  EXPECT_EQ(sc.PrinterBytes(),
            card("ANN ADAMS", 'W', " 9.0") + card("BOB BAKER", 'B', "%124.0") +
                card("CY COOK", 'R', " 5.0"));
}

TEST(BirdprntAwayCards, LargeCardsAndEscDuringTheRun) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  // NoKey lets one poll pass, so that Ann's card is printed before Esc is seen. The large away
  // card has no blank line at its head, unlike the small one.
  sc.Type("13").Type(" ").Press(keys::Enter).Type(" ").NoKey().Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  // Ann's card, then Esc at the poll before Bob's: nothing more.
  EXPECT_EQ(sc.PrinterBytes(), Line({{1, " ANN ADAMS"}}) +
                                   Line({{1, std::string(" DATE: ") + kToday + " TEE: W"}}) +
                                   Line({{1, " AWAY CSE: Pine Valley         "}}) +
                                   Line({{1, " AWAY CSE HCAP: -->  9.0"}}) +
                                   ScoreLines(Scores(10)) + Blank(3));
}

}  // namespace
