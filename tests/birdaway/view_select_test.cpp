/*
 * Drives the away course table from menu choice 2, through its pages, to the question that picks
 * the current course. The tests queue keys on a scripted console, run the program, and then check
 * the screen or the selection file. A run that uses up its keys returns no value and leaves the
 * screen as it stood, so the number of keys typed decides which page or prompt is looked at. With
 * three courses, 2 shows the first page, one more key the second, and another the question.
 */
#include <gtest/gtest.h>

#include "birdaway/birdaway.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "course_files.h"
#include "league/course_ratings.h"
#include "league/record_bytes.h"

namespace {

namespace keys = console::keys;
using birdaway_test::Course;
using birdaway_test::WriteCourses;

// The ratings differ in form on purpose: a whole number, one with a decimal, and one padded with
// blanks in front, so that the table's formatting is tried on each.
void ThreeCourses(console::ScriptedConsole& sc) {
  WriteCourses(sc, {Course("01", "Pine Hills", "71", "121", "72"),
                    Course("02", "Oak Run", "71.4", "113", "70"),
                    Course("03", "Elm Creek", "  70", "130", "71")});
}

// Rows 8 to 19 are the twelve positions of a page. A second page is shown even when the first has
// held every course.
TEST(BirdawayView, ListsTwelvePositionsAPage) {
  console::ScriptedConsole sc;
  ThreeCourses(sc);
  sc.Type("2");
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(sc.Text(2, 20, 42), "  V I E W  A W A Y  C O U R S E  D A T A  ");
  EXPECT_EQ(sc.Text(4, 3, 63), "Ratings, from left to right, are for BLUE, WHITE, and RED Tees.");
  EXPECT_EQ(sc.Text(5, 2, 77), std::string(77, '='));
  EXPECT_EQ(sc.Text(6, 2, 77),
            " COURSE # |  C O U R S E  N A M E|"
            " COURSE RATING | SLOPE RATING| PAR RATING  ");
  // 71 is listed as 71.0, 71.4 as itself.
  EXPECT_EQ(sc.Text(8, 2, 75),
            "    01    | PINE HILLS           | 71.0 70.2 68.9| 121 118 113 | 72 71 70 |");
  EXPECT_EQ(sc.Text(9, 2, 75),
            "    02    | OAK RUN              | 71.4 70.2 68.9| 113 118 113 | 70 71 70 |");
  // The padded "  70" is listed as a number with one decimal, like the others.
  EXPECT_EQ(sc.Text(10, 37, 4), "70.0");
  EXPECT_EQ(sc.Text(11, 2, 78), std::string(78, ' '));  // past the last course
  EXPECT_EQ(sc.Text(21, 3, 26), "Press any key to continue.");

  console::ScriptedConsole second;
  ThreeCourses(second);
  second.Type("2").Type("x");
  ASSERT_FALSE(second.Run(birdaway::Run).has_value());
  EXPECT_EQ(second.Text(6, 15, 20), "C O U R S E  N A M E");
  // Positions 13 to 24 have no courses here, so each row must be blank, with nothing left over
  // from the first page.
  for (int row = 8; row <= 19; ++row) EXPECT_EQ(second.Text(row, 2, 78), std::string(78, ' '));
  EXPECT_EQ(second.Text(21, 3, 26), "Press any key to continue.");
}

// Ratings start at column 37 and the next tee's at column 42, which leaves five columns. The
// overflow form of 1E99, %1E+99, needs six: its last 9 falls on column 42 and is covered by the 7
// of 70.2. In the same way %9E+62 keeps only %9E+6.
TEST(BirdawayView, ARatingTooWideForItsColumnShowsAsAnOverflow) {
  console::ScriptedConsole sc;
  WriteCourses(sc, {Course("01", "Pine Hills", "1E99"), Course("02", "Oak Run", "9E62")});
  sc.Type("2");
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());  // the table waits for a key
  // The next tee's rating is written over the rest, as over any overflow.
  EXPECT_EQ(sc.Text(8, 35, 11), "| %1E+970.2");
  EXPECT_EQ(sc.Text(9, 35, 11), "| %9E+670.2");
}

TEST(BirdawayView, MoreThanTwentyFourCoursesTakeFurtherPages) {
  console::ScriptedConsole sc;
  std::vector<league::AwayCourseRecord> many;
  // Numbers below 10 get a leading zero, so the courses run from 01 to 26.
  for (int i = 1; i <= 26; ++i)
    many.push_back(Course((i < 10 ? "0" : "") + std::to_string(i), "Course"));
  WriteCourses(sc, many);
  // Three pages are needed for 26 courses: 2 shows positions 1 to 12, a shows 13 to 24, and b
  // shows the last two on rows 8 and 9.
  sc.Type("2").Type("ab");
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(sc.Text(8, 6, 3), "25 ");
  EXPECT_EQ(sc.Text(9, 6, 3), "26 ");
  EXPECT_EQ(sc.Text(10, 2, 78), std::string(78, ' '));
  EXPECT_EQ(sc.Text(21, 3, 26), "Press any key to continue.");

  console::ScriptedConsole asked;
  WriteCourses(asked, many);
  // The third page takes a key of its own, c, before the question comes.
  asked.Type("2").Type("abc").Type("26").Press(keys::Enter);
  ASSERT_FALSE(asked.Run(birdaway::Run).has_value());
  EXPECT_EQ(league::ReadCurrentAwayCourse(asked.files()).CourseNumber, "26 ");
}

