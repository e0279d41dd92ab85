// The score browse from the main menu: finding and paging, new scores,
// corrections and the tee.
#include "league/rating_limits.h"
#include "tests/birdmain/birdmain_fixture.h"

namespace birdmain::testing {
namespace {

class ScoreRecordsTest : public BirdmainTest {
 protected:
  void SetUp() override { WriteCourses(); }
  // Main menu "3" and the first characters of a KeyName.
  void Browse(const std::string& prefix) {
    sc.Type("3");
    Line(prefix);
  }
  // Palmer with four scores, on to his new score's answers without an
  // adjustment: the date and the score typed.
  void ToANewScoresRatings(const league::GolferRecord& palmer) {
    WriteGolfers({palmer});
    Browse("P");
    sc.Type("A");
    Line("").Line("n");
    sc.Press(keys::Enter);  // the notice
    Line("3102").Line("88");
  }
};

std::vector<int> ScoresFrom(int first, int step, int count) {
  std::vector<int> scores;
  for (int i = 0; i < count; ++i) scores.push_back(first + step * i);
  return scores;
}

TEST_F(ScoreRecordsTest, AFifthScoreGivesTheFirstIndex) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 95, 91}, 70, 113);
  WriteGolfers({palmer});
  Browse("pal");
  sc.Type("A");
  Line("b");      // blue tees: 71.4 / 125 at home
  Line("y");      // adjust the raw score
  Line("95").Line("3").Line("2").Line("1").Line("0");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(19, 7, "No strokes may be deducted because of lack of handicap."),
            "No strokes may be deducted because of lack of handicap.");
  EXPECT_EQ(sc.Char(19, 1), 0xBA);  // the frame stays whole

  Browse("pal");
  sc.Type("A");
  Line("b").Line("y").Line("95").Line("3").Line("2").Line("1").Line("0");
  sc.Type("x");  // after the no-strokes message
  sc.Type("x");  // the notice before the answers
  Line("3102").Line("88").Line("").Line("0");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(21, "Press <S> to save this record as shown."));
  EXPECT_EQ(At(4, 30, "USGA HCAP NDX: 14.4"), "USGA HCAP NDX: 14.4");
  EXPECT_EQ(At(10, 2, "D 1: 3102  S 1: 88  C 1: 71.4 R 1: 125|"), "D 1: 3102  S 1: 88  C 1: 71.4 R 1: 125|");
  EXPECT_EQ(ReadGolfers()[0].Encode(), palmer.Encode());  // nothing before S

  Browse("pal");
  sc.Type("A");
  Line("b").Line("y").Line("95").Line("3").Line("2").Line("1").Line("0");
  sc.Type("x").Type("x");
  Line("3102").Line("88").Line("").Line("0");
  sc.Type("S").Type("N").Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, " C A D D O R A "));
  league::GolferRecord saved = ReadGolfers()[0];
  EXPECT_EQ(saved.ScoreCount, " 5 ");
  EXPECT_EQ(saved.TeeType, "B");
  EXPECT_EQ(saved.HandicapIndex, 14.406142234802246f);  // 16.5999985 × 113 ÷ 125 × 0.96
  EXPECT_EQ(saved.Slot(1), (league::ScoreSlot{3102, 88, 71.4f, 125}));
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(saved.Slot(k), palmer.Slot(k - 1)) << k;
  EXPECT_EQ(saved.Slot(6), league::ScoreSlot{});
}

