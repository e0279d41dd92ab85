// A new golfer from the main menu: the personal form, the KeyName checks,
// the first scores or an existing handicap, and the record appended. And the
// same form editing an existing golfer.
#include "league/handicap.h"
#include "league/rating_limits.h"
#include "league/record_bytes.h"
#include "tests/birdmain/birdmain_fixture.h"

namespace birdmain::testing {
namespace {

class GolferEntryTest : public BirdmainTest {
 protected:
  void SetUp() override { WriteCourses(); }
  // Main menu "2" and the personal form, field by field.
  void PersonalForm(const std::string& key) {
    sc.Type("2");
    for (const char* field : {"", "07-04-92", "Hogan", "Ben", "12 Fairway Dr", "Fort Worth, TX", "555-0199"})
      Line(*field ? field : key);
  }
};

TEST_F(GolferEntryTest, NewGolferByScores) {
  auto script = [&] {
    PersonalForm("hogan");
    Line("");    // no existing handicap
    Line("b");   // blue tees: 71.4 / 125
    Line("5");
    // Slot 5 first (the oldest), slot 1 last; empty or 0 ratings and slopes
    // are the home course's blue values, a typed 113 stays.
    Line("3032").Line("90").Line("").Line("");
    Line("3042").Line("92").Line("72.5").Line("113");
    Line("3052").Line("88").Line("0").Line("0");
    Line("3062").Line("95").Line("").Line("");
    Line("3072").Line("91").Line("").Line("");
  };
  script();
  EXPECT_FALSE(RunBirdmain());  // the confirmation waits
  EXPECT_TRUE(RowHas(2, "P U T  S C O R E S  I N T O  N E W  R E C O R D")) << Row(2);
  // Lowest: 88 at 71.4/125 gives 15.0064, × 0.96 = 14.406; home slope 125
  // gives 15.94, away (Brookside blue) slope 130 gives 16.57.
  EXPECT_EQ(At(4, 3, "Record #: 0 of 0 "), "Record #: 0 of 0 ");
  EXPECT_EQ(At(4, 30, "USGA HCAP NDX: 14.4"), "USGA HCAP NDX: 14.4");
  EXPECT_EQ(At(4, 57, "TEE TYPE: BLUE"), "TEE TYPE: BLUE");
  EXPECT_EQ(At(5, 3, "LAST NAME: HOGAN              FIRST NAME: BEN       "),
            "LAST NAME: HOGAN              FIRST NAME: BEN       ");
  EXPECT_EQ(At(6, 3, "HOME COURSE: SUNNY HILLS"), "HOME COURSE: SUNNY HILLS");
  EXPECT_EQ(At(6, 52, "HOME CSE HCAP: 16"), "HOME CSE HCAP: 16");
  EXPECT_EQ(At(7, 3, "AWAY COURSE: BROOKSIDE           "), "AWAY COURSE: BROOKSIDE           ");
  EXPECT_EQ(At(7, 52, "AWAY CSE HCAP: 17"), "AWAY CSE HCAP: 17");
  EXPECT_EQ(At(8, 3, "Handicaps are based on  1  lowest scores."),
            "Handicaps are based on  1  lowest scores.");
  EXPECT_EQ(At(8, 53, "TOTAL SCORES:  5 "), "TOTAL SCORES:  5 ");
  EXPECT_EQ(At(9, 5, "* * * D = Date | S = Score | C = Course Rating | R = Slope Rating * * *"),
            "* * * D = Date | S = Score | C = Course Rating | R = Slope Rating * * *");
  EXPECT_EQ(At(10, 2, "D 1: 3072  S 1: 91  C 1: 71.4 R 1: 125|D11: 0     S11: 0   C11: 0    R11: 0  "),
            "D 1: 3072  S 1: 91  C 1: 71.4 R 1: 125|D11: 0     S11: 0   C11: 0    R11: 0  ");
  EXPECT_EQ(At(13, 2, "D 4: 3042  S 4: 92  C 4: 72.5 R 4: 113|"),
            "D 4: 3042  S 4: 92  C 4: 72.5 R 4: 113|");
  EXPECT_EQ(At(19, 2, "D10: 0     S10: 0   C10: 0    R10: 0  |D20: 0     S20: 0   C20: 0    R20: 0  "),
            "D10: 0     S10: 0   C10: 0    R10: 0  |D20: 0     S20: 0   C20: 0    R20: 0  ");
  EXPECT_TRUE(RowHas(23, "Is this correct and ready to put in file?  (Y/N)"));
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), "");  // nothing before the answer

