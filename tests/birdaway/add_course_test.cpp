/*
 * Drives the whole program with scripted keys through its add-course form, then checks the screen,
 * the cursor or the bytes of the course file. A script either runs out of keys, which freezes the
 * screen at the point of interest, or escapes back through the menu so that the run ends by
 * itself. Where a test needs both a message and what follows it, it plays the same keys twice, the
 * second time going further.
 */
#include <gtest/gtest.h>

#include "birdaway/birdaway.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "course_files.h"
#include "league/rating_limits.h"
#include "tests/support/screen_checks.h"
#include "league/record_bytes.h"

namespace {

namespace keys = console::keys;
using birdaway_test::Course;
using birdaway_test::CourseRecord;
using birdaway_test::WriteCourses;

// A run of Birdaway that stops where the keys run out.
void RunUntilKeysEnd(console::ScriptedConsole& sc) {
  // A fatal assertion leaves only this helper, so the calling test still goes on to its own
  // checks.
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
}

// The form's eleven fields stand on rows 9 to 19. Each label takes 25 columns from column 3, so
// values start at column 28, and row 19 is the red par.
TEST(BirdawayAdd, PgDnGoesStraightToRedPar) {
  console::ScriptedConsole sc;
  sc.Type("1").Press(keys::Enter).Type("01").Press(keys::PgDn);
  RunUntilKeysEnd(sc);
  EXPECT_EQ(sc.console().CursorRow(), 19);
  EXPECT_EQ(sc.console().CursorColumn(), 28);

  // Enter on the last field ends the form and brings up the question.
  console::ScriptedConsole asked;
  asked.Type("1").Press(keys::Enter).Type("01").Press(keys::PgDn).Type("70").Press(keys::Enter);
  RunUntilKeysEnd(asked);
  EXPECT_EQ(asked.Text(21, 17, 48), "Is this correct and ready to put in file?  (Y/N)");
}

// The first course is saved with y and the second with Esc, which at this question counts as a yes
// like other keys.
TEST(BirdawayAdd, AnyKeyButNSavesAndTheNextCourseStartsFromIt) {
  console::ScriptedConsole sc;
  sc.Type("1").Press(keys::Enter).Type("01").Press(keys::PgDn).Type("70").Press(keys::Enter);
  sc.Type("y");
  // The next course keeps the values just saved: only the number is new.
  sc.Press(keys::Enter).Type("02").Press(keys::PgDn).Press(keys::Enter).Press(keys::Esc);
  // One Esc leaves the add screen for the menu, the other leaves the program.
  sc.Press(keys::Esc).Press(keys::Esc);
  ASSERT_TRUE(sc.Run(birdaway::Run).has_value());
  // The 45 blanks are the fields passed over: name 20, three course ratings 12, three slopes 9,
  // and the blue and white pars 4. With the number's 3 bytes, the red par's 2 and the closing
  // blank, each record comes to 51.
  const std::string blanks(45, ' ');
  EXPECT_EQ(sc.ReadFile(league::kAwayCourseFileName),
            "01 " + blanks + "70 " + "02 " + blanks + "70 ");
}

// Enter after the number moves one field on, to the name on row 10, which already holds the name
// from the file.
TEST(BirdawayAdd, FirstCourseStartsFromTheLastRecordRead) {
  console::ScriptedConsole sc;
  WriteCourses(sc, {Course("01", "Pine Hills")});
  sc.Type("1").Press(keys::Enter).Type("02").Press(keys::Enter);
  RunUntilKeysEnd(sc);
  EXPECT_EQ(sc.Text(8, 3, 59), "Enter COURSE NUMBER as 01, 02, 10, 11. Last number was: 01 ");
  EXPECT_EQ(sc.Text(10, 3, 45), "    NAME of AWAY COURSE: Pine Hills          ");
  EXPECT_EQ(sc.console().CursorRow(), 10);
}

TEST(BirdawayAdd, TheQuestionShowsEveryValueThatGoesIntoTheFile) {
  // Fields passed over with PgDn keep the values of the course last read.
  console::ScriptedConsole sc;
  WriteCourses(sc, {Course("01", "Pine Hills", "71.4", "121", "72")});
  // Only the number and the red par are typed; the other nine values must come from course 01.
  sc.Type("1").Press(keys::Enter).Type("02").Press(keys::PgDn).Type("68").Press(keys::Enter);
  RunUntilKeysEnd(sc);
  EXPECT_EQ(sc.Text(21, 17, 48), "Is this correct and ready to put in file?  (Y/N)");
  EXPECT_EQ(sc.Text(9, 3, 29), "     AWAY COURSE NUMBER: 02  ");
  EXPECT_EQ(sc.Text(10, 3, 46), "    NAME of AWAY COURSE: Pine Hills           ");
  EXPECT_EQ(sc.Text(11, 3, 30), " BLUE TEE COURSE RATING: 71.4 ");
  EXPECT_EQ(sc.Text(14, 3, 29), "  BLUE TEE SLOPE RATING: 121 ");
  EXPECT_EQ(sc.Text(17, 3, 28), "    BLUE TEE PAR RATING: 72 ");
  EXPECT_EQ(sc.Text(19, 3, 28), "     RED TEE PAR RATING: 68 ");

  // The same keys again, this time answered, to compare the record in the file with what the
  // question showed.
  console::ScriptedConsole saved;
  WriteCourses(saved, {Course("01", "Pine Hills", "71.4", "121", "72")});
  saved.Type("1").Press(keys::Enter).Type("02").Press(keys::PgDn).Type("68").Press(keys::Enter);
  saved.Type("y").Press(keys::Esc).Press(keys::Esc);
  ASSERT_TRUE(saved.Run(birdaway::Run).has_value());
  // The helper's default ratings are the ones course 01 was given, so only the red par, index 2 in
  // the order blue, white, red, has to be changed.
  league::AwayCourseRecord expected = Course("02", "Pine Hills");
  expected.Ratings.Par[2] = "68";
  EXPECT_EQ(CourseRecord(saved, 2), expected.Encode());
}

TEST(BirdawayAdd, AddedCourseIsIndexedAtOnce) {
  console::ScriptedConsole sc;
  WriteCourses(sc, {Course("01", "Pine Hills")});
  sc.Type("1").Press(keys::Enter).Type("02").Press(keys::Enter);
  // Typing into a filled field replaces the whole value: nothing of the longer "Pine Hills" may
  // remain in the saved record.
  sc.Type("Elm Creek").Press(keys::PgDn).Press(keys::Enter).Type("Y");
  sc.Press(keys::Enter).Type("02").Press(keys::Enter);  // now a duplicate
  RunUntilKeysEnd(sc);
  EXPECT_EQ(CourseRecord(sc, 2), Course("02", "Elm Creek").Encode());
  // The second 02 is refused within the same run, so the save must have updated the index without
  // a restart.
  EXPECT_EQ(sc.Text(22, 13, 55), " Away Course Number exists - duplicates are not allowed");
  EXPECT_EQ(sc.Text(10, 28, 20), "Elm Creek           ");
}

TEST(BirdawayAdd, DuplicateNumberShowsTheExistingCourse) {
  // With a trailing blank the number is still the stored 01.
  for (std::string typed : {"01", "01 "}) {
    // Course 02 is last in the file and is what the form starts from, so seeing Pine Hills with
    // its unusual 72.5 and 125 proves that the existing record was looked up.
    auto script = [&](console::ScriptedConsole& sc) {
      WriteCourses(sc, {Course("01", "Pine Hills", "72.5", "125"), Course("02", "Oak Run")});
      sc.Type("1").Press(keys::Enter).Type(typed).Press(keys::Enter);
    };
    console::ScriptedConsole sc;
    script(sc);
    RunUntilKeysEnd(sc);
    EXPECT_EQ(sc.Text(2, 22, 38), "E D I T  A W A Y  C O U R S E  D A T A") << typed;
    EXPECT_EQ(sc.Text(9, 3, 28), "     AWAY COURSE NUMBER: 01 ") << typed;
    EXPECT_EQ(sc.Text(10, 28, 20), "Pine Hills          ") << typed;
    EXPECT_EQ(sc.Text(11, 28, 4), "72.5") << typed;
    EXPECT_EQ(sc.Text(14, 28, 3), "125") << typed;
    EXPECT_EQ(sc.Text(22, 13, 55), " Away Course Number exists - duplicates are not allowed") << typed;
    EXPECT_EQ(sc.Text(23, 27, 27), " Press any key to continue ") << typed;

    // After the notice, the add screen again; the file is as it was.
    console::ScriptedConsole after;
    script(after);
    after.Type("x");
    RunUntilKeysEnd(after);
    EXPECT_EQ(after.Text(4, 22, 37), "Press <Enter> to add or edit a record") << typed;
    // Two records of 51 bytes: nothing was appended.
    EXPECT_EQ(after.ReadFile(league::kAwayCourseFileName).size(), 102u) << typed;
  }
}

// Rows 4 to 19 of the add form (empty buffer) and of the edit form (course
// 01), from column 3, trailing blanks dropped.
TEST(BirdawayForms, HelpLinesAndLabels) {
  const char* const labels[] = {
      "     AWAY COURSE NUMBER: ", "    NAME of AWAY COURSE: ", " BLUE TEE COURSE RATING: ",
      "WHITE TEE COURSE RATING: ", "  RED TEE COURSE RATING: ", "  BLUE TEE SLOPE RATING: ",
      " WHITE TEE SLOPE RATING: ", "   RED TEE SLOPE RATING: ", "    BLUE TEE PAR RATING: ",
      "   WHITE TEE PAR RATING: ", "     RED TEE PAR RATING: "};
  const char* const values[] = {"01", "Pine Hills", "71.4", "70.2", "68.9", "121",
                                "118", "113", "72", "71", "70"};
  // The sixteen rows are five lines of help and eleven fields, which is how the expected lists
  // below are built.
  auto rows = [](console::ScriptedConsole& sc) {
    std::vector<std::string> shown;
    for (int row = 4; row <= 19; ++row) shown.push_back(league::TrimRight(sc.Text(row, 3, 77)));
    return shown;
  };
  std::vector<std::string> add = {
      "If a SLOPE RATING is not available, please enter 113.",
      "Enter SLOPE RATING as a three digit number, as 115, 122, etc.",
      "Enter COURSE RATING as a 4 digit number, as 71.4, or 72.0, etc.",
      "Enter PAR RATING as a 2 digit number, as 70, 71, etc.",
      "Enter COURSE NUMBER as 01, 02, 10, 11. Last number was:"};
  // The edit form words its first line differently and has a rule where the add form shows the
  // last number.
  std::vector<std::string> edit = {
      "If a SLOPE RATING is not available, enter 113 as slope rating.", add[1], add[2], add[3],
      std::string(77, '=')};
  for (int field = 0; field < 11; ++field) {
    // An empty field shows nothing after its label, so the label's trailing blank is trimmed here
    // as it is in the rows read back.
    add.push_back(league::TrimRight(labels[field]));
    edit.push_back(std::string(labels[field]) + values[field]);
  }

  console::ScriptedConsole adding;
  adding.Type("1").Press(keys::Enter);
  RunUntilKeysEnd(adding);
  EXPECT_EQ(rows(adding), add);

  console::ScriptedConsole editing;
  WriteCourses(editing, {Course("01", "Pine Hills")});
  // Menu option 3, then 01 at the key prompt; e opens the course for editing.
  editing.Type("301").Press(keys::Enter).Type("e");
  RunUntilKeysEnd(editing);
  EXPECT_EQ(rows(editing), edit);
  // The rule starts at column 2, one column before the rows compared above.
  EXPECT_EQ(editing.Text(8, 2, 78), std::string(78, '='));
}

TEST(BirdawayAdd, RefusedCourseNumbers) {
  struct Case {
    std::string typed;
    std::string message;
  };
  const Case cases[] = {
      {"", "You MUST enter an AWAY course number."},
      {" 1", "A space is not allowed as the first character"},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    sc.Type("1").Press(keys::Enter).Type(c.typed).Press(keys::Enter);
    RunUntilKeysEnd(sc);
    EXPECT_NE(sc.Row(22).find(c.message), std::string::npos) << c.message;
    // A refusal sounds exactly one tone.
    EXPECT_EQ(sc.frontend().tones.size(), 1u);

    // One more key dismisses the notice and must lead back to the add screen with nothing written.
    console::ScriptedConsole after;
    after.Type("1").Press(keys::Enter).Type(c.typed).Press(keys::Enter).Type("x");
    RunUntilKeysEnd(after);
    EXPECT_EQ(after.Text(4, 22, 37), "Press <Enter> to add or edit a record") << c.message;
    EXPECT_EQ(after.ReadFile(league::kAwayCourseFileName), "");
  }
}

// Discarding goes straight to the menu, unlike a refused number, which returns to the add screen.
TEST(BirdawayAdd, NAtTheQuestionDiscardsTheCourse) {
  console::ScriptedConsole sc;
  WriteCourses(sc, {Course("01", "Pine Hills")});
  sc.Type("1").Press(keys::Enter).Type("05").Press(keys::PgDn).Press(keys::Enter).Type("n");
  RunUntilKeysEnd(sc);
  EXPECT_EQ(sc.Text(4, 13, 56), "Enter a Selection (1 - 5) or press <Esc> to quit program");
  EXPECT_EQ(sc.ReadFile(league::kAwayCourseFileName), Course("01", "Pine Hills").Encode());
}

// A course rating or slope the rating system cannot give is refused with
// the range and edited again; a value left empty (not available) is taken
// as ever.
TEST(BirdawayAdd, RatingsOutsideTheirRangeAreRefusedWithTheRange) {
  struct {
    int field;  // 3 to 8: the blue, white and red course ratings, then the slopes
    const char* typed;
    const char* range;
  } cases[] = {{3, "130", league::kCourseRatingRange}, {4, "24.9", league::kCourseRatingRange},
               {6, "54", league::kSlopeRange},         {8, "156", league::kSlopeRange},
               {7, "abc", league::kSlopeRange}};
  // Fields count from 1, the number, and 2, the name. For field 7 the loop below presses Enter
  // four times, over fields 3 to 6, and so reaches the white slope.
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    sc.Type("1").Press(keys::Enter).Type("01").Press(keys::Enter).Type("Pine Hills").Press(keys::Enter);
    for (int field = 3; field < c.field; ++field) sc.Press(keys::Enter);  // left empty
    sc.Type(c.typed).Press(keys::Enter);
    // The check is queued between the keys, because the next key takes the notice away before the
    // run ends.
    sc.Check([&] { EXPECT_TRUE(support::ShowsCentered(sc, 22, c.range)) << c.typed; });
    sc.Type("x");  // the notice: the same field again, as it was
    // PgDn jumps from the corrected field to the red par, Enter ends the form and y saves.
    sc.Type(c.field < 6 ? "71.4" : "121").Press(keys::PgDn).Press(keys::Enter).Type("y");
    sc.Press(keys::Esc).Press(keys::Esc);
    ASSERT_TRUE(sc.Run(birdaway::Run).has_value()) << c.typed;
    // Built from an empty record, not from the helper with its default ratings, since all but one
    // rating must be blank. The index repeats every three fields: field 7 gives (7 - 3) % 3 = 1,
    // the white slope.
    league::AwayCourseRecord expected;
    expected.CourseNumber = "01";
    expected.Ratings.Name = "Pine Hills";
    (c.field < 6 ? expected.Ratings.Rating : expected.Ratings.Slope)[std::size_t((c.field - 3) % 3)] =
        c.field < 6 ? "71.4" : "121";
    EXPECT_EQ(CourseRecord(sc, 1), expected.Encode()) << c.typed;
  }
}

}  // namespace
