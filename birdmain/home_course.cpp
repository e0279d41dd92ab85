// The home course menu, the entry of the home course's ratings and their view.
#include <array>

#include "birdmain/birdmain.h"
#include "birdmain/screen_text.h"
#include "console/keys.h"
#include "console/text.h"
#include "kit/menu.h"
#include "kit/question_screen.h"
#include "league/backups.h"
#include "league/course_ratings.h"
#include "league/rating_limits.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;

namespace {

void DrawHomeCourseMenu(kit::Kit& kit) {
  console::Console& con = kit.con;
  kit.ClearWorkArea();
  kit.ShowTitle(" H O M E  C O U R S E  S T A T S  M E N U  ");
  kit.CenterText(4, "Enter a Selection (1 - 6) or press <Esc> or <CR> to quit");
  kit.DrawRule(5);
  const char* const lines[] = {
      "Option #1 sets par, course rating and slope rating for a selected",
      "HOME course for each tee type, Blue, White and Red.",
      "Options #2 displays the parameters for home courses.",
      "Option #3 goes to the AWAY course module for selection of AWAY courses.",
  };
  console::PutLines(con, 6, 7, lines);
  kit.DrawRule(10);
  const char* const items[] = {
      "1 - Set HOME Course parameters.",
      "2 - View HOME Course parameters.",
      "3 - Go to AWAY course Module to view and select AWAY course stats.",
      "4 - Return to Main Menu.",
  };
  console::PutLines(con, 11, 7, items);
  kit.DrawRule(15);
}

// Moves right to the column with blanks; past it, goes on at that column of
// the next row.
void TabTo(console::Console& con, int column) {
  // Ending the row first keeps the difference below from going negative, which as a size_t would
  // ask for a huge string. With the cursor in column 30 and a target of 35, five blanks are
  // written; at 35 none are.
  if (con.CursorColumn() > column) con.PutText("", kEndLine);
  con.PutText(std::string(std::size_t(column - con.CursorColumn()), ' '), kStayOnLine);
}

}  // namespace

// Returns an Ending only when another program is to take over; going back gives an empty result,
// on which MainMenu draws its own menu again.
std::optional<console::Ending> HomeCourseMenu(Birdmain& program) {
  kit::Kit& kit = program.kit;
  kit.SetColorScheme();
  kit.con.ClearScreen();
  kit.DrawMainFrame();
  return kit::RunMenu(kit, {
      .draw = [&] { DrawHomeCourseMenu(kit); },
      .choices = {
          {{"1"}, kit::ThenRedraw([&] { EnterHomeCourse(program); })},
          {{"2"}, kit::ThenRedraw([&] { ViewHomeCourse(program); })},
          {{"3"}, [&] {
             // The golfer file is closed before Birdaway is handed control, as MainMenu does for
             // its own hand-overs.
             program.golfers.Close();
             return kit::MenuNext::End(console::Ending::HandOver(console::programs::Birdaway));
           }},
          {{"4", console::keys::Esc}, [] { return kit::MenuNext::Back(); }},
      },
      // Any other key leaves too, on an empty frame.
      .otherKey = [&] {
        kit.con.ClearScreen();
        kit.DrawMainFrame();
        return kit::MenuNext::Back();
      },
  });
}