TEST_F(ScoreRecordsTest, AddingToTwentyDropsTheOldestAndAdviceIsShown) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, ScoresFrom(99, -1, 20), 70, 113);  // slot 20, the oldest, is the lowest: 80
  palmer.HandicapIndex = 13.92f;
  WriteGolfers({palmer});
  Browse("PALMER");
  sc.Type("A");
  Line("");   // white
  Line("Y").Line("95").Line("3").Line("2").Line("1").Line("0");
  sc.Type("x");
  EXPECT_FALSE(RunBirdmain());  // the notice waits
  EXPECT_TRUE(RowHas(19, "Adjusted Raw Score is:  91 "));  // 6 bogeys, not above 13.92: 95 − 4

  Browse("PALMER");
  sc.Type("A");
  Line("").Line("Y").Line("95").Line("3").Line("2").Line("1").Line("0");
  sc.Type("x").Type("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(21, "Adjusted score is:  91 "));

  Browse("PALMER");
  sc.Type("A");
  Line("").Line("Y").Line("95").Line("3").Line("2").Line("1").Line("0");
  sc.Type("x").Type("x");
  Line("3112").Line("85").Line("70").Line("113");
  sc.Type("S").Press(keys::Esc).Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  league::GolferRecord saved = ReadGolfers()[0];
  EXPECT_EQ(saved.ScoreCount, " 20");
  // The ten lowest are now 11 to 19 and the new 15: mean 15, × 0.96.
  EXPECT_EQ(saved.HandicapIndex, 14.399999618530273f);
  EXPECT_EQ(saved.Slot(1), (league::ScoreSlot{3112, 85, 70, 113}));
  for (int k = 2; k <= 20; ++k) EXPECT_EQ(saved.Slot(k), palmer.Slot(k - 1)) << k;
}

// Enter at the new score takes the adjustment's advice; a score it could
// not give (0, more than the raw score) is asked again, never stored, and no
// index or course handicap overflows its picture.
TEST_F(ScoreRecordsTest, EnterAtTheNewScoreTakesTheAdvice) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, ScoresFrom(99, -1, 20), 70, 113);
  palmer.HandicapIndex = 13.92f;
  WriteGolfers({palmer});
  struct {
    const char* name;
    std::vector<std::string> typed;  // at "New Adjusted Score:"
    int stored;
  } cases[] = {{"Enter", {""}, 91},
               {"Esc", {"\x1b"}, 91},
               {"ZeroThenEnter", {"0", ""}, 91},
               {"AboveTheRawScore", {"96", "-1", "93"}, 93}};
  for (const auto& c : cases) {
    WriteGolfers({palmer});
    Browse("PALMER");
    sc.Type("A");
    Line("").Line("Y").Line("95").Line("3").Line("2").Line("1").Line("0");  // advice: 91
    sc.Type("x").Type("x");
    Line("3112");
    for (const std::string& typed : c.typed) {
      if (typed == "\x1b")
        sc.Press(keys::Esc);
      else
        Line(typed);
    }
    Line("").Line("");
    sc.Check([&] {
      EXPECT_TRUE(RowHas(21, "Press <S> to save this record as shown.")) << c.name;
      EXPECT_FALSE(ScreenHas("%")) << c.name << "\n" << sc.ScreenText();
    });
    sc.Type("S").Press(keys::Esc).Press(keys::Esc);
    EXPECT_FALSE(RunBirdmain());
    EXPECT_EQ(ReadGolfers()[0].Slot(1), (league::ScoreSlot{3112, c.stored, 70.1f, 121})) << c.name;
  }
}

// Nonsense ratings are refused with the range and asked again; empty and 0
// are the home course's, as they always were.
TEST_F(ScoreRecordsTest, ANewScoresRatingsAreRefusedOutsideTheirRange) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 95, 91}, 70, 113);
  ToANewScoresRatings(palmer);
  Line("130");
  sc.Check([&] { EXPECT_TRUE(ScreenHas(league::kCourseRatingRange)) << sc.ScreenText(); });
  Line("24.9").Line("71.0");
  Line("70.2");
  sc.Check([&] { EXPECT_TRUE(ScreenHas(league::kSlopeRange)) << sc.ScreenText(); });
  Line("156").Line("54").Line("0");
  sc.Type("S").Press(keys::Esc).Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers()[0].Slot(1), (league::ScoreSlot{3102, 88, 71.0f, 121}));
}