  script();
  sc.Type("y");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(4, "There are currently 1 records in the file"));
  auto golfers = ReadGolfers();
  ASSERT_EQ(golfers.size(), 1u);
  league::GolferRecord expected = Golfer("HOGAN", "Hogan", "Ben", "B");
  expected.StreetAddress = "12 Fairway Dr";
  expected.CityStateZip = "Fort Worth, TX";
  expected.Phone = "555-0199";
  const int dates[] = {3072, 3062, 3052, 3042, 3032};
  const int scores[] = {91, 95, 88, 92, 90};
  for (int k = 1; k <= 5; ++k) expected.Slot(k) = {dates[k - 1], scores[k - 1], 71.4f, 125};
  expected.Slot(4) = {3042, 92, 72.5f, 113};
  expected.SetScoreCount(5);
  expected.HandicapIndex = 14.406142234802246f;  // 16.5999985 × 113 ÷ 125 = 15.0063982, × 0.96
  EXPECT_EQ(golfers[0].Encode(), Decoded(expected).Encode());
}

TEST_F(GolferEntryTest, NewGolferByExistingHandicap) {
  auto script = [&] {
    PersonalForm("hogan");
    Line("n");  // any answer but empty means an existing handicap
    Line("");   // white tee: 70.1 / 121
    Line("12.4");
  };
  script();
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, " A D D  E X I S T I N G  H A N D I C A P  "));
  EXPECT_EQ(At(4, 30, "USGA HCAP NDX: 11.6"), "USGA HCAP NDX: 11.6");
  EXPECT_EQ(At(4, 57, "TEE TYPE: WHITE"), "TEE TYPE: WHITE");
  EXPECT_EQ(At(6, 52, "HOME CSE HCAP: 12"), "HOME CSE HCAP: 12");  // 11.565 × 121 ÷ 113 = 12.38
  EXPECT_EQ(At(7, 52, "AWAY CSE HCAP: 12"), "AWAY CSE HCAP: 12");  // slope 113: 11.565
  EXPECT_EQ(At(14, 2, "D 5: 0     S 5: 83  C 5: 70.1 R 5: 121|"), "D 5: 0     S 5: 83  C 5: 70.1 R 5: 121|");
  EXPECT_EQ(At(15, 2, "D 6: 0     S 6: 0   C 6: 0    R 6: 0  |"), "D 6: 0     S 6: 0   C 6: 0    R 6: 0  |");

  script();
  sc.Press(keys::Esc);  // anything but N appends
  EXPECT_FALSE(RunBirdmain());
  auto golfers = ReadGolfers();
  ASSERT_EQ(golfers.size(), 1u);
  EXPECT_EQ(golfers[0].HandicapIndex, 11.565223693847656f);
  EXPECT_EQ(golfers[0].ScoreCount, " 5 ");
  EXPECT_EQ(golfers[0].TeeType, "W");
  EXPECT_EQ(golfers[0].KeyName, "HOGAN          ");
  for (int k = 1; k <= 20; ++k)
    EXPECT_EQ(golfers[0].Slot(k), (k <= 5 ? league::ScoreSlot{0, 83, 70.1f, 121} : league::ScoreSlot{}))
        << k;
}

TEST_F(GolferEntryTest, EscAtTheTeeQuestionIsTheWhiteTee) {
  PersonalForm("hogan");
  Line("y");
  sc.Press(keys::Esc);
  Line("12.4");
  sc.Type("y");
  EXPECT_FALSE(RunBirdmain());
  ASSERT_EQ(ReadGolfers().size(), 1u);
  EXPECT_EQ(ReadGolfers()[0].TeeType, "W");
  EXPECT_EQ(ReadGolfers()[0].HandicapIndex, 11.565223693847656f);
}

TEST_F(GolferEntryTest, DecliningOrLeavingWritesNothing) {
  PersonalForm("hogan");
  Line("y").Line("w").Line("12.4");
  sc.Type("n");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(4, "There are currently 0 records in the file"));

  PersonalForm("hogan");
  Line("").Line("w").Line("");  // no count: the entry ends
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(4, "There are currently 0 records in the file"));
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), "");
}

