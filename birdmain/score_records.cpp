// The score browse: a golfer's handicap screen, paging, and from there new
// scores, corrections, the tee and deletion. Changes reach the file only
// when the user saves them (the tee at once).
#include <algorithm>
#include <cmath>
#include <optional>

#include "birdmain/birdmain.h"
#include "birdmain/golfer_browse.h"
#include "birdmain/score_answers.h"
#include "birdmain/screen_text.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "kit/question_screen.h"
#include "league/course_ratings.h"
#include "league/rating_limits.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;

namespace {

void BlankMessageRows(kit::Kit& kit) { kit.BlankRows(21, 23, 1, 80); }

}  // namespace

// The functions behind A, C and S put the browse title back themselves before they return. A new
// handler that changes the title has to do the same.
void BrowseScores(Birdmain& program) {
  BrowseGolfers(program, texts::BrowseScoresTitle, ShowHandicapScreen,
                {" <PgUp> = Previous Record, <PgDn> = Next Record.",
                 " <D> = Delete Record, <C> = Correct Scores, <A> = Add Scores ",
                 " <S>et tee type used (B,W,R), <Esc> = go to MAIN MENU."},
                {
                    {"C", [&] { CorrectScores(program); return kit::BrowseNext::Stay; }},
                    // After a deletion the golfer is asked for again.
                    {"D", [&] { DeleteGolfer(program); return kit::BrowseNext::AskAgain; }},
                    {"A", [&] { if (FolderTakesWrites(program)) AddScores(program); return kit::BrowseNext::Stay; }},
                    {"S", [&] { SetTeeType(program); return kit::BrowseNext::Stay; }},
                });
}

namespace {
// The browse's title again when AddScores ends: the adjustment screen wrote
// its own over the add title, and the browse does not redraw row 2.
const char* const kAddScoresEndTitle = "  B R O W S E  S C O R E  R E C O R D S ";
const char* const kAddScoresTitle = "  A D D  S C O R E S  T O  R E C O R D  ";
}  // namespace