// Corrections are checked as new scores are: a score of 0 and ratings
// outside their range are told and change nothing.
TEST_F(ScoreRecordsTest, CorrectionsOutsideTheRangesChangeNothing) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 88, 95, 91}, 70, 113);
  palmer.HandicapIndex = 17.279998779296875f;
  WriteGolfers({palmer});
  struct {
    int question;  // 0 date, 1 score, 2 rating, 3 slope
    const char* value;
    std::string told;
  } cases[] = {{1, "0", "A score is a whole number from 1 up - nothing was changed"},
               {2, "130", league::kCourseRatingRange},
               {3, "70.2", league::kSlopeRange}};
  for (const auto& c : cases) {
    Browse("PA");
    sc.Type("C");
    for (int question = 0; question < 4; ++question) {
      if (question == c.question) {
        Line("1").Line(c.value);
        sc.Check([&] { EXPECT_TRUE(ScreenHas(c.told)) << c.value << "\n" << sc.ScreenText(); });
        sc.Type("x");
      } else {
        Line("").Line("");
      }
    }
    sc.Type("S");
    EXPECT_FALSE(RunBirdmain());
    EXPECT_EQ(ReadGolfers()[0].Slot(1), palmer.Slot(1)) << c.value;
  }
}

TEST_F(ScoreRecordsTest, EscOnTheNoticeAsksTheAnswersAndDropsThem) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 95, 91}, 70, 113);
  WriteGolfers({palmer});
  Browse("P");
  sc.Type("A");
  Line("").Line("n");
  sc.Press(keys::Esc);
  Line("3102").Line("88").Line("").Line("");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(21, " <PgUp> = Previous Record, <PgDn> = Next Record."));
  EXPECT_EQ(At(10, 2, "D 1: 3032  S 1: 90 "), "D 1: 3032  S 1: 90 ");
  EXPECT_EQ(ReadGolfers()[0].Encode(), palmer.Encode());
  // Back on the browse, under the browse's title, not the adjustment's.
  EXPECT_TRUE(RowHas(2, "  B R O W S E  S C O R E  R E C O R D S "));
  EXPECT_FALSE(RowHas(2, "A D J U S T"));
}

TEST_F(ScoreRecordsTest, EscAtTheSaveQuestionLeavesUnderTheBrowseTitle) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 95, 91}, 70, 113);
  WriteGolfers({palmer});
  Browse("P");
  sc.Type("A");
  Line("").Line("n");
  sc.Press(keys::Enter);  // the notice
  Line("3102").Line("88").Line("").Line("");
  sc.Press(keys::Esc);  // quit without saving
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(21, " <PgUp> = Previous Record, <PgDn> = Next Record."));
  EXPECT_TRUE(RowHas(2, "  B R O W S E  S C O R E  R E C O R D S "));
  EXPECT_EQ(ReadGolfers()[0].Encode(), palmer.Encode());
}

TEST_F(ScoreRecordsTest, AnAnswerAskedAgainAtTheBottomLeavesAWholeScreen) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 95, 91}, 70, 113);
  WriteGolfers({palmer});
  Browse("P");
  sc.Type("A");
  Line("").Line("n");
  sc.Press(keys::Enter);  // the notice
  // Two ratings that are no numbers: asked again below row 23, twice, so
  // the screen scrolls.
  Line("3102").Line("88").Line("7l.4").Line("abc").Line("71.4").Line("");
  EXPECT_FALSE(RunBirdmain());  // the save question waits
  EXPECT_EQ(sc.Char(1, 1), 0xC9);  // the frame's corner is back on row 1
  EXPECT_TRUE(RowHas(2, "  A D D  S C O R E S  T O  R E C O R D  "));
  EXPECT_EQ(At(4, 3, "Record #: 1 of 1 "), "Record #: 1 of 1 ");
  EXPECT_EQ(At(10, 2, "D 1: 3102  S 1: 88  C 1: 71.4 R 1: 121"), "D 1: 3102  S 1: 88  C 1: 71.4 R 1: 121");
  EXPECT_EQ(sc.Char(20, 1), 0xC8);
  EXPECT_EQ(At(21, 7, "Press <S> to save this record as shown."), "Press <S> to save this record as shown.");
  EXPECT_FALSE(ScreenHas("Redo from start"));
}

