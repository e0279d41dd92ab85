/*
 * Drives the browse screen with scripted keys and checks what it shows and what its print keys
 * send to the printer. Each test writes a small league folder into a ScriptedConsole, queues the
 * keys and then calls Run, which plays them in order. A Run that returns no Ending means the
 * program was still waiting when the keys ran out, so the screen can be read as it stood at that
 * moment. The golfer lists are stored out of KeyName order, so a search or a page that followed
 * the file order would show the wrong golfer.
 */
#include <gtest/gtest.h>

#include <set>

#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "league/record_bytes.h"
#include "league_folder.h"

namespace keys = console::keys;
using namespace birdprnt_test;

namespace {

const char* const kStartTitle = " G O L F  L E A G U E  P R I N T  M E N U  ";

// In file order; KeyName order is ADAMS, SMITH, SMITHSON.
const std::vector<Golfer> kSmiths{{"SMITHSON", "Smithson", "Sam", "W", 3.0f, Scores(5)},
                                  {"ADAMS", "Adams", "Ann", "w", 12.4f, Scores(10)},
                                  {"SMITH", "Smith", "Sue", "R", 7.0f, Scores(6)}};

// KeyName order SMITH, SMITH JO, ZZZ: the search probes SMITH JO first.
const std::vector<Golfer> kSmithJo{{"ZZZ", "Zed", "Zoe", "W", 1.0f, {}},
                                   {"SMITH JO", "Smithjo", "Jo", "W", 1.0f, {}},
                                   {"SMITH", "Smith", "Sue", "R", 7.0f, {}}};

std::string LastNameShown(const console::ScriptedConsole& sc) { return sc.Text(5, 3, 26); }
// Blanks fill the name to 15 places, and the label adds 11, which gives the 26 characters that
// LastNameShown reads. The padding is compared too, so SMITH can't pass for SMITHSON.
std::string LastName(const std::string& name) { return "LAST NAME: " + league::Fit(name, 15); }

// The reply is matched as a prefix of the KeyNames, whatever its case. A reply of 1 falls back to
// the first golfer in KeyName order when no KeyName begins with 1. An unknown prefix and an empty
// reply each give a message instead of a golfer.
TEST(BirdprntBrowse, TheKeyNameFindsTheFirstGolferItBegins) {
  struct Case {
    std::vector<Golfer> golfers;
    std::string reply, shown;
  };
  // KeyName order is 0ZERO, 1ST, ADAMS. If 1 simply meant the first golfer, ZERO would be shown;
  // FIRST proves that a KeyName beginning with 1 is preferred.
  const std::vector<Golfer> withDigits{{"1ST", "First", "F", "W", 1.0f, {}},
                                       {"0ZERO", "Zero", "Z", "W", 1.0f, {}},
                                       {"ADAMS", "Adams", "Ann", "W", 1.0f, {}}};
  const Case cases[] = {
      {kSmiths, "sm", LastName("SMITH")},
      {kSmiths, "SMITHS", LastName("SMITHSON")},
      // The probed key keeps its padding: a trailing blank matches SMITH only.
      {kSmiths, "SMITH ", LastName("SMITH")},
      {kSmiths, "SMITHSON ", LastName("SMITHSON")},
      // The first in KeyName order, wherever the halving search lands first.
      {kSmithJo, "SMITH ", LastName("SMITH")},
      {kSmiths, "1", LastName("ADAMS")},
      {withDigits, "1", LastName("FIRST")},
      {kSmiths, "zz", "That Key Name was not Found"},
      {kSmiths, "", "You MUST enter a Key Name or 1"},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, c.golfers);
    // The 2 picks the browse in the start menu, then the reply goes to the Key Name question and
    // Enter ends it.
    sc.Type("2" + c.reply + "\r");
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << c.reply;
    EXPECT_TRUE(Shows(sc, c.shown)) << "[" << c.reply << "]\n" << sc.ScreenText();
  }
}

// The row's texts at their columns, from column 2 to 79 (inside the frame).
std::string Inside(std::initializer_list<std::pair<int, std::string>> texts) {
  // Line ends in CR LF, which has to go before the padding, or both characters would stand inside
  // the row. Dropping column 1 then leaves 78 characters, the width read by sc.Text(row, 2, 78).
  std::string line = Line(texts);
  line.resize(line.size() - 2);
  line.resize(79, ' ');
  return line.substr(1);
}