// Gathers ten answers in a local CourseRatings and writes them only after a final Y. Esc at one of
// the ten questions, or another answer at the end, leaves the stored course as it was.
void EnterHomeCourse(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  kit.ClearWorkArea();
  // Shared by the first drawing and by the callback given to QuestionScreen, so a redrawn screen
  // carries the same title and hints.
  auto drawScreen = [&] {
    kit.ShowTitle("E N T E R  H O M E  C O U R S E  S T A T S");
    PutAt(con, 4, 3, "Press Enter or <CR> if a parameter is not available.");
    PutAt(con, 5, 3, "If a course SLOPE RATING is not available, please enter 113.");
    PutAt(con, 6, 3, "Enter COURSE RATING as (for example), 71.4, or 72.0 etc.");
  };
  drawScreen();
  kit::QuestionScreen screen(kit, [&] {
    con.ClearScreen();
    kit.DrawMainFrame();
    drawScreen();
  });

  league::CourseRatings home;
  // A rating that is not available is left empty (or typed as 0).
  const std::function<bool(double)> rating = league::IsCourseRatingOrZero;
  // The forms below hold the addresses of rating and slope, so both have to stay in scope until
  // the last question is answered.
  const std::function<bool(double)> slope = league::IsSlopeRatingOrZero;
  // This form has no check, so the name and the three par figures are accepted as typed.
  const console::AskForm asText{.quotedItem = true};
  const console::AskForm asRating{.takes = &rating, .refusal = league::kCourseRatingRange};
  const console::AskForm asSlope{.takes = &slope, .refusal = league::kSlopeRange};
  struct Question {
    const char* prompt;
    std::string* field;
    // A reference to one of the three named forms above, which therefore have to outlive the
    // array.
    const console::AskForm& form;
  };
  // Index 0 is blue, 1 is white and 2 is red, the order in which ViewHomeCourse prints them. The
  // array order is also the order of the rows on the screen.
  const std::array<Question, 10> questions{{
      {"Enter NAME of HOME COURSE: ", &home.Name, asText},
      {"Enter the BLUE TEE COURSE RATING for the HOME course: ", &home.Rating[0], asRating},
      {"Enter the WHITE TEE COURSE RATING for the HOME course: ", &home.Rating[1], asRating},
      {"Enter the RED TEE COURSE RATING for the HOME course: ", &home.Rating[2], asRating},
      {"Enter the BLUE TEE SLOPE RATING for the HOME course: ", &home.Slope[0], asSlope},
      {"Enter the WHITE TEE SLOPE RATING for the HOME course: ", &home.Slope[1], asSlope},
      {"Enter the RED TEE SLOPE RATING for the HOME course: ", &home.Slope[2], asSlope},
      {"Enter the BLUE TEE PAR RATING for the HOME course: ", &home.Par[0], asText},
      {"Enter the WHITE TEE PAR RATING for the HOME course: ", &home.Par[1], asText},
      {"Enter the RED TEE PAR RATING for the HOME course: ", &home.Par[2], asText},
  }};
  // Ten questions fill rows 7 to 16, just above the rule on row 17; a further question would run
  // into it.
  int row = 7;
  for (const Question& question : questions) {
    // Ratings are asked as numbers; the text typed is what the file keeps.
    const console::AskKind kind = question.form.takes ? console::AskKind::Single : console::AskKind::Text;
    // The answer is checked for Esc before it reaches its field, so a cancelled question changes
    // nothing in home.
    const console::Answer answer = screen.Ask(row++, 3, question.prompt, kind, question.form);
    // Esc leaves the entry unwritten rather than store the Esc character.
    if (answer.Escaped()) {
      kit.ClearWorkArea();
      kit.DrawMainFrame();
      return;
    }
    *question.field = answer.TextOr("");
  }
  screen.Show(17, 2, std::string(78, '='));
  // UpperText lets a small y count as consent; an answer other than Y skips both the backup and
  // the write.
  std::string answer = UpperText(
      screen.Ask(18, 3, "Is the above ready to put into the Home Course Stats file?(Y or N)",
                 console::AskKind::Text)
          .TextOr(""));
  if (answer == "Y") {
    // The backup comes first so that it still holds the earlier course; after the write those
    // figures would be gone.
    league::TakeBackup(con.files(), con, league::backup_reason::HomeCourse);
    league::WriteHomeCourse(con.files(), home);
    PutAt(con, 21, 3, "Any of the above information may be changed or edited by putting");
    PutAt(con, 22, 3, "the sequential file into a text editor and making desired changes.");
    PutAt(con, 23, 3, texts::PressEnterToContinue);
  }
  // Waits after a refusal too, though the hint to press Enter is put up only after a Y.
  kit.WaitKeyShowClock();
  kit.ClearWorkArea();
  kit.DrawMainFrame();
}

// Shows the stored home course as one table row under its headings. Without a course file it gives
// a message and returns before the screen is cleared.
void ViewHomeCourse(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  if (!con.files().Exists(league::kHomeCourseFileName)) {
    kit.PressAnyKey(texts::NoHomeCourseYet);
    return;
  }
  kit.SetColorScheme();
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle("V I E W  H O M E  C O U R S E  D A T A ");
  league::CourseRatings home = league::ReadHomeCourse(con.files());
  PutAt(con, 5, 3, "Ratings, from left to right, are for BLUE, WHITE, and RED Tees.");
  PutAt(con, 6, 2, std::string(77, '='));
  PutAt(con, 7, 3, "   C O U R S E  N A M E   ", kStayOnLine);
  // The bars at 35, 51 and 65 and the texts at 37, 53 and 67 match the columns used for the data
  // row below; move them together.
  const std::pair<int, const char*> headings[] = {
      {35, "|"}, {37, "COURSE RATING"}, {51, "|"}, {53, "SLOPE RATING"}, {65, "|"}, {67, "PAR RATING"}};
  for (const auto& [column, text] : headings) {
    // The name heading ends in column 28, so six blanks lead to the bar at 35. SLOPE RATING ends
    // in column 64, so the bar at 65 follows it without a blank.
    TabTo(con, column);
    con.PutText(text, kStayOnLine);
  }
  con.PutText("", kEndLine);
  PutAt(con, 8, 2, std::string(77, '='));

  PutAt(con, 9, 3, console::Trim(home.Name), kStayOnLine);
  // A name of 32 characters starting in column 3 ends right before the bar at 35. One of 33 leaves
  // the cursor in column 36, so TabTo puts the bar and the figures on the next row.
  auto at = [&](int column, const std::string& text) {
    TabTo(con, column);
    con.PutText(text, kStayOnLine);
  };
  at(35, "|");
  // Ratings start at 37, 42 and 47, so "71.4" leaves one blank before the next. The texts are
  // printed as stored, and one longer than five characters pushes what follows to the next row.
  for (int tee = 0; tee < 3; ++tee) at(37 + 5 * tee, home.Rating[std::size_t(tee)]);
  at(51, "|");
  // Slopes start at 53, 57 and 61, room for three digits such as 113 and a blank.
  for (int tee = 0; tee < 3; ++tee) at(53 + 4 * tee, home.Slope[std::size_t(tee)]);
  at(65, "|");
  // Par figures start at 67, 70 and 73, room for two digits and a blank.
  for (int tee = 0; tee < 3; ++tee) at(67 + 3 * tee, home.Par[std::size_t(tee)]);
  at(75, "|");
  con.PutText("", kEndLine);

  // Below the row a long name may run on to.
  if (program.handicapMethodChosen)
    PutAt(con, 12, 3, "Handicap method: " + std::string(program.handicaps.Title()));
  kit.DrawMainFrame();  // a long row may have run into the frame
  PutAt(con, 21, 3, texts::PressEnterToContinue);
  kit.WaitKeyShowClock();
  kit.ClearWorkArea();
}

}  // namespace birdmain
