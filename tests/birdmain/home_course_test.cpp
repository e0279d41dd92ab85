// The home course menu, the entry of the home course and its view.
#include <tuple>

#include "league/rating_limits.h"
#include "tests/birdmain/birdmain_fixture.h"

namespace birdmain::testing {
namespace {

// The tests queue keys first and then call RunBirdmain, which plays them. A false result means the
// keys ran out while the program was still waiting, so the screen can be examined as it stood at
// that point.
class HomeCourseTest : public BirdmainTest {
 protected:
  // From the main menu into the entry: name and nine values, then the answer.
  void EnterCourse(const std::vector<std::string>& answers, const std::string& ready) {
    // The first 1 opens the home course menu from the main menu, the second starts the entry.
    sc.Type("1").Type("1");
    for (const auto& a : answers) Line(a);
    Line(ready);
  }
};

// The order is that of the questions: name, then course ratings, slopes and pars, each for blue,
// white and red. The blanks around the name are deliberate: they must be gone from the file.
const std::vector<std::string> kSunnyHills = {"  Sunny Hills ", "71.4", "70.1", "72.0", "125",
                                              "121", "119", "72", "72", "72"};
// Numbers are quoted like the name and keep their typed form, so 72.0 does not become 72.
const char* const kSunnyHillsLine =
    "\"Sunny Hills\",\"71.4\",\"70.1\",\"72.0\",\"125\",\"121\",\"119\",\"72\",\"72\",\"72\"\r\n";

TEST_F(HomeCourseTest, EntryWritesTheValuesAsTypedAndTheViewShowsThem) {
  EnterCourse(kSunnyHills, "y");
  sc.Type("x");  // the closing text waits for a key
  sc.Type("2");  // view
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.ReadFile(league::kHomeCourseFileName), kSunnyHillsLine);
  EXPECT_EQ(sc.Text(2, 21, 39), "V I E W  H O M E  C O U R S E  D A T A ");
  EXPECT_EQ(sc.Text(5, 3, 63), "Ratings, from left to right, are for BLUE, WHITE, and RED Tees.");
  EXPECT_EQ(sc.Text(7, 2, 78),
            "    C O U R S E  N A M E         | COURSE RATING | SLOPE RATING| PAR RATING   ");
  EXPECT_EQ(sc.Text(9, 2, 78),
            " Sunny Hills                     | 71.4 70.1 72.0| 125 121 119 | 72 72 72|    ");
  EXPECT_EQ(sc.Text(21, 3, 30), "Press Enter or CR to continue.");
}

TEST_F(HomeCourseTest, ADoubleQuoteIsRefusedSoTheNameIsReadBackWhole) {
  std::vector<std::string> answers = kSunnyHills;
  answers.insert(answers.begin(), "Sunny \"Old\" Hills");  // asked again
  // The refused name has moved the list along by one, so offset 2 falls just after the accepted
  // name and the bad value meets the blue course rating question.
  answers.insert(answers.begin() + 2, "71\"4");
  EnterCourse(answers, "y");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.ReadFile(league::kHomeCourseFileName), kSunnyHillsLine);
  EXPECT_EQ(league::ReadHomeCourse(sc.files()).Name, "Sunny Hills");
}

TEST_F(HomeCourseTest, ClosingTextAfterYesAndTheFileHoldsOneLine) {
  // No key follows the answer, so the closing text is still on the screen for the checks below.
  // The capital Y also shows that either case is accepted.
  EnterCourse(kSunnyHills, "Y");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.Text(21, 3, 64), "Any of the above information may be changed or edited by putting");
  EXPECT_EQ(sc.Text(22, 3, 66), "the sequential file into a text editor and making desired changes.");
  EXPECT_EQ(sc.Text(18, 3, 68),
            "Is the above ready to put into the Home Course Stats file?(Y or N)? ");
  // The screen keeps the leading blanks as typed, though the file does not; the text breaks off
  // because 40 columns are read.
  EXPECT_EQ(sc.Text(7, 3, 40), "Enter NAME of HOME COURSE: ?   Sunny Hil");
}