// Ann is second in the file but record 1, because the number counts in KeyName order. Her ten
// scores fill the left half of rows 10 to 19; slots 11 to 20 stand to the right and show 0.
// Scores(10) starts over after seven values, so slot 10 holds 90 + 9 % 7 = 92.
TEST(BirdprntBrowse, ShowsTheGolferWithBothCourseHandicapsAndTwentySlots) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  sc.Type("2adams\r");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  // Ann: white tee, 12.4; home slope 113 gives 12, away slope 82 gives 9.
  const std::pair<int, std::string> rows[] = {
      {4, Inside({{3, "Record #: 1 of 3 "}, {30, "USGA HCAP NDX: 12.4"}, {57, "TEE TYPE: WHITE"}})},
      {5, Inside({{3, "LAST NAME: ADAMS          "}, {33, "FIRST NAME: ANN       "}})},
      {6, Inside({{3, "HOME COURSE: SUNNY HILLS"}, {52, "HOME CSE HCAP: 12"}})},
      {7, Inside({{3, "AWAY COURSE: PINE VALLEY"}, {52, "AWAY CSE HCAP:  9"}})},
      {8, Inside({{3, "Handicaps are based on  3  lowest scores."}, {53, "TOTAL SCORES:  10"}})},
      {9, Inside({{7, "* * D = Date - S = Score - C = Course Rating - R = Slope Rating * *"}})},
      {10, Inside({{2, "D 1: 6012 "}, {13, "S 1: 90 "}, {21, "C 1: 70.5 "}, {31, "R 1: 113 "},
                   {40, "D11: 0 "}, {51, "S11: 0 "}, {60, "C11: 0 "}, {71, "R11: 0 "}})},
      {19, Inside({{2, "D10: 6102 "}, {13, "S10: 92 "}, {21, "C10: 70.5 "}, {31, "R10: 113 "},
                   {40, "D20: 0 "}, {51, "S20: 0 "}, {60, "C20: 0 "}, {71, "R20: 0 "}})},
  };
  // Whole rows are compared, so stray text between the fields fails as well.
  for (const auto& [row, text] : rows) EXPECT_EQ(sc.Text(row, 2, 78), text) << "row " << row;
}

TEST(BirdprntBrowse, ALongCourseNameStopsShortOfTheCourseHandicap) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  league::CourseRatings home{"The Royal and Ancient Golf Club of St Andrews, Old Course",
                             {"72.1", "70.5", "68.2"}, {"130", "113", "120"}, {"72", "72", "73"}};
  // Replaces the home course that WriteLeague has just written, so it has to come second. The
  // white slope stays 113, which keeps Ann's handicap at 12.
  league::WriteHomeCourse(sc.files(), home);
  sc.Type("2adams\r");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  // The name starts in column 16, so the S of St would land in column 51. The name is cut before
  // it, and the blank left there keeps it apart from the handicap text at column 52.
  EXPECT_EQ(sc.Text(6, 2, 78),
            Inside({{3, "HOME COURSE: THE ROYAL AND ANCIENT GOLF CLUB OF  "},
                    {52, "HOME CSE HCAP: 12"}}));
}

// PgDn from the last golfer leads to the first, and PgUp from the first to the last. The record
// number is checked along with the name, so that the position and the golfer shown must agree.
TEST(BirdprntBrowse, PagesWrapAroundBothEnds) {
  struct Case {
    std::string reply;
    std::vector<std::string> keys;
    std::string shown, record;
  };
  // With three golfers an empty reply leaves position 4: PgDn wraps to 1 and PgUp steps back to 3.
  // The blank in those two rows dismisses the message about the missing reply before the paging
  // key is read.
  const Case cases[] = {
      {"1", {keys::PgUp}, "SMITHSON", "Record #: 3 of 3"},
      {"1", {keys::PgUp, keys::PgDn}, "ADAMS", "Record #: 1 of 3"},
      {"smiths", {keys::PgDn}, "ADAMS", "Record #: 1 of 3"},
      // Right after start-up the position is one past the last golfer.
      {"", {" ", keys::PgDn}, "ADAMS", "Record #: 1 of 3"},
      {"", {" ", keys::PgUp}, "SMITHSON", "Record #: 3 of 3"},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, kSmiths);
    sc.Type("2" + c.reply + "\r");
    for (const std::string& key : c.keys) sc.Press(key);
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << c.shown;
    EXPECT_EQ(LastNameShown(sc), LastName(c.shown));
    EXPECT_EQ(sc.Text(4, 3, 16), c.record);
  }
}