// The eleven items are the number, the name, and three each of ratings, slopes and pars. The
// number is padded to 3 characters and the name to 20, and the name keeps its stored case although
// the table lists it in capitals.
TEST(BirdawayView, SelectionWritesElevenItemsAtFullWidth) {
  console::ScriptedConsole sc;
  ThreeCourses(sc);
  sc.Type("2").Type("ab").Type("2").Press(keys::Enter);
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(sc.Text(21, 3, 67), "Enter number of AWAY course to be used for AWAY course handicap.? 2");
  EXPECT_EQ(sc.Text(23, 3, 26), "Press Any Key to continue.");
  EXPECT_EQ(sc.ReadFile(league::kCurrentAwayCourseFileName),
            "\"02 \",\"Oak Run             \",\"71.4\",\"70.2\",\"68.9\","
            "\"113\",\"118\",\"113\",\"70\",\"71\",\"70\"\r\n");
}

TEST(BirdawayView, AnAnswerTakenAgainAfterARefusalStandsInItsPlace) {
  // A comma is refused with "Redo from start", once or so often that the
  // screen scrolls; the answer then given stands on row 21 under the table.
  for (int refusals : {1, 4}) {
    console::ScriptedConsole sc;
    ThreeCourses(sc);
    sc.Type("2").Type("ab");
    // The comma makes two answers where one is asked for, so each of these lines is refused.
    for (int i = 0; i < refusals; ++i) sc.Type("1,2\r");
    sc.Type("2").Press(keys::Enter);
    ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
    // 0xC9 is the double-line top left corner in the PC character set. Had the scrolled screen not
    // been drawn again, it would be gone from row 1.
    EXPECT_EQ(sc.Char(1, 1), 0xC9) << refusals;  // the frame is whole
    EXPECT_EQ(sc.Text(6, 15, 20), "C O U R S E  N A M E") << refusals;  // the last page again
    // Whole rows are compared, so that any remains of the refused answers or their messages would
    // show.
    EXPECT_EQ(sc.Text(21, 1, 80),
              league::Fit("  Enter number of AWAY course to be used for AWAY course handicap.? 2", 80))
        << refusals;
    EXPECT_EQ(sc.Text(22, 1, 80), std::string(80, ' ')) << refusals;
    EXPECT_EQ(sc.Text(23, 1, 80), league::Fit("  Press Any Key to continue.", 80)) << refusals;
    EXPECT_EQ(sc.Text(25, 1, 80), std::string(80, ' ')) << refusals;
    EXPECT_EQ(league::ReadCurrentAwayCourse(sc.files()).CourseNumber, "02 ") << refusals;
  }
}

TEST(BirdawayView, EmptyAnswerSelectsPositionOne) {
  console::ScriptedConsole sc;
  ThreeCourses(sc);
  // Enter alone is the answer, c passes the closing prompt, and Esc at the menu quits, which is
  // why this run does end.
  sc.Type("2").Type("ab").Press(keys::Enter).Type("c").Press(keys::Esc);
  ASSERT_TRUE(sc.Run(birdaway::Run).has_value());
  EXPECT_EQ(league::ReadCurrentAwayCourse(sc.files()).Ratings.Name, "Pine Hills          ");
}

TEST(BirdawayView, PositionOutsideTheFileIsAskedAgain) {
  // The file holds positions 1 to 3. Besides plain misses there is a word, and 0.4, which rounds
  // to 0.
  const char* const wrong[] = {"4", "0", "-1", "abc", "0.4", "99999"};
  for (const char* typed : wrong) {
    console::ScriptedConsole sc;
    ThreeCourses(sc);
    // An earlier selection is put in place, so the test can tell a file left alone from one
    // written again.
    const std::string before = "\"07 \",\"Old Course\"\r\n";
    sc.WriteFile(league::kCurrentAwayCourseFileName, before);
    sc.Type("2").Type("ab").Type(typed).Press(keys::Enter);
    ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
    EXPECT_NE(sc.Row(22).find("Enter a number from 1 to 3, as listed."), std::string::npos)
        << typed;
    EXPECT_EQ(sc.ReadFile(league::kCurrentAwayCourseFileName), before) << typed;

    // After the notice the question comes again; 2.5 rounds to the even 2.
    console::ScriptedConsole again;
    ThreeCourses(again);
    // x only dismisses the notice; the answer proper follows it.
    again.Type("2").Type("ab").Type(typed).Press(keys::Enter).Type("x");
    again.Type("2.5").Press(keys::Enter);
    ASSERT_FALSE(again.Run(birdaway::Run).has_value());
    EXPECT_EQ(league::ReadCurrentAwayCourse(again.files()).CourseNumber, "02 ") << typed;
  }
}

// No course file is written first. Besides the message, the test makes sure that no selection file
// appears.
TEST(BirdawayView, NoCoursesShowsHeadingsAndWritesNothing) {
  console::ScriptedConsole sc;
  sc.Type("2").Type("ab").Press(keys::Enter);
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  EXPECT_NE(sc.Row(22).find("There are no records in the data file"), std::string::npos);
  EXPECT_FALSE(sc.files().Exists(league::kCurrentAwayCourseFileName));
}

TEST(BirdawayView, EscAtTheQuestionKeepsTheCurrentCourse) {
  console::ScriptedConsole sc;
  ThreeCourses(sc);
  sc.Type("2").Type("ab").Press(keys::Esc);
  ASSERT_FALSE(sc.Run(birdaway::Run).has_value());
  // Esc leads back to the menu and does not quit the program, so the run stops there for want of a
  // key.
  EXPECT_EQ(sc.Text(4, 13, 56), "Enter a Selection (1 - 5) or press <Esc> to quit program");
  EXPECT_FALSE(sc.files().Exists(league::kCurrentAwayCourseFileName));
}

}  // namespace