TEST_F(HomeCourseTest, AnythingButYesWritesNothingAndASecondYesReplacesTheFile) {
  sc.WriteFile(league::kHomeCourseFileName, kSunnyHillsLine);
  // A whole word is not taken as Y, and neither is an empty answer.
  for (const char* answer : {"N", "YES", ""}) {
    console::ScriptedConsole& s = sc;
    s.Type("1").Type("1");
    // These values differ from the stored ones, so an unwanted write would show in the file.
    for (const char* typed : {"9", "69.0", "69.0", "69.0", "99", "99", "99", "9", "9", "9"}) Line(typed);
    Line(answer);
    EXPECT_FALSE(RunBirdmain());
    EXPECT_EQ(sc.ReadFile(league::kHomeCourseFileName), kSunnyHillsLine) << answer;
    EXPECT_EQ(sc.Text(21, 3, 10), "          ") << answer;
  }
  // Empty answers are accepted and written as empty quoted fields. The result is a single line,
  // which shows that the old one is replaced and not added to.
  EnterCourse({"", "", "", "", "", "", "", "", "", ""}, "Y");
  sc.Type("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.ReadFile(league::kHomeCourseFileName),
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(HomeCourseTest, AnAnswerAskedAgainLeavesTheFrameAndEveryQuestionInItsPlace) {
  std::vector<std::string> answers = kSunnyHills;
  // The carriage return inside the string ends the first answer, so one entry supplies both the
  // refused name and its replacement.
  answers[0] = "Sunny, Hills\rSunny Hills";  // a comma: "Redo from start"
  EnterCourse(answers, "y");
  EXPECT_FALSE(RunBirdmain());  // the closing text waits
  EXPECT_EQ(sc.ReadFile(league::kHomeCourseFileName), kSunnyHillsLine);
  // The refusal must not scroll or overwrite the screen: the frame's left edge still stands in
  // column 1 of the rows below the name.
  EXPECT_EQ(sc.Char(8, 1), 0xBA);
  EXPECT_EQ(sc.Char(9, 1), 0xBA);
  EXPECT_EQ(sc.Text(7, 3, 38), "Enter NAME of HOME COURSE: ? Sunny Hil");
  EXPECT_EQ(sc.Text(8, 3, 58), "Enter the BLUE TEE COURSE RATING for the HOME course: ? 71");
  EXPECT_EQ(sc.Text(16, 3, 54), "Enter the RED TEE PAR RATING for the HOME course: ? 72");
  EXPECT_FALSE(ScreenHas("Redo from start"));
}

TEST_F(HomeCourseTest, EscAtAQuestionLeavesTheFileAsItWas) {
  sc.WriteFile(league::kHomeCourseFileName, kSunnyHillsLine);
  // Esc comes at the third question, after the name and one rating have been taken; nothing may
  // reach the file before the final yes.
  sc.Type("1").Type("1");
  Line("Brookside").Line("73.0");
  sc.Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.ReadFile(league::kHomeCourseFileName), kSunnyHillsLine);
  EXPECT_EQ(sc.Text(2, 19, 43), " H O M E  C O U R S E  S T A T S  M E N U  ");
}

TEST_F(HomeCourseTest, MenuKeys) {
  sc.Type("1");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.Text(2, 19, 43), " H O M E  C O U R S E  S T A T S  M E N U  ");
  EXPECT_EQ(sc.Text(4, 13, 56), "Enter a Selection (1 - 6) or press <Esc> or <CR> to quit");
  EXPECT_EQ(sc.Text(14, 7, 24), "4 - Return to Main Menu.");
  // Every one of these keys leads back to the main menu, and the keys without an option of their
  // own behave like Esc.
  for (const std::string& key : {keys::Enter, std::string("5"), std::string("6"), keys::Esc,
                                 std::string("4")}) {
    sc.Type("1").Press(key);
    EXPECT_FALSE(RunBirdmain());
    // The key is reported by its code because Enter and Esc do not print.
    EXPECT_EQ(sc.Text(2, 33, 15), " C A D D O R A ") << int(key[0]);
  }
  // Unlike the runs above, this one ends, by handing over to another program, so the ending itself
  // is compared.
  sc.Type("s3");
  EXPECT_EQ(RunBirdmain(), console::Ending::HandOver(console::programs::Birdaway));
}