// Each pass takes one score from the tee question to the save question. The answers go into the
// working slots first, SlotsToRecord copies them to the record buffer, and only SaveBrowsedGolfer
// is called to write the golfer. The early returns depend on that order.
void AddScores(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::GolferRecord& golfer = program.golfers.record;
  kit.SetColorScheme();
  kit.ShowTitle(kAddScoresTitle);
  // Loaded once, before the loop: the next pass shifts the slots as the last one left them, so a
  // second score finds the first one moving to slot 2.
  program.SlotsFromRecord();
  const console::AskForm onLine{.noQuestionMark = true, .keepOnLine = true};
  // The shift below has to run from the last slot down. Upwards, slot 1 would be copied into slot
  // 2, then on into 3, and so into every slot.
  for (;;) {
    // The new score is slot 1; the oldest drops out of slot 20.
    for (int k = league::kScoreSlots; k >= 2; --k) program.WorkingSlot(k) = program.WorkingSlot(k - 1);
    league::ScoreSlot& newest = program.WorkingSlot(1);
    // After the shift slot 1 still holds a copy of the former newest score, so it is emptied. The
    // reference points into the working slots, so the answers below land in slot 1 directly.
    newest = league::ScoreSlot{};

    const league::CourseRatings home = league::ReadHomeCourse(con.files());
    BlankMessageRows(kit);
    PutAt(con, 21, 3, texts::SlopeAdvice);
    PutAt(con, 22, 3, texts::TeeOptions);
    // An empty answer and Esc both give "W". The whole upper-cased answer is kept here, and the
    // record later takes its first letter: "blue" becomes "BLUE", then "B".
    const std::string tee =
        TeeAnswer(kit::AskInPlace(kit, 23, 3, "Tees used for following scores were (B or W or R) (Default is W): ",
                                  console::AskKind::Text)
                      .TextOr(kDefaultTee));
    // Has to come before the adjustment, since the net double bogey one reckons the course
    // handicap from program.HomeTee().
    program.UseHomeTee(home, tee);

    for (int row = 21; row <= 23; ++row) BlanksAt(con, row, 2, 77);
    AdjustRawScore(program);

    PutAt(con, 21, 3, "Enter a CARRIAGE RETURN for COURSE and SLOPE rating if score is");
    PutAt(con, 22, 3, "for HOME course. Enter the actual COURSE and SLOPE rating if ");
    PutAt(con, 23, 3, "score was at an AWAY course.  Press Enter or CR to continue.");
    // The key is kept, not acted on yet: Esc here ends the add after the last question, before the
    // record is touched.
    const std::string k1 = kit.WaitKeyShowClock();
    BlankMessageRows(kit);
    // Asked again low down, an answer scrolls the screen: the frame and
    // the questions come back, the golfer screen with the save question.
    kit::QuestionScreen screen(kit, [&] {
      con.ClearScreen();
      kit.DrawMainFrame();
      kit.ShowTitle(kAddScoresTitle);
    });
    screen.Show(21, 7, "Adjusted score is: " + console::NumberToText(program.AdjustedScore) + " ");
    // With a raw score of 95 and an adjusted score of 90, an empty answer takes 90 and 96 is not
    // accepted. With both at 0 there is no upper limit and no advice, so Esc only asks again.
    const ScoreAnswers answers(onLine, program.RawScore,
                               program.AdjustedScore > 0 ? std::optional(program.AdjustedScore) : std::nullopt);
    auto ask = [&](int row, int column, const char* prompt, console::AskKind kind,
                   const console::AskForm& form) {
      // Esc counts as 0 here: the rating and slope then fall back on the home course's, and the
      // date is stored as 0.
      return screen.Ask(row, column, prompt, kind, form).NumberOr(0);
    };
    newest.ScoreDate = int(ask(22, 7, "Date:", console::AskKind::Whole, onLine));
    newest.Score = answers.AskScore(screen, 22, 40, "New Adjusted Score:");
    float rating = float(ask(23, 7, "New Course Rating:", console::AskKind::Single, answers.Rating()));
    // An empty answer or 0 takes the home rating, while a typed 71.3 stays as it is; the slope
    // below works the same way.
    newest.Rating = rating == 0 ? program.HomeRating : rating;
    float slope = float(ask(23, 40, "New Slope Value:", console::AskKind::Single, answers.Slope()));
    newest.Slope = slope == 0 ? program.HomeSlope : slope;
    if (k1 == console::keys::Esc) {
      kit.ShowTitle(kAddScoresEndTitle);
      return;
    }

    // The count stops at the number of slots: 7 becomes 8, but 20 stays 20, because the oldest
    // score has just dropped out.
    const int count = std::min(golfer.ScoreCountValue() + 1, league::kScoreSlots);
    golfer.SetScoreCount(count);
    const league::GolferRecord stored = StoredGolfer(program);
    ComputeHandicap(program, &stored);
    // Set a second time so that the record holds this count whatever the calculation left in the
    // field.
    golfer.SetScoreCount(count);
    golfer.TeeType = tee.substr(0, 1);  // a score from another tee changes the golfer's tee
    program.SlotsToRecord();

    for (int row = 21; row <= 23; ++row) BlanksAt(con, row, 3, 75);
    kit.ClearWorkArea();
    ShowHandicapScreen(program);
    PutAt(con, 21, 7, "Press <S> to save this record as shown.");
    PutAt(con, 22, 7, "Press <Esc> to quit without saving changes.");
    const std::string save = kit.WaitKeyShowClock();
    if (save == console::keys::Esc) {
      kit.ShowTitle(kAddScoresEndTitle);
      return;
    }
    // A key other than S or Esc saves nothing but still goes on to the next question, with the new
    // score left in the buffer.
    if (save == "S") SaveBrowsedGolfer(program, league::history_reason::ScoreAdded);

    kit.ClearWorkArea();
    ShowHandicapScreen(program);
    BlankMessageRows(kit);
    PutAt(con, 21, 7, "Enter another Score ? (Y/N)");
    const std::string again = kit.WaitKeyShowClock();
    // Only N and Esc stop; another key, Enter included, starts the next score.
    if (again == "N" || again == console::keys::Esc) {
      kit.ShowTitle(kAddScoresEndTitle);
      return;
    }
  }
}