TEST_F(ScoreRecordsTest, AnAdjustmentAnswerAskedAgainIsShownOnItsOwnRow) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  palmer.HandicapIndex = 12.3f;
  WriteGolfers({palmer});
  Browse("P");
  sc.Type("A");
  Line("").Line("y");
  Line("95").Line("3").Line("2").Line("1").Line("x").Line("none").Line("0");
  sc.Type("k");  // the key after the answers
  EXPECT_FALSE(RunBirdmain());  // the notice before the score waits
  EXPECT_EQ(At(18, 7, "The number of scores greater than quadruple bogey is: ? 0 "),
            "The number of scores greater than quadruple bogey is: ? 0 ");
  EXPECT_EQ(At(17, 7, "The number of quadruple bogeys is: ? 1 "), "The number of quadruple bogeys is: ? 1 ");
  EXPECT_EQ(At(19, 7, "Adjusted Raw Score is:  91 "), "Adjusted Raw Score is:  91 ");
  EXPECT_EQ(sc.Char(20, 1), 0xC8);  // the frame's bottom is whole again
  EXPECT_FALSE(ScreenHas("Redo from start"));
}

TEST_F(ScoreRecordsTest, CorrectingASlopeChangesTheIndex) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 88, 95, 91}, 70, 113);
  palmer.HandicapIndex = 17.279998779296875f;
  WriteGolfers({palmer});
  auto corrections = [&] {
    Browse("PA");
    sc.Type("C");
    Line("").Line("");       // date: skipped
    Line("").Line("");       // score: skipped
    Line("2").Line("");      // rating: no value, skipped
    Line("3").Line("130");   // the slope of slot 3, the lowest round
  };
  corrections();
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, "   C O R R E C T   S C O R E  D A T A   "));
  EXPECT_EQ(At(4, 30, "USGA HCAP NDX: 15.0"), "USGA HCAP NDX: 15.0");
  EXPECT_EQ(At(12, 2, "D 3: 3052  S 3: 88  C 3: 70   R 3: 130|"), "D 3: 3052  S 3: 88  C 3: 70   R 3: 130|");
  EXPECT_TRUE(RowHas(22, "Press <S> to save this record as shown and display new Handicap"));

  corrections();
  sc.Press(keys::Esc).Press(keys::Esc);  // quit without saving
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers()[0].Encode(), palmer.Encode());

  corrections();
  sc.Type("S").Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  league::GolferRecord saved = ReadGolfers()[0];
  EXPECT_EQ(saved.HandicapIndex, 15.020306587219238f);  // 18 × 113 ÷ 130 = 15.6461535, × 0.96
  EXPECT_EQ(saved.Slot(3), (league::ScoreSlot{3052, 88, 70, 130}));
  EXPECT_EQ(saved.Slot(2), palmer.Slot(2));
}

TEST_F(ScoreRecordsTest, EscInACorrectionLeavesWithoutWriting) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 88, 95, 91}, 70, 113);
  WriteGolfers({palmer});
  Browse("PA");
  sc.Type("C");
  Line("1").Line("4040");  // a date corrected in the working copy
  Line("1").Line("77");
  sc.Press(keys::Esc);     // the rating's slot number
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(21, " <PgUp> = Previous Record, <PgDn> = Next Record."));
  EXPECT_EQ(At(10, 2, "D 1: 3032  S 1: 90 "), "D 1: 3032  S 1: 90 ");
  EXPECT_EQ(ReadGolfers()[0].Encode(), palmer.Encode());
  EXPECT_TRUE(RowHas(2, "  B R O W S E  S C O R E  R E C O R D S  "));  // not the correction's title
}