// After an empty reply the question is not put again: once the message is dismissed, the browse
// stands without a golfer but with its key help.
TEST(BirdprntBrowse, AnEmptyReplyAfterStartUpShowsNoGolferAndOtherKeysAskAgain) {
  console::ScriptedConsole none;
  WriteLeague(none, kSmiths);
  none.Type("2\r ");
  EXPECT_FALSE(none.Run(birdprnt::Run).has_value());
  EXPECT_FALSE(Shows(none, "LAST NAME:"));
  EXPECT_FALSE(Shows(none, "Key Name:"));  // the question does not stay behind
  EXPECT_FALSE(Shows(none, "Enter the first characters of Key Name"));
  EXPECT_TRUE(Shows(none, "<A> to print an away course hcap card. <Esc> to exit."));

  console::ScriptedConsole again;
  WriteLeague(again, kSmiths);
  // The x is none of the browse's keys, so it brings back the question, on the row where Sue's
  // last name stood.
  again.Type("2sm\rx");
  EXPECT_FALSE(again.Run(birdprnt::Run).has_value());
  EXPECT_EQ(again.Text(5, 7, 19), "         Key Name: ");
}

TEST(BirdprntBrowse, EscAndAnEmptyFileReturnToTheStartMenu) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kSmiths);
  // Esc leaves the browse but not the program, so Run still returns no Ending.
  sc.Type("2sm\r").Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  EXPECT_TRUE(Shows(sc, kStartTitle));

  console::ScriptedConsole empty;
  WriteLeague(empty, {});
  // At the start menu an x would exit with an Ending, so the empty result shows that x was used up
  // before that menu came back.
  empty.Type("2x\r ");
  EXPECT_FALSE(empty.Run(birdprnt::Run).has_value());
  EXPECT_TRUE(Shows(empty, kStartTitle));
}

// The print keys are tried in mixed case, and the empty printer shows that the missing golfer is
// noticed before a single byte goes out.
TEST(BirdprntBrowse, PrintKeysOnAScreenWithoutAGolferPrintNothingAndSaySo) {
  for (const char* key : {"P", "h", "A"}) {
    console::ScriptedConsole sc;
    WriteLeague(sc, kSmiths);
    sc.Type("2\r ").Type(key);
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << key;
    EXPECT_TRUE(Shows(sc, "There is no golfer on the screen to print")) << key;
    EXPECT_TRUE(sc.PrinterBytes().empty()) << key;
  }
}

// The large home card stops after its four score lines, without the three blank lines that follow
// a large card from the print menu. The small away card keeps its blank line before and after.
TEST(BirdprntBrowse, ACardForTheGolferShownEndsTheBrowse) {
  const std::string date = " DATE: 07-04-1992 TEE: W";
  struct Case {
    std::string key, size, expected;
  };
  const Case cases[] = {
      {"H", "\r",
       Line({{1, " ANN ADAMS"}}) + Line({{1, date}}) + Line({{1, " HOME HANDICAP: --> 12 "}}) +
           Line({{1, " USGA INDEX:    --> 12.4"}}) +
           Line({{1, " 90  91  92  93  94 "}}) + Line({{1, " 95  96  90  91  92 "}}) +
           Line({{1, " 0  0  0  0  0 "}}) + Line({{1, " 0  0  0  0  0 "}})},
      {"a", "s\r",
       Blank() + Line({{1, " ANN ADAMS"}}) + Line({{1, date}}) +
           Line({{1, " AWAY CSE: Pine Valley         "}}) +
           Line({{1, " AWAY CSE HCAP: -->  9.0"}}) + Blank()},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, kSmiths);
    // The order is fixed: the print key, two waits, one poll of the keyboard that finds nothing,
    // then the size reply. Without NoKey the poll would take the first character of the size.
    sc.Type("2adams\r").Type(c.key).Type("  ").NoKey().Type(c.size);
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value()) << c.key;
    EXPECT_EQ(sc.PrinterBytes(), c.expected) << c.key;
    EXPECT_TRUE(Shows(sc, kStartTitle)) << c.key;
  }
}

// Builds the seven lines of the record's head for Ann as she stands in kSmiths; all but the two
// counts is fixed to her. The counts bring their own padding: " 3 " puts two blanks on either side
// of the figure.
std::string RecordHead(const std::string& scores, const std::string& counted) {
  return Rule(78) +
         Line({{3, "RECORD #: 1 OF 3 "}, {24, "USGA HCAP NDX: "}, {40, "12.4"},
               {47, "TEE TYPE: W"}, {61, "DATE: 07-04-1992"}}) +
         Line({{3, "LAST NAME: ADAMS          "}, {40, "FIRST NAME: "}, {56, "ANN       "}}) +
         Line({{3, "HOME COURSE: "}, {16, "SUNNY HILLS"}, {52, "HOME CSE HCAP: 12"}}) +
         Line({{3, "HOME COURSE RATING:  70.5 "}, {41, "HOME COURSE SLOPE RATING:  113 "}}) +
         Line({{3, "Handicaps are based on " + counted + " lowest scores."},
               {53, "TOTAL SCORES: " + scores}}) +
         Rule(77, '=', 2);
}

