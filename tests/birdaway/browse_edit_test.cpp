#include <gtest/gtest.h>

#include "birdaway/birdaway.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "course_files.h"
#include "league/rating_limits.h"
#include "tests/support/screen_checks.h"

namespace {

namespace keys = console::keys;
using birdaway_test::Course;
using birdaway_test::CourseRecord;
using birdaway_test::WriteCourses;

// In file order 02, 03, 01: the browse goes by the index, 01, 02, 03.
void ThreeCourses(console::ScriptedConsole& sc) {
  WriteCourses(sc, {Course("02", "Oak Run"), Course("03", "Elm Creek"), Course("01", "Pine Hills")});
}

struct Shown {
  std::string typed;
  std::vector<std::string> keys;
  std::string number;  // the course number field on show
};

TEST(BirdawayBrowse, FindsByPrefixAndWrapsBothWays) {
  const Shown cases[] = {
      {"01", {}, "01 "},
      {"0", {}, "01 "},              // the first key that begins with it
      {"03", {keys::PgDn}, "01 "},   // past the last: the first
      {"01", {keys::PgUp}, "03 "},   // before the first: the last
      {"01", {keys::PgDn, keys::PgDn}, "03 "},
  };
  for (const Shown& c : cases) {
    console::ScriptedConsole sc;
    ThreeCourses(sc);
    sc.Type("3").Type(c.typed).Press(keys::Enter);
    for (const auto& key : c.keys) sc.Press(key);
    ASSERT_FALSE(sc.Run(birdaway::Run).has_value()) << c.typed;
    EXPECT_EQ(sc.Text(9, 28, 3), c.number) << c.typed << " " << c.keys.size();
    EXPECT_EQ(sc.Text(21, 12, 58), " Press <PgUp> for Previous record, <PgDn> for Next record.");
    EXPECT_EQ(sc.Text(23, 24, 34), " Press <Esc> to exit to MAIN MENU.");
  }
}

TEST(BirdawayBrowse, KeyPromptAndItsWaysOut) {
  console::ScriptedConsole sc;
  ThreeCourses(sc);
  sc.Type("3");
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(sc.Text(2, 20, 41), "   B R O W S E  S O R T  R E C O R D S   ");
  EXPECT_EQ(sc.Text(4, 13, 55), "Enter the number of course or enter 01 for first record");
  EXPECT_EQ(sc.Text(7, 7, 19), "         Key Name: ");

  // An empty line or a number not found leaves; any other key on a course
  // goes back to the prompt.
  const char* const leaving[] = {"", "9", "123"};
  for (const char* typed : leaving) {
    console::ScriptedConsole out;
    ThreeCourses(out);
    out.Type("3").Type(typed).Press(keys::Enter);
    ASSERT_FALSE(out.Run(birdaway::Run).has_value());
    EXPECT_EQ(out.Text(4, 13, 56), "Enter a Selection (1 - 5) or press <Esc> to quit program")
        << typed;
  }
  console::ScriptedConsole escaped;
  ThreeCourses(escaped);
  escaped.Type("301").Press(keys::Enter).Press(keys::Esc);
  ASSERT_FALSE(escaped.Run(birdaway::Run).has_value());
  EXPECT_EQ(escaped.Text(4, 13, 56), "Enter a Selection (1 - 5) or press <Esc> to quit program");

  console::ScriptedConsole back;
  ThreeCourses(back);
  back.Type("301").Press(keys::Enter).Type("x");
  ASSERT_FALSE(back.Run(birdaway::Run).has_value());
  EXPECT_EQ(back.Text(7, 7, 19), "         Key Name: ");
}

TEST(BirdawayBrowse, ZeroOneShowsTheFirstCourseWhenNoKeyBeginsWithIt) {
  console::ScriptedConsole sc;
  WriteCourses(sc, {Course("07", "Seventh"), Course("05", "Fifth")});
  sc.Type("301").Press(keys::Enter);
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(sc.Text(9, 28, 3), "05 ");

  console::ScriptedConsole empty;
  empty.Type("301").Press(keys::Enter);
  ASSERT_FALSE(empty.Run(birdaway::Run).has_value());
  EXPECT_EQ(empty.Text(4, 13, 56), "Enter a Selection (1 - 5) or press <Esc> to quit program");
}

TEST(BirdawayEdit, FieldsMoveWithinTheNameToRedPar) {
  struct Case {
    std::vector<std::string> keys;
    int row;
  };
  const Case cases[] = {
      {{}, 10},
      {{keys::Up}, 10},                         // the name is the first field
      {{keys::Down, keys::Down}, 12},
      {{keys::Down, keys::Down, keys::PgUp}, 10},
      {{keys::PgDn}, 19},
      {{keys::PgDn, keys::Down}, 19},           // Red par is the last
      {{keys::PgDn, keys::Up}, 18},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    ThreeCourses(sc);
    sc.Type("302").Press(keys::Enter).Type("e");
    for (const auto& key : c.keys) sc.Press(key);
    ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
    EXPECT_EQ(sc.console().CursorRow(), c.row) << c.keys.size();
    EXPECT_EQ(sc.Text(2, 19, 43), " E D I T  C O U R S E  P A R A M E T E R S ");
  }
}

// The header's title cell while a course is shown.
const std::string kBrowseTitleCell = "   E D I T  A W A Y  C O U R S E  D A T A   ";

// Browse to 02, edit its name, and end the form at the save question.
void EditOakRun(console::ScriptedConsole& sc) {
  ThreeCourses(sc);
  sc.Type("302").Press(keys::Enter).Type("E");
  sc.Type("Oak Valley").Press(keys::Enter).Press(keys::PgDn).Press(keys::Enter);
}

TEST(BirdawayEdit, SWritesTheRecordInPlace) {
  console::ScriptedConsole sc;
  EditOakRun(sc);
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(sc.Text(21, 22, 38), "Press <S> to save this record as shown");
  EXPECT_EQ(sc.Text(22, 21, 40), "Press <Esc> to quit without saving edits");

  console::ScriptedConsole saved;
  EditOakRun(saved);
  saved.Type("s");
  ASSERT_FALSE(saved.Run(birdaway::Run).has_value());
  EXPECT_EQ(saved.Text(10, 28, 20), "Oak Valley          ");  // shown again, read anew
  // The browse's title, with nothing left of the edit form's longer one.
  EXPECT_EQ(saved.Text(2, 18, 46), std::string(1, kit::box::DoubleVertical) + kBrowseTitleCell +
                                       kit::box::DoubleVertical);
  EXPECT_EQ(CourseRecord(saved, 1), Course("02", "Oak Valley").Encode());
  EXPECT_EQ(CourseRecord(saved, 2), Course("03", "Elm Creek").Encode());
  EXPECT_EQ(CourseRecord(saved, 3), Course("01", "Pine Hills").Encode());
}

// A changed rating outside its range is refused and edited again; a value
// the file already holds, even one outside it, passes untouched.
TEST(BirdawayEdit, AChangedRatingOutsideItsRangeIsEditedAgain) {
  console::ScriptedConsole sc;
  WriteCourses(sc, {Course("01", "Pine Hills", "130")});  // as the file has it
  sc.Type("301").Press(keys::Enter).Type("E");
  sc.Press(keys::Enter).Press(keys::Enter);  // the name; the blue rating of 130 as it is
  sc.Type("20.5").Press(keys::Enter);        // the white rating
  sc.Check([&] { EXPECT_TRUE(support::ShowsCentered(sc, 22, league::kCourseRatingRange)); });
  sc.Type("x").Type("70.5").Press(keys::PgDn).Press(keys::Enter).Type("s");
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  league::AwayCourseRecord expected = Course("01", "Pine Hills", "130");
  expected.Ratings.Rating[1] = "70.5";
  EXPECT_EQ(CourseRecord(sc, 1), expected.Encode());
}

TEST(BirdawayEdit, EscDiscardsAndAnyOtherKeyEditsOn) {
  console::ScriptedConsole discarded;
  EditOakRun(discarded);
  discarded.Press(keys::Esc);
  ASSERT_FALSE(discarded.Run(birdaway::Run).has_value());
  EXPECT_EQ(discarded.Text(10, 28, 20), "Oak Run             ");
  EXPECT_EQ(discarded.Text(2, 19, 44), kBrowseTitleCell);
  EXPECT_EQ(CourseRecord(discarded, 1), Course("02", "Oak Run").Encode());

  console::ScriptedConsole again;
  EditOakRun(again);
  again.Type("x");
  ASSERT_FALSE(again.Run(birdaway::Run).has_value());
  EXPECT_EQ(again.console().CursorRow(), 10);
  EXPECT_EQ(again.Text(10, 28, 20), "Oak Valley          ");
  EXPECT_EQ(again.Row(21), std::string(80, ' '));
}

// Courses 101 and 102 share the key 10: each is shown, and a save writes the
// course on show to its own record.
TEST(BirdawayEdit, CoursesSharingAKeyAreShownAndSavedAsThemselves) {
  console::ScriptedConsole sc;
  WriteCourses(sc, {Course("101", "First Ten"), Course("102", "Second Ten")});
  sc.Type("310").Press(keys::Enter).Press(keys::PgDn);
  sc.Type("E").Type("Renamed").Press(keys::PgDn).Press(keys::Enter).Type("S");
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(sc.Text(9, 28, 3), "102");
  EXPECT_EQ(CourseRecord(sc, 1), Course("101", "First Ten").Encode());
  EXPECT_EQ(CourseRecord(sc, 2), Course("102", "Renamed").Encode());
}

}  // namespace