namespace {

const char* const kCorrectTitle = "   C O R R E C T   S C O R E  D A T A   ";
// The 20 is written out here while the test uses league::kScoreSlots, so the two must change
// together.
const char* const kSlotOutOfRange = "Score numbers are 1 to 20 - nothing was changed";
const char* const kValueTooLarge = "That number is too large - nothing was changed";
const char* const kNoScore = "A score is a whole number from 1 up - nothing was changed";

// One correction: the slot number, then the value; false when the user quits.
// store gives why it refused the value, or nullptr when it took it.
template <typename Store>
bool AskCorrection(Birdmain& program, const char* slotPrompt, const char* valuePrompt, Store store) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  BlanksAt(con, 21, 3, 77);
  const console::Answer slot = kit::AskInPlace(kit, 21, 7, slotPrompt, console::AskKind::Text);
  if (slot.Escaped()) return false;
  const console::Answer value = kit::AskInPlace(kit, 22, 7, valuePrompt, console::AskKind::Text);
  if (value.Escaped()) return false;
  // Both answers are read as text so that an empty one can be told from a 0. If either is empty,
  // store is not called and the user moves on to the next kind of correction.
  if (!slot.TextOr("").empty() && !value.TextOr("").empty()) {
    // A number that does not fit 16 bits becomes 0 and is refused as out of range: 40000 is turned
    // down just as 21 is. A fraction is rounded, so 2.5 means slot 2.
    const int k = WholeNumberOf(console::TextToNumber(slot.TextOr(""))).value_or(0);
    if (k < 1 || k > league::kScoreSlots)
      kit.PressAnyKey(kSlotOutOfRange);
    else if (const char* refused = store(k, console::TextToNumber(value.TextOr(""))))
      kit.PressAnyKey(refused);
  }
  kit.BlankRows(21, 23, 7, 70);
  // True after a refusal too: the user is told why and goes on to the next question. Only Esc
  // gives false.
  return true;
}

void DrawCorrectScreen(Birdmain& program) {
  kit::Kit& kit = program.kit;
  kit.BlankRows(21, 23, 1, 80);
  kit.DrawMainFrame();
  kit.ShowTitle(kCorrectTitle);
  ShowHandicapScreen(program);
}

}  // namespace