TEST_F(GolferEntryTest, ScoreCountOutOfRangeIsAskedAgainAndSlotsGoToTheirPlaces) {
  PersonalForm("hogan");
  Line("").Line("w").Line("21");
  EXPECT_FALSE(RunBirdmain());  // the whole score screen again, from the tee
  EXPECT_EQ(At(7, 3, "Only adjusted scores should be entered below."),
            "Only adjusted scores should be entered below.");
  EXPECT_EQ(sc.console().CursorRow(), 9);

  PersonalForm("hogan");
  Line("").Line("w").Line("0").Line("w").Line("12");
  Line("3032").Line("90").Line("").Line("");  // slot 12
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(10, 42, "Da 12 :3032"), "Da 12 :3032");
  EXPECT_EQ(At(10, 55, "Sc:90"), "Sc:90");
  EXPECT_EQ(At(9, 42, "Da 11 :"), "Da 11 :");  // slot 11 is asked next
  EXPECT_EQ(sc.console().CursorRow(), 9);
}

TEST_F(GolferEntryTest, AScoreAnswerAskedAgainLeavesAWholeGolferScreen) {
  PersonalForm("hogan");
  Line("").Line("w").Line("10");
  // Slot 10 on row 18: its date refused three times, which takes the
  // question down past the frame and scrolls the screen.
  Line("x").Line("y").Line("z").Line("3122").Line("90").Line("").Line("");
  for (int k = 9; k >= 1; --k) Line("3032").Line("95").Line("").Line("");
  EXPECT_FALSE(RunBirdmain());  // the confirmation waits
  EXPECT_EQ(sc.Char(1, 1), 0xC9);
  EXPECT_TRUE(RowHas(2, "P U T  S C O R E S  I N T O  N E W  R E C O R D"));
  EXPECT_EQ(At(19, 2, "D10: 3122  S10: 90 "), "D10: 3122  S10: 90 ");
  EXPECT_EQ(sc.Char(20, 1), 0xC8);
  EXPECT_FALSE(ScreenHas("Redo from start"));
  EXPECT_TRUE(RowHas(23, "Is this correct and ready to put in file?  (Y/N)"));
}

TEST_F(GolferEntryTest, AHandicapAnswerAskedAgainLeavesAWholeScreen) {
  PersonalForm("hogan");
  Line("y,es").Line("y,es").Line("y");  // a comma is refused, twice: the screen scrolls
  EXPECT_FALSE(RunBirdmain());  // the tee question waits
  EXPECT_EQ(sc.Char(1, 1), 0xC9);
  EXPECT_TRUE(RowHas(2, " A D D  E X I S T I N G  H A N D I C A P  "));
  EXPECT_EQ(sc.Char(20, 1), 0xC8);
  EXPECT_FALSE(ScreenHas("Redo from start"));
  EXPECT_EQ(sc.console().CursorRow(), 9);
}

TEST_F(GolferEntryTest, AMissingCourseFileIsToldBeforeAnythingIsTyped) {
  // New golfer and new scores alike, either file missing.
  for (std::string option : {"2", "3"})
    for (const char* missing : {league::kCurrentAwayCourseFileName, league::kHomeCourseFileName}) {
      console::ScriptedConsole fresh;
      league::WriteHomeCourse(fresh.files(), SunnyHills());
      league::WriteCurrentAwayCourse(fresh.files(), Brookside());
      fresh.files().Delete(missing);
      fresh.Type(option);
      EXPECT_FALSE(fresh.Run(birdmain::Run)) << option << missing;  // the box waits
      EXPECT_NE(fresh.Row(22).find("Set the home and away courses first: option 1"), std::string::npos)
          << option << missing;
    }
  // After the box the menu waits again, and nothing is written.
  sc.files().Delete(league::kHomeCourseFileName);
  sc.Type("2x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(15, "8 - <X>it Program."));
  EXPECT_FALSE(ScreenHas("Set the home and away courses first"));
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), "");
}