TEST_F(ScoreRecordsTest, EscAfterRefusedAnswersLeavesAWholeBrowseScreen) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 88, 95, 91}, 70, 113);
  WriteGolfers({palmer});
  Browse("PA");
  sc.Type("C");
  Line("1").Line("4,0").Line("4,0").Line("4,0");  // commas refused: the screen scrolls
  sc.Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.Char(1, 1), 0xC9);
  EXPECT_TRUE(RowHas(2, "  B R O W S E  S C O R E  R E C O R D S  "));
  EXPECT_EQ(At(10, 2, "D 1: 3032  S 1: 90 "), "D 1: 3032  S 1: 90 ");
  EXPECT_EQ(sc.Char(20, 1), 0xC8);
  EXPECT_FALSE(ScreenHas("Redo from start"));
  EXPECT_TRUE(RowHas(21, " <PgUp> = Previous Record, <PgDn> = Next Record."));
  EXPECT_EQ(ReadGolfers()[0].Encode(), palmer.Encode());
}

TEST_F(ScoreRecordsTest, ASlotNumberOutsideOneToTwentyChangesNothing) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 88, 95, 91}, 70, 113);
  palmer.HandicapIndex = 17.279998779296875f;
  WriteGolfers({palmer});
  for (const char* slot : {"21", "0", "-3"}) {
    Browse("PA");
    sc.Type("C");
    Line(slot).Line("4040");
    EXPECT_FALSE(RunBirdmain());
    EXPECT_TRUE(RowHas(22, "Score numbers are 1 to 20 - nothing was changed")) << slot;
  }
  Browse("PA");
  sc.Type("C");
  Line("21").Line("4040");
  sc.Type("x");
  Line("").Line("").Line("").Line("").Line("").Line("");
  sc.Type("S").Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers()[0].Encode(), palmer.Encode());
}

// Dates and scores are 16-bit, ratings and slopes singles: a value that does
// not fit changes nothing, and neither does a slot number far out of range.
TEST_F(ScoreRecordsTest, AValueTooLargeForItsFieldChangesNothing) {
  league::GolferRecord palmer = Golfer("PALMER", "Palmer", "Arnold");
  PostScores(palmer, {90, 92, 88, 95, 91}, 70, 113);
  palmer.HandicapIndex = 17.279998779296875f;
  WriteGolfers({palmer});
  Browse("PA");
  sc.Type("C");
  Line("1").Line("40000");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(22, "That number is too large - nothing was changed"));

  auto corrections = [&] {
    Browse("PA");
    sc.Type("C");
    Line("1").Line("40000");
    sc.Type("x");
    Line("1").Line("-32769");
    sc.Type("x");
    Line("1").Line("1e39");
    sc.Type("x");
    Line("1e20").Line("130");
  };
  corrections();
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(22, "Score numbers are 1 to 20 - nothing was changed"));
  corrections();
  sc.Type("x").Type("S");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers()[0].Encode(), palmer.Encode());
}

TEST_F(ScoreRecordsTest, SetTeeTypeWritesAtOnce) {
  WriteGolfers({Golfer("PALMER", "Palmer", "Arnold", "B")});
  Browse("PA");
  sc.Type("S");
  Line("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers()[0].TeeType, "X");
  EXPECT_EQ(At(4, 57, "TEE TYPE:      "), "TEE TYPE:      ");  // no tee word for X
  Browse("PA");
  sc.Type("S");
  Line("");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers()[0].TeeType, "W");
  EXPECT_EQ(At(4, 57, "TEE TYPE: WHITE"), "TEE TYPE: WHITE");
  Browse("PA");
  sc.Type("S").Press(keys::Esc);  // Esc keeps the tee
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers()[0].TeeType, "W");
  EXPECT_EQ(At(4, 57, "TEE TYPE: WHITE"), "TEE TYPE: WHITE");
}