namespace {

// Each pass asks for a date, a score, a rating and a slope, then copies the working slots to the
// record and shows the result. Esc at one of the four questions returns before that copy, so the
// corrections of that pass never reach the record.
void CorrectUntilDone(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  DrawCorrectScreen(program);
  for (;;) {
    // Loaded on every pass. A key other than S or Esc at the bottom starts another pass, and by
    // then the record already holds the corrections of the last one, so they add up.
    program.SlotsFromRecord();
    // Dates and scores are 16-bit in the record, ratings and slopes singles.
    auto whole = [](int& field, double v) -> const char* {
      // Rounds what fits, so 72.4 is stored as 72. For 40000 there is no value, and the field
      // keeps its old content.
      const std::optional<int> value = WholeNumberOf(v);
      if (!value) return kValueTooLarge;
      field = *value;
      return nullptr;
    };
    auto single = [](float& field, double v, bool (*sound)(double), const char* range) -> const char* {
      // The test gets the number already narrowed to float, so the range is judged on the value
      // that is stored, not on the digits typed.
      if (!sound(float(v))) return range;
      field = float(v);
      return nullptr;
    };
    if (!AskCorrection(program, "Enter number of Score date to be corrected: ", "Corrected Score Date is:",
                       [&](int k, double v) { return whole(program.WorkingSlot(k).ScoreDate, v); }))
      return;
    if (!AskCorrection(program, "Enter number of Score to be corrected: ", "Corrected Score is:",
                       [&](int k, double v) {
                         // Two refusals are possible: 85.5 fails IsNewScore and gives kNoScore,
                         // while 40000 passes it, as no raw score limits it here, and is then
                         // refused by whole as too large.
                         return IsNewScore(v, 0) ? whole(program.WorkingSlot(k).Score, v) : kNoScore;
                       }))
      return;
    if (!AskCorrection(program, "Enter number of the course rating to be corrected:",
                       "Corrected Course Rating is:", [&](int k, double v) {
                         // The tests here are the ones without OrZero, since a correction has no
                         // home course value for a 0 to stand for.
                         return single(program.WorkingSlot(k).Rating, v, league::IsCourseRating,
                                       league::kCourseRatingRange);
                       }))
      return;
    if (!AskCorrection(program, "Enter number of the slope value to be corrected:", "Corrected Slope Value is:",
                       [&](int k, double v) {
                         const char* refused =
                             single(program.WorkingSlot(k).Slope, v, league::IsSlopeRating, league::kSlopeRange);
                         if (refused) return refused;
                         // Slope is asked last, so the working slots already hold the other
                         // corrections of this pass when the handicap is reckoned. A slope
                         // question left empty or refused skips this step.
                         const league::GolferRecord stored = StoredGolfer(program);
                         ComputeHandicap(program, &stored);
                         return refused;
                       }))
      return;

    con.ClearScreen();
    program.SlotsToRecord();
    DrawCorrectScreen(program);
    BlanksAt(con, 21, 3, 75);
    BlanksAt(con, 22, 3, 77);
    PutAt(con, 22, 3, "Press <S> to save this record as shown and display new Handicap");
    BlanksAt(con, 23, 3, 77);
    PutAt(con, 23, 3, "Press <Esc> to quit without saving changes.");
    const std::string key = kit.WaitKeyShowClock();
    kit.BlankRows(21, 23, 1, 80);
    if (key == console::keys::Esc) return;
    if (key == "S") {
      const league::GolferRecord stored = StoredGolfer(program);
      // Reckoned again before saving, because the slope question that also does it may have been
      // left empty.
      ComputeHandicap(program, &stored);
      SaveBrowsedGolfer(program, league::history_reason::ScoresCorrected);
      return;
    }
  }
}

}  // namespace

// CorrectUntilDone returns from several places; wrapping it lets each of them pass through the one
// redraw below.
void CorrectScores(Birdmain& program) {
  CorrectUntilDone(program);
  // Saved or not, the browse comes next, and it redraws only the work area:
  // the frame and its title are drawn here, whole even when a refused answer
  // ("Redo from start") scrolled the screen.
  kit::Kit& kit = program.kit;
  kit.con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle(texts::BackToBrowseTitle);
}

// Unlike the tee question in AddScores, where Esc means white, Esc here changes nothing; an empty
// answer still sets white.
void SetTeeType(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle("S E T  T E E  T Y P E  F O R  P L A Y E R");
  PutAt(con, 10, 3, "Select the tee type which the player uses to establish his home course");
  PutAt(con, 13, 3, "competition handicap. The default tee type is white if none is entered.");
  PutAt(con, 14, 3, "Press Enter or CR for default tee type.");
  const console::Answer answer =
      kit::AskInPlace(kit, 15, 3, "TeeType is (B = Blue, W = White, R = Red):", console::AskKind::Text);
  // The answer is written at once, with no question after it: Esc keeps the tee.
  if (!answer.Escaped()) {
    program.golfers.record.TeeType = TeeAnswer(answer.TextOr(kDefaultTee)).substr(0, 1);
    SaveBrowsedGolfer(program, league::history_reason::AsFound);
  }
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle(texts::BackToBrowseTitle);
}

}  // namespace birdmain