TEST_F(GolferEntryTest, KeyNameRefusals) {
  WriteGolfers({Golfer("PALMER", "Palmer", "Arnold")});
  sc.Type("2").Press(keys::Enter);  // empty
  EXPECT_FALSE(RunBirdmain());
  // The message stands alone on its rows, not over the form's advice.
  EXPECT_EQ(sc.Text(4, 2, 78),
            std::string(8, ' ') + "You MUST enter a KeyName, Press Escape to Exit" +
                std::string(24, ' '));
  EXPECT_EQ(sc.Text(5, 2, 78),
            std::string(8, ' ') + "Press Carriage Return to continue with entry." +
                std::string(25, ' '));
  sc.Type("2").Press(keys::Enter).Press(keys::Esc);  // Esc there ends the entry
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, " C A D D O R A "));

  sc.Type("2").Type("   ").Press(keys::Enter);  // blanks only
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(22, "A space is not allowed as the first character"));
  sc.Type("2").Type(" x").Press(keys::Enter).Type("k");  // then the form again
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(4, "Either an existing handicap or five scores must be entered"));
  EXPECT_EQ(sc.console().CursorRow(), 7);

  sc.Type("2").Type("palmer").Press(keys::Enter);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(22, " KeyName exists - duplicates are not allowed"));
  EXPECT_EQ(At(4, 3, "Last Name: PALMER"), "Last Name: PALMER");
  EXPECT_EQ(At(4, 35, "First Name: ARNOLD"), "First Name: ARNOLD");
  EXPECT_EQ(At(4, 61, "Record #: 1 of 1 "), "Record #: 1 of 1 ");  // the golfer found
  EXPECT_EQ(At(5, 3, "Street Address: 1 Palmer Lane"), "Street Address: 1 Palmer Lane");
  EXPECT_EQ(At(6, 3, "City, State, Zip: Springfield, IL 62701"),
            "City, State, Zip: Springfield, IL 62701");
  EXPECT_EQ(At(8, 2, std::string(78, '=')), std::string(78, '='));
  sc.Type("2").Type("palmer").Press(keys::Enter).Type("k");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, " C A D D O R A "));
  EXPECT_EQ(ReadGolfers().size(), 1u);
}

TEST_F(GolferEntryTest, ANewGolferBeyondFiveHundredIsAccepted) {
  std::vector<league::GolferRecord> many;
  for (int i = 0; i < 500; ++i) many.push_back(Golfer("G" + std::to_string(1000 + i), "Last", "First"));
  WriteGolfers(many);
  PersonalForm("zed");
  Line("y").Line("w").Line("10");
  sc.Type("y");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(4, "There are currently 501 records in the file"));
  EXPECT_EQ(ReadGolfers()[500].KeyName, "ZED            ");
}

// Mode "Edit": where each exit key leads from each field (the row the
// cursor waits on next; 21 is the save question).
TEST_F(GolferEntryTest, EditNavigation) {
  WriteGolfers({Golfer("PALMER", "Palmer", "Arnold")});
  const std::string up = keys::Up, down = keys::Down, pgUp = keys::PgUp, pgDn = keys::PgDn,
                    enter = keys::Enter;
  struct Case {
    int fromRow;
    std::string key;
    int toRow;
  };
  const std::vector<Case> cases = {
      {8, up, 7},    {8, down, 9},   {8, pgDn, 13},  {8, pgUp, 7},  {8, enter, 9},
      {9, up, 8},    {9, down, 10},  {9, pgDn, 13},  {9, pgUp, 7},  {9, enter, 10},
      {10, up, 9},   {10, down, 11}, {10, pgDn, 13}, {10, pgUp, 7}, {10, enter, 11},
      {11, up, 10},  {11, down, 12}, {11, pgDn, 13}, {11, pgUp, 7}, {11, enter, 12},
      {12, up, 11},  {12, down, 13}, {12, pgDn, 13}, {12, pgUp, 7}, {12, enter, 13},
      {13, up, 12},  {13, down, 13}, {13, pgDn, 13}, {13, pgUp, 7}, {13, enter, 21},
  };
  for (const Case& c : cases) {
    for (int row = 8; row < c.fromRow; ++row) sc.Press(keys::Enter);
    sc.Press(c.key);
    EXPECT_FALSE(RunScreen([](Birdmain& p) {
      p.golfers.Find("PALMER");
      EditGolfer(p, EditMode::Edit);
    }));
    const int row = sc.console().CursorRow();
    if (c.toRow == 21)
      EXPECT_TRUE(RowHas(21, "Press <S> to save this record as shown")) << c.fromRow;
    else
      EXPECT_EQ(row, c.toRow) << "from row " << c.fromRow << " key " << int(c.key.back());
  }
  // From the KeyName: Up and PgDn lead to the phone, PgUp to the KeyName, others to the date.
  for (const auto& [key, toRow] : std::vector<std::pair<std::string, int>>{
           {up, 13}, {pgDn, 13}, {pgUp, 7}, {down, 8}, {enter, 8}}) {
    sc.Press(keys::PgUp).Type("ARNIE").Press(key);
    EXPECT_FALSE(RunScreen([](Birdmain& p) {
      p.golfers.Find("PALMER");
      EditGolfer(p, EditMode::Edit);
    }));
    EXPECT_EQ(sc.console().CursorRow(), toRow) << int(key.back());
  }
}