// Seven lines of head, twenty slots, a closing rule and two blank lines make the thirty. The ten
// unposted slots are printed too, with 0 in each field.
TEST(BirdprntRecordPrint, AllDataPrintsThirtyLines) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kSmiths);
  sc.Type("2adams\rP").Type("A\r");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  std::string slots;
  for (int k = 1; k <= 20; ++k) {
    // Slot numbers take two places, so that "Date 1" and "Date10" line up.
    std::string n = k < 10 ? " " + std::to_string(k) : std::to_string(k);
    bool posted = k <= 10;
    // Follows the cycle of Scores(10): slot 10 gives 90 + 9 % 7 = 92, with the date 6002 + 100 =
    // 6102.
    std::string score = posted ? std::to_string(90 + (k - 1) % 7) : "0";
    slots += Line({{3, "Date" + n + ": " + (posted ? std::to_string(6002 + 10 * k) : "0") + " "},
                   {23, "Score" + n + ": " + score + " "},
                   {43, "Crs Rtg" + n + ": " + (posted ? "70.5" : "0") + " "},
                   {63, "Slope" + n + ": " + (posted ? "113" : "0") + " "}});
  }
  EXPECT_EQ(sc.PrinterBytes(), RecordHead(" 10", " 3 ") + slots + Rule(79) + Blank(2));
  EXPECT_EQ(Lines(sc.PrinterBytes()).size(), 30u);
  // Unlike a card, the record print returns to the same golfer in the browse.
  EXPECT_TRUE(Shows(sc, " B  R  O  W  S  E   R  E  C  O  R  D  S "));
  EXPECT_EQ(LastNameShown(sc), LastName("ADAMS"));
}

TEST(BirdprntRecordPrint, PartialPrintsTheHeadAndAnEmptyChoicePrintsNothing) {
  console::ScriptedConsole partial;
  WriteLeague(partial, kSmiths);
  partial.Type("2adams\rP").Type("p\r");
  EXPECT_FALSE(partial.Run(birdprnt::Run).has_value());
  EXPECT_EQ(partial.PrinterBytes(), RecordHead(" 10", " 3 "));

  console::ScriptedConsole empty;
  WriteLeague(empty, kSmiths);
  // Enter alone at the choice cancels the print and leaves Ann on the screen.
  empty.Type("2adams\rP\r");
  EXPECT_FALSE(empty.Run(birdprnt::Run).has_value());
  EXPECT_TRUE(empty.PrinterBytes().empty());
  EXPECT_EQ(LastNameShown(empty), LastName("ADAMS"));
}

TEST(BirdprntRecordPrint, TwentyScoresCountTheTenLowest) {
  console::ScriptedConsole sc;
  WriteLeague(sc, kThreeGolfers);
  sc.Type("2baker\rPp\r");
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  std::vector<std::string> lines = Lines(sc.PrinterBytes());
  ASSERT_EQ(lines.size(), 7u);
  // This is the sixth line of the head. Lines strips the line ends while Line adds one, so it is
  // put back before comparing.
  EXPECT_EQ(lines[5] + "\r\n", Line({{3, "Handicaps are based on  10  lowest scores."},
                                      {53, "TOTAL SCORES:  20"}}));
}

}  // namespace

namespace {

// Paging wraps, and of two golfers that share a KeyName each is shown in
// turn, as its own index entry.
TEST(BirdprntBrowse, PagingWrapsAndShowsEachOfTwoGolfersThatShareAKey) {
  console::ScriptedConsole sc;
  WriteLeague(sc, {{"SMITH", "Smith", "John", "W", 1.0f, {}},
                   {"ADAMS", "Adams", "Ann", "W", 1.0f, {}},
                   {"SMITH", "Smythe", "Jane", "W", 1.0f, {}}});
  std::vector<std::string> shown;
  sc.Type("2S\r");
  // The reader is handed over before Run and looks at the screen while the keys are played, so sc
  // and shown must both live until Run returns.
  support::PageThrough(sc, shown, [&] { return LastNameShown(sc); });
  EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
  ASSERT_EQ(shown.size(), 4u);
  // Compared as a set, because the order of two equal KeyNames is left open; both must still
  // appear before ADAMS.
  EXPECT_EQ((std::set<std::string>{shown[0], shown[1]}),
            (std::set<std::string>{LastName("SMITH"), LastName("SMYTHE")}));
  EXPECT_EQ(shown[2], LastName("ADAMS"));
  // From ADAMS a page forward would give shown[0], while a page back gives shown[1], so this
  // checks the wrap in the other direction.
  EXPECT_EQ(shown[3], shown[1]);
}

}  // namespace