TEST_F(ScoreRecordsTest, FindingAndPagingWrapAround) {
  WriteGolfers({Golfer("CLARK", "Clark", "Carl"), Golfer("ADAMS", "Adams", "Al"), Golfer("BAKER", "Baker", "Bo")});
  Browse("1");  // no key starts with 1: the first golfer
  sc.Press(keys::PgUp);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(5, 3, "LAST NAME: CLARK"), "LAST NAME: CLARK");
  EXPECT_EQ(At(4, 3, "Record #: 3 of 3 "), "Record #: 3 of 3 ");
  Browse("C");
  sc.Press(keys::PgDn);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(5, 3, "LAST NAME: ADAMS"), "LAST NAME: ADAMS");
  EXPECT_EQ(At(4, 3, "Record #: 1 of 3 "), "Record #: 1 of 3 ");
  Browse("b");
  sc.Press(keys::PgDn).Press(keys::PgDn).Press(keys::PgDn);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(5, 3, "LAST NAME: BAKER"), "LAST NAME: BAKER");

  Browse("Q");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(22, "That Key Name was not Found"));
  Browse("Q");
  sc.Type("x");  // then the prompt again
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(4, "Enter the first characters of Key Name or enter 1 for first record"));
  Browse("B");
  sc.Type("z");  // any other key: the prompt again
  Line("");      // and an empty answer leaves
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, " C A D D O R A "));
  for (const char* menuKey : {"3", "4"}) {  // so does Esc, from either browse
    sc.Type(menuKey).Press(keys::Esc);
    EXPECT_FALSE(RunBirdmain()) << menuKey;
    EXPECT_TRUE(RowHas(2, " C A D D O R A ")) << menuKey;
    EXPECT_FALSE(ScreenHas("That Key Name was not Found")) << menuKey;
  }
}

TEST_F(ScoreRecordsTest, OneFindsAKeyStartingWithOneFirst) {
  WriteGolfers({Golfer("ADAMS", "Adams", "Al"), Golfer("1STONE", "Stone", "One"), Golfer("0ZERO", "Zero", "Zed")});
  Browse("1");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(5, 3, "LAST NAME: STONE"), "LAST NAME: STONE");
  EXPECT_EQ(At(4, 3, "Record #: 2 of 3 "), "Record #: 2 of 3 ");
}

TEST_F(ScoreRecordsTest, ALongCourseNameStopsShortOfTheCourseHandicap) {
  league::CourseRatings home = SunnyHills();
  home.Name = "The Royal and Ancient Golf Club of St Andrews, Old Course, Scotland";
  league::WriteHomeCourse(sc.files(), home);
  WriteGolfers({Golfer("ADAMS", "Adams", "Al")});
  Browse("A");
  EXPECT_FALSE(RunBirdmain());
  // Columns 16 to 50 hold the name's first 35 characters; 51 stays blank.
  EXPECT_EQ(sc.Text(6, 3, 49), "HOME COURSE: THE ROYAL AND ANCIENT GOLF CLUB OF  ");
  EXPECT_EQ(sc.Text(6, 52, 28), "HOME CSE HCAP:  0" + std::string(11, ' '));
  EXPECT_EQ(sc.Text(7, 3, 24), "AWAY COURSE: BROOKSIDE  ");
}

TEST_F(ScoreRecordsTest, ATeeThatSelectsNoRatingsShowsNoOtherGolfersHomeHandicap) {
  league::GolferRecord blue = Golfer("ADAMS", "Adams", "Al", "B");
  blue.HandicapIndex = 20.0f;  // 20 × 125 ÷ 113 = 22.12 on Sunny Hills' blue tee
  league::GolferRecord none = Golfer("BAKER", "Baker", "Bo", "X");
  none.HandicapIndex = 20.0f;
  WriteGolfers({blue, none});
  Browse("A");
  sc.Press(keys::PgDn);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(5, 3, "LAST NAME: BAKER"), "LAST NAME: BAKER");
  EXPECT_EQ(sc.Text(6, 52, 17), "HOME CSE HCAP:  0");
  EXPECT_EQ(sc.Text(7, 52, 17), "AWAY CSE HCAP:  0");
}

TEST_F(ScoreRecordsTest, AnEmptyFileReturnsToTheMenu) {
  Browse("1");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, " C A D D O R A "));
}

}  // namespace
}  // namespace birdmain::testing