TEST_F(GolferEntryTest, EditSavesOnlyOnSAndAChangedKeyIsIndexedAtOnce) {
  WriteGolfers({Golfer("PALMER", "Palmer", "Arnold"), Golfer("NICKLAUS", "Nicklaus", "Jack")});
  auto edit = [](Birdmain& p) {
    p.golfers.Find("PALMER");
    EditGolfer(p, EditMode::Edit);
  };
  // Esc at the question: nothing written.
  sc.Type("01-01-93").Press(keys::PgDn).Press(keys::Enter).Press(keys::Esc);
  EXPECT_EQ(RunScreen(edit), console::Ending::Exit());
  EXPECT_EQ(ReadGolfers()[0].EntryDate, "07-04-92");

  // A new KeyName saved with S; an entry in the same run cannot take it again.
  sc.Press(keys::PgUp).Type("arnie").Press(keys::PgDn).Press(keys::Enter).Type("S");
  sc.Type("arnie").Press(keys::Enter);
  EXPECT_FALSE(RunScreen([&](Birdmain& p) {
    edit(p);
    EXPECT_EQ(sc.Text(2, 20, 41), "  B R O W S E  S C O R E  R E C O R D S  ");
    EXPECT_FALSE(p.golfers.Find("PALMER"));
    EXPECT_TRUE(p.golfers.Find("ARNIE"));
    EXPECT_EQ(p.golfers.index.RecordAt(p.golfers.FoundEntry), 1);
    EditGolfer(p, EditMode::Add);
  }));
  EXPECT_TRUE(RowHas(22, " KeyName exists - duplicates are not allowed"));
  auto golfers = ReadGolfers();
  ASSERT_EQ(golfers.size(), 2u);
  EXPECT_EQ(golfers[0].KeyName, "ARNIE          ");
  EXPECT_EQ(golfers[0].LastName, "Palmer         ");
  EXPECT_EQ(golfers[1].KeyName, "NICKLAUS       ");
}

// In an edit the golfer's own key, typed again, is kept; another golfer's is
// still refused.
TEST_F(GolferEntryTest, EditKeepsTheGolfersOwnKey) {
  WriteGolfers({Golfer("PALMER", "Palmer", "Arnold"), Golfer("NICKLAUS", "Nicklaus", "Jack")});
  auto edit = [](Birdmain& p) {
    p.golfers.Find("PALMER");
    EditGolfer(p, EditMode::Edit);
  };
  sc.Type("01-01-93").Press(keys::Up).Type("palmer").Press(keys::Enter);  // back at the date
  EXPECT_FALSE(RunScreen(edit));
  EXPECT_EQ(sc.console().CursorRow(), 8);
  EXPECT_EQ(At(8, 25, "01-01-93"), "01-01-93");  // the buffer still holds the edit

  sc.Type("01-01-93").Press(keys::Up).Type("palmer").Press(keys::PgDn).Press(keys::Enter).Type("S");
  EXPECT_EQ(RunScreen([&](Birdmain& p) {
              edit(p);
              EXPECT_TRUE(p.golfers.Find("PALMER"));
              EXPECT_EQ(p.golfers.index.RecordAt(p.golfers.FoundEntry), 1);
            }),
            console::Ending::Exit());
  auto golfers = ReadGolfers();
  ASSERT_EQ(golfers.size(), 2u);
  EXPECT_EQ(golfers[0].KeyName, "PALMER         ");
  EXPECT_EQ(golfers[0].EntryDate, "01-01-93");
  EXPECT_EQ(golfers[1], Decoded(Golfer("NICKLAUS", "Nicklaus", "Jack")));

  sc.Press(keys::PgUp).Type("nicklaus").Press(keys::Enter);
  EXPECT_FALSE(RunScreen(edit));
  EXPECT_TRUE(RowHas(22, " KeyName exists - duplicates are not allowed"));
  sc.Press(keys::PgUp).Type("nicklaus").Press(keys::Enter).Type("k");
  EXPECT_EQ(RunScreen(edit), console::Ending::Exit());  // the edit ends unsaved
  EXPECT_EQ(ReadGolfers(), golfers);
}

}  // namespace
// Only a field left by the editor is white on black: the form's own rows,
// the question after it, the next screen and the header's clock come in
// the screen's colours.
TEST_F(GolferEntryTest, TheScreensAfterAFieldIsEditedKeepTheirColours) {
  namespace w = league::golfer_width;
  const std::vector<support::Cells> fields = {
      {7, 25, 24 + w::KeyName},        {8, 25, 24 + w::EntryDate},     {9, 25, 24 + w::LastName},
      {10, 25, 24 + w::FirstName},     {11, 25, 24 + w::StreetAddress}, {12, 25, 24 + w::CityStateZip},
      {13, 25, 24 + w::Phone}};
  PersonalForm("hogan");
  sc.Check([&] { EXPECT_TRUE(support::InColours(sc, 15, 1, fields)); });  // an existing handicap?
  Line("");
  sc.Check([&] { EXPECT_TRUE(support::InColours(sc, 15, 1)); });  // the first scores' tee
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(2, "P U T  S C O R E S  I N T O  N E W  R E C O R D"));

  sc.Type("2");
  Line("");  // no KeyName: the message waits, the clock ticking
  sc.Wait(1500);
  sc.Check([&] { EXPECT_TRUE(support::InColours(sc, 15, 1, {fields[0]})); });
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(4, 10, "You MUST enter a KeyName"), "You MUST enter a KeyName");
}