TEST_F(HomeCourseTest, ViewBeforeAHomeCourseIsEnteredSaysSoAndStaysInTheMenu) {
  sc.Type("12");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(22, "No home course has been entered yet: option 1"));

  // A second console starts with no home course too, but gets one more key: x dismisses the
  // message and the menu is drawn again without it.
  console::ScriptedConsole after;
  after.Type("12x");
  EXPECT_FALSE(after.Run(birdmain::Run));
  EXPECT_NE(after.Row(2).find("H O M E  C O U R S E  S T A T S  M E N U"), std::string::npos);
  EXPECT_NE(after.Row(12).find("2 - View HOME Course parameters."), std::string::npos);
  EXPECT_EQ(after.ScreenText().find("No home course"), std::string::npos);
  // Viewing must not create the file as a side effect.
  EXPECT_FALSE(after.files().Exists(league::kHomeCourseFileName));
}

}  // namespace
// A rating typed into the slope's question and the other way round is
// refused with the range and asked again; empty (not available) and 0 are
// taken as ever.
TEST_F(HomeCourseTest, RatingsOutsideTheirRangeAreAskedAgain) {
  std::vector<std::string> answers = kSunnyHills;
  // Three refusals come before the accepted value; 90.1 and 24.9 try the upper and the lower end
  // of the range.
  answers[1] = "130\r90.1\r24.9\r71.4";  // blue course rating
  answers[2] = "";                        // white: not available
  // 70.2 is a fair course rating but too low for a slope; 156 and 54 then try both ends.
  answers[4] = "70.2\r156\r54\r125";     // blue slope
  answers[5] = "0";
  EnterCourse(answers, "y");
  EXPECT_FALSE(RunBirdmain());  // the closing text waits
  EXPECT_EQ(sc.ReadFile(league::kHomeCourseFileName),
            "\"Sunny Hills\",\"71.4\",\"\",\"72.0\",\"125\",\"0\",\"119\",\"72\",\"72\",\"72\"\r\n");
  // After three refusals the question is still on its own row, showing just the accepted answer.
  EXPECT_EQ(sc.Text(8, 3, 60), "Enter the BLUE TEE COURSE RATING for the HOME course: ? 71.4");
  EXPECT_EQ(sc.Char(9, 1), 0xBA);
}

// Each refusal says the range the question takes.
TEST_F(HomeCourseTest, ARefusedRatingSaysItsRange) {
  // The number is a position in kSunnyHills: 1 is the blue course rating and 4 the blue slope.
  for (const auto& [question, typed, range] :
       {std::tuple{1, "130", league::kCourseRatingRange}, std::tuple{4, "70.2", league::kSlopeRange}}) {
    // Takes the valid answers that come before the question, so for 4 the name and three course
    // ratings are entered first.
    std::vector<std::string> answers(kSunnyHills.begin(), kSunnyHills.begin() + question);
    sc.Type("1").Type("1");
    for (const auto& a : answers) Line(a);
    // Nothing is queued after the bad value, so the run stops with the refusal still showing.
    // EnterCourse would not do here, as it goes on to send the final answer.
    Line(typed);
    EXPECT_FALSE(RunBirdmain());
    EXPECT_TRUE(ScreenHas(range)) << typed << "\n" << sc.ScreenText();
  }
}

}  // namespace birdmain::testing
