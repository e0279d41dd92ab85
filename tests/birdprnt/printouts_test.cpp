// Each print action is one printout: from its first byte to the next menu
// wait, however many screens and records it takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "league_folder.h"
#include "tests/support/case_names.h"

namespace keys = console::keys;
using namespace birdprnt_test;

namespace {

// The names run from G100 to G139, all of one width, so sorting the keys as text keeps the file
// order. All golfers share a tee, an index and six scores, so every card takes the same number of
// lines.
std::vector<Golfer> FortyGolfers() {
  std::vector<Golfer> golfers;
  for (int i = 0; i < 40; ++i) {
    std::string name = "G" + std::to_string(100 + i);
    golfers.push_back({name, name, "First", "W", 8.0f, Scores(6)});
  }
  return golfers;
}

TEST(BirdprntPrintouts, FortyCardsAreOnePrintoutAndTheNextPrintAnother) {
  console::ScriptedConsole sc;
  sc.RecordPrintouts();
  WriteLeague(sc, FortyGolfers());
  // The leading 1 opens the print menu and 2 picks the large home cards. The second round below
  // starts with 2 alone because the program is already back at the print menu.
  sc.Type("12").Press(keys::Enter).Type(" ").Type(" ");
  for (int card = 0; card < 40; ++card) sc.NoKey();  // the look for Esc before each card
  sc.Type("2").Press(keys::Enter).Type(" ").Type(" ");
  // No ending comes back because the script runs out while the program still waits for a key.
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  ASSERT_EQ(sc.Printouts().size(), 2u);
  const console::Printout& first = sc.Printouts()[0];
  EXPECT_EQ(first.title, "  P R I N T  L A R G E  H O M E  C A R D S ");
  // Joining the two printouts must give the whole printer stream, so no byte is lost, sent twice
  // or left outside a printout.
  EXPECT_EQ(first.bytes + sc.Printouts()[1].bytes, sc.PrinterBytes());
  EXPECT_EQ(first.bytes, sc.Printouts()[1].bytes);
  // The division is whole: 40 / 3 is 13, so the count is 440 card lines plus 13 extra ones, 453 in
  // all.
  EXPECT_EQ(Lines(first.bytes).size(), 40u * 11 + 40 / 3 * 1 + 0u) << "every card in the one printout";
  // Where it went stands below the menu until the next key.
  EXPECT_NE(sc.Row(24).find("Printout 2 delivered"), std::string::npos);
}

TEST(BirdprntPrintouts, ATeeSheetTypedOverManyScreensIsOnePrintout) {
  console::ScriptedConsole sc;
  sc.RecordPrintouts();
  WriteLeague(sc, kThreeGolfers);
  sc.Type("15").Type(" ").Type("June 6\rSunny Hills\r").Type(" ").Type("0800\r");
  // No ZZ is typed, since the schedule closes itself after the 47th foursome. Stopping at 46 would
  // leave it asking for names, and the 7 below would be taken as one of them.
  for (int n = 1; n <= 47; ++n) {
    std::string p = "P" + std::to_string(n);
    sc.Type(p + "a\r" + p + "b\r" + p + "c\r" + p + "d\r");
  }
  sc.Type("7");  // a key at the print menu: the notice goes
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  ASSERT_EQ(sc.Printouts().size(), 1u);
  EXPECT_EQ(sc.Printouts()[0].bytes, sc.PrinterBytes());
  EXPECT_EQ(sc.Row(24), std::string(80, ' '));
}

TEST(BirdprntPrintouts, APrintoutLeftPartWayKeepsWhatWasSent) {
  console::ScriptedConsole sc;
  sc.RecordPrintouts();
  WriteLeague(sc, kThreeGolfers);
  // The look before the first card finds no key and the one before the second finds Esc, so
  // printing stops after a single card.
  sc.Type("13").Type(" ").Press(keys::Enter).Type(" ").NoKey().Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  ASSERT_EQ(sc.Printouts().size(), 1u);
  // Without this check the comparison below would also hold if nothing at all had been printed.
  EXPECT_FALSE(sc.PrinterBytes().empty());
  EXPECT_EQ(sc.Printouts()[0].bytes, sc.PrinterBytes());
}

}  // namespace

namespace {

TEST(BirdprntPrintouts, EachRecordPrintedFromTheBrowseIsAPrintoutOfItsOwn) {
  console::ScriptedConsole sc;
  sc.RecordPrintouts();
  WriteLeague(sc, kThreeGolfers);
  // PA is typed once on the first record and again after PgDn, all inside one visit to the browse.
  // The differing bytes checked below show that the second printout is of another golfer.
  sc.Type("2adams\r").Type("PA\r").Press(keys::PgDn).Type("PA\r");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  ASSERT_EQ(sc.Printouts().size(), 2u);
  EXPECT_EQ(sc.Printouts()[0].bytes + sc.Printouts()[1].bytes, sc.PrinterBytes());
  EXPECT_NE(sc.Printouts()[0].bytes, sc.Printouts()[1].bytes);
}

}  // namespace

namespace {

struct WholeFileCase {
  const char* name;
  std::string typed;  // from the print menu to the first golfer printed
};
// GoogleTest finds this overload by argument lookup and shows the case name in its messages in
// place of the struct's raw bytes.
void PrintTo(const WholeFileCase& c, std::ostream* os) { *os << c.name; }

class BirdprntWholeFile : public ::testing::TestWithParam<WholeFileCase> {};

std::size_t Count(const std::string& text, const std::string& word) {
  std::size_t n = 0;
  // The search goes on one character after the last hit, so overlapping hits count too: AA is
  // found twice in AAA.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// An old file may hold two golfers under one KeyName: each is printed once.
TEST_P(BirdprntWholeFile, PrintsEachOfTwoGolfersThatShareAKeyOnce) {
  console::ScriptedConsole sc;
  // The two golfers under SMITH have another record between them, so the program can't rely on
  // equal keys standing side by side in the file. Their first names tell them apart on paper.
  WriteLeague(sc, {{"SMITH", "Smith", "John", "W", 8.0f, Scores(6)},
                   {"ADAMS", "Adams", "Ann", "W", 8.0f, Scores(6)},
                   {"SMITH", "Smythe", "Jane", "W", 8.0f, Scores(6)}});
  sc.Type(GetParam().typed);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  std::string printed = sc.PrinterBytes();
  // Capitals make the counts independent of how a printout writes the names. The lambda takes an
  // unsigned char because toupper is undefined for negative values other than EOF.
  std::transform(printed.begin(), printed.end(), printed.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  // A count of 0 would mean that one of the pair was passed over, and 2 that the same record was
  // printed for both.
  EXPECT_EQ(Count(printed, "JOHN"), 1u);
  EXPECT_EQ(Count(printed, "JANE"), 1u);
  EXPECT_EQ(Count(printed, "ANN"), 1u);
}

// An s before the Enter asks for labels where its absence gives cards. The score list also needs
// its two answers, and its last key, Esc, passes the second wait without cancelling the list.
INSTANTIATE_TEST_SUITE_P(Printouts, BirdprntWholeFile,
                         ::testing::Values(WholeFileCase{"ScoreList", "11group\rdate\r \x1b"},
                                           WholeFileCase{"HomeCards", "12\r  "},
                                           WholeFileCase{"HomeLabels", "12s\r  "},
                                           WholeFileCase{"AwayCards", "13 \r  "},
                                           WholeFileCase{"AwayLabels", "13 s\r  "}),
                         support::CaseName());

}  // namespace