// A new KeyName is upper-cased over every letter of the code page; a search
// finds keys without regard to case, one kept before with a small ü too,
// which stays as it is.
TEST_F(GolferEntryTest, KeyNamesBeyondAsciiAreUpperCasedAndFoundWithoutRegardToCase) {
  league::GolferRecord kept = Golfer("M\x81LLER", "Meyer", "Old");  // MüLLER
  PostScores(kept, {90, 92, 95, 91, 93}, 70.1f, 121);
  WriteGolfers({kept});
  PersonalForm("m\x81nch");  // Münch
  Line("n").Line("").Line("12.4");
  sc.Type("y");
  EXPECT_FALSE(RunBirdmain());
  auto golfers = ReadGolfers();
  ASSERT_EQ(golfers.size(), 2u);
  EXPECT_EQ(golfers[0].KeyName, league::Fit("M\x81LLER", league::golfer_width::KeyName));
  EXPECT_EQ(golfers[1].KeyName, league::Fit("M\x9ANCH", league::golfer_width::KeyName));

  struct {
    const char* typed;
    const char* lastName;
  } searches[] = {{"m\x81n", "HOGAN"}, {"M\x9AN", "HOGAN"}, {"m\x81l", "MEYER"}, {"M\x9AL", "MEYER"}};
  for (const auto& search : searches) {
    sc.Type("3");
    Line(search.typed);
    EXPECT_FALSE(RunBirdmain());
    EXPECT_TRUE(RowHas(5, std::string("LAST NAME: ") + search.lastName)) << search.typed << "\n" << sc.ScreenText();
  }
  // Typed again, the key kept with its small ü is the same KeyName.
  sc.Type("2");
  Line("m\x81ller");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(22, " KeyName exists - duplicates are not allowed"));
  EXPECT_EQ(ReadGolfers().size(), 2u);
}

// A new golfer's first scores: 0, or any score below 1, is asked again,
// Esc too, never stored; ratings outside their range are refused with it,
// while empty and 0 are the home course's.
TEST_F(GolferEntryTest, AFirstScoreAndItsRatingsAreCheckedAsTyped) {
  PersonalForm("hogan");
  Line("").Line("").Line("1");
  Line("3032");
  Line("0").Line("-3");
  sc.Press(keys::Esc);
  Line("90");
  Line("130");
  sc.Check([&] { EXPECT_TRUE(ScreenHas(league::kCourseRatingRange)) << sc.ScreenText(); });
  Line("");
  Line("70.2");
  sc.Check([&] { EXPECT_TRUE(ScreenHas(league::kSlopeRange)) << sc.ScreenText(); });
  Line("0");
  sc.Check([&] {
    EXPECT_EQ(At(10, 2, "D 1: 3032  S 1: 90 "), "D 1: 3032  S 1: 90 ");
    EXPECT_FALSE(ScreenHas("%"));
  });
  sc.Type("y");
  EXPECT_FALSE(RunBirdmain());
  ASSERT_EQ(ReadGolfers().size(), 1u);
  EXPECT_EQ(ReadGolfers()[0].Slot(1), (league::ScoreSlot{3032, 90, 70.1f, 121}));
}

}  // namespace birdmain::testing
