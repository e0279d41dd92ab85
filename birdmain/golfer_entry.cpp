// The personal form of a golfer (new, or edited from the personnel browse)
// and the two ways a new golfer's first handicap is established.
#include "birdmain/birdmain.h"
#include "birdmain/score_answers.h"
#include "birdmain/screen_text.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "kit/question_screen.h"
#include "league/course_ratings.h"
#include "league/handicap.h"
#include "league/record_bytes.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;
using league::GolferRecord;

namespace {

enum class Step { KeyName, Date, LastName, FirstName, Street, City, Phone, Finish, Restart, End };

struct FormField {
  Step step;
  int row;
  const char* label;
  std::string GolferRecord::*field;
  int width;
};

namespace w = league::golfer_width;
const FormField kFields[] = {
    {Step::KeyName, 7, "         KeyName: ", &GolferRecord::KeyName, w::KeyName},
    {Step::Date, 8, "    Today's Date: ", &GolferRecord::EntryDate, w::EntryDate},
    {Step::LastName, 9, "       Last Name: ", &GolferRecord::LastName, w::LastName},
    {Step::FirstName, 10, "      First Name: ", &GolferRecord::FirstName, w::FirstName},
    {Step::Street, 11, "  Street Address: ", &GolferRecord::StreetAddress, w::StreetAddress},
    {Step::City, 12, "  City,State,Zip: ", &GolferRecord::CityStateZip, w::CityStateZip},
    {Step::Phone, 13, "           Phone: ", &GolferRecord::Phone, w::Phone},
};
constexpr int kLabelColumn = 7, kFieldColumn = 25;

const FormField& FieldOf(Step step) {
  for (const FormField& f : kFields)
    if (f.step == step) return f;
  return kFields[0];
}

// Where each exit key leads from each field after the KeyName.
struct Moves {
  Step step, up, down, pgDn, pgUp, done;
};
const Moves kMoves[] = {
    {Step::Date, Step::KeyName, Step::LastName, Step::Phone, Step::KeyName, Step::LastName},
    {Step::LastName, Step::Date, Step::FirstName, Step::Phone, Step::KeyName, Step::FirstName},
    {Step::FirstName, Step::LastName, Step::Street, Step::Phone, Step::KeyName, Step::Street},
    {Step::Street, Step::FirstName, Step::City, Step::Phone, Step::KeyName, Step::City},
    {Step::City, Step::Street, Step::Phone, Step::Phone, Step::KeyName, Step::Phone},
    {Step::Phone, Step::City, Step::Phone, Step::Phone, Step::KeyName, Step::Finish},
};

Step NextStep(Step from, kit::ExitKey exitKey) {
  for (const Moves& m : kMoves) {
    if (m.step != from) continue;
    switch (exitKey) {
      case kit::ExitKey::Up: return m.up;
      case kit::ExitKey::Down: return m.down;
      case kit::ExitKey::PgDn: return m.pgDn;
      case kit::ExitKey::PgUp: return m.pgUp;
      case kit::ExitKey::Done: return m.done;
    }
  }
  return Step::Finish;
}

void DrawAddForm(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  BlankGolferRecord(program);
  PutAt(con, 4, 7, "Either an existing handicap or five scores must be entered");
  PutAt(con, 5, 7, "in order to establish a valid USGA handicap. See below.");
  PutAt(con, 6, 2, std::string(77, '='));
  for (const FormField& f : kFields) PutAt(con, f.row, kLabelColumn, f.label);
  PutAt(con, 14, 2, std::string(77, '='));
  const char* const advice[] = {
      "Enter an existing handicap or any old scores for new golfers after entering",
      "the personal data. Do not enter any data on a golfer without also entering",
      "an existing handicap OR scores. If this should happen, delete golfer from ",
      "files and reenter. Or complete entry and then add scores using option # 5",
      " on the Main Menu. To exit now, press Escape key.",
  };
  console::PutLines(con, 15, 3, advice);
}

// The KeyName: upper-case, not empty, not blank-led, not taken. In an edit
// the golfer's own key (saveTarget's entry) is no duplicate of itself.
Step TakeKeyName(Birdmain& program, EditMode mode, int saveTarget) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const Step retry = mode == EditMode::Add ? Step::Restart : Step::KeyName;
  con.MoveCursor(7, kFieldColumn);
  std::string answer;
  const kit::ExitKey exitKey = kit.EditField(answer, w::KeyName);
  answer = UpperText(answer);
  if (answer.empty()) {
    // The add form's advice stands on these rows; the message replaces it
    // rather than mixing with it (the form is drawn anew after the key).
    BlanksAt(con, 4, 2, 78);
    BlanksAt(con, 5, 2, 78);
    PutAt(con, 4, 10, "You MUST enter a KeyName, Press Escape to Exit");
    PutAt(con, 5, 10, "Press Carriage Return to continue with entry.");
    return kit.WaitKeyShowClock() == console::keys::Esc ? Step::End : retry;
  }
  if (answer[0] == ' ') {
    kit.PressAnyKey("A space is not allowed as the first character");
    return retry;
  }
  league::GolferFile& golfers = program.golfers;
  const std::string key = league::TrimRight(answer);
  const int taken = golfers.index.Find(key).found;
  const bool ownKey = mode == EditMode::Edit && taken != 0 &&
                      golfers.index.RecordAt(taken) == golfers.index.RecordAt(saveTarget);
  if (!ownKey && golfers.Find(key)) {
    // The golfer shown is the one found, so its own place is the record #;
    // the browse's place comes back for whoever shows a golfer next.
    const int browsed = golfers.CurrentEntry;
    golfers.CurrentEntry = golfers.FoundEntry;
    ShowPersonnel(program);
    golfers.CurrentEntry = browsed;
    kit.PressAnyKey(" KeyName exists - duplicates are not allowed");
    return Step::End;
  }
  con.MoveCursor(7, kFieldColumn);
  kit.PutFieldText(answer);
  golfers.record.KeyName = league::Fit(answer, w::KeyName);
  if (exitKey == kit::ExitKey::Up || exitKey == kit::ExitKey::PgDn) return Step::Phone;
  if (exitKey == kit::ExitKey::PgUp) return Step::KeyName;
  return Step::Date;
}

Step TakeField(Birdmain& program, Step step) {
  const FormField& f = FieldOf(step);
  std::string& value = program.golfers.record.*f.field;
  program.kit.con.MoveCursor(f.row, kFieldColumn);
  std::string text = league::TrimRight(value);
  const kit::ExitKey exitKey = program.kit.EditField(text, f.width);
  value = league::Fit(text, f.width);
  return NextStep(step, exitKey);
}

// The edited golfer goes back to its own record; a changed KeyName goes into
// its index entry at once, so no later entry can take the same key.
void SaveEditedGolfer(Birdmain& program, int saveTarget) {
  league::GolferFile& golfers = program.golfers;
  golfers.WriteEntry(saveTarget);
  const std::string key = golfers.record.Encode().substr(0, league::kKeyNameWidth);
  if (golfers.index[saveTarget].Key == key) return;
  const int recordNumber = golfers.index.RecordAt(saveTarget);
  const bool wasShown = golfers.CurrentEntry == saveTarget;
  golfers.index[saveTarget].Key = key;
  golfers.index.Sort();
  for (int i = 1; i <= golfers.index.Count(); ++i) {
    if (golfers.index.RecordAt(i) == recordNumber) {
      golfers.FoundEntry = i;
      if (wasShown) golfers.CurrentEntry = i;
    }
  }
}

// Whether to save the edits; false goes back to the form.
Step FinishEdit(Birdmain& program, int saveTarget) {
  kit::Kit& kit = program.kit;
  BlanksAt(kit.con, 19, 2, 78);
  switch (kit.AskSaveQuitOrEditOn()) {
    case kit::Kit::SaveChoice::Quit:
      return Step::End;
    case kit::Kit::SaveChoice::Save:
      SaveEditedGolfer(program, saveTarget);
      kit.ShowTitle(texts::BackToBrowseTitle);
      return Step::End;
    case kit::Kit::SaveChoice::EditOn:
      break;
  }
  return Step::Date;
}

void FinishAdd(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  program.golfers.record.TeeType = " ";
  BlanksAt(con, 19, 2, 77);
  BlanksAt(con, 21, 1, 80);
  BlanksAt(con, 22, 1, 80);
  // A comma refused asks again below, perhaps scrolling the screen; the
  // next screens fill only the work area, so the frame is enough.
  kit::QuestionScreen screen(kit, [&] {
    con.ClearScreen();
    kit.DrawMainFrame();
  });
  // On a row the screen otherwise leaves empty.
  if (program.handicapMethodChosen)
    screen.Show(19, 3, "An existing handicap is taken as a " + std::string(program.handicaps.Title()) +
                           " index.");
  screen.Show(21, 3, "Do you wish to use an existing handicap?");
  // Esc is the carriage return: no.
  std::string answer = UpperText(
      screen.Ask(22, 3, "Enter <Y> if Yes, else enter a Carriage Return:", console::AskKind::Text)
          .TextOr(""));
  if (!answer.empty())
    EnterExistingHandicap(program);
  else
    EnterInitialScores(program);
}

void ClearWorkingSlots(Birdmain& program) {
  program.WorkingSlots.fill(league::ScoreSlot{});
}

// The new golfer goes into the file only when the user does not say "N".
void ConfirmAndAppend(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.CenterText(23, "Is this correct and ready to put in file?  (Y/N)");
  if (kit.WaitKeyShowClock() == "N") return;
  league::GolferFile& golfers = program.golfers;
  program.history.Write(nullptr, golfers.record, league::history_reason::NewGolfer, league::DateOf(con),
                        [&] { golfers.Append(); });
  golfers.SortKeyIndex();
  league::ClearScoreSlots(golfers.record);
  BlanksAt(con, 23, 1, 80);
  con.MoveCursor(23, 63, true, 0, 13);
  con.MoveCursor({}, {}, {}, 11, 13);
}

}  // namespace

void BlankGolferRecord(Birdmain& program) {
  GolferRecord& g = program.golfers.record;
  for (const FormField& f : kFields) g.*f.field = std::string(std::size_t(f.width), ' ');
  g.ScoreCount = std::string(w::ScoreCount, ' ');
  g.TeeType = std::string(w::TeeType, ' ');
  g.HandicapIndex = 0;
}

void ShowGolferForm(Birdmain& program) {
  program.kit.ClearWorkArea();
  const GolferRecord& g = program.golfers.record;
  for (const FormField& f : kFields)
    PutAt(program.kit.con, f.row, kLabelColumn, f.label + league::Fit(g.*f.field, f.width));
}

void EditGolfer(Birdmain& program, EditMode mode) {
  kit::Kit& kit = program.kit;
  const int saveTarget = program.golfers.FoundEntry;
  Step step = mode == EditMode::Add ? Step::Restart : Step::Date;
  for (;;) {
    switch (step) {
      case Step::Restart:
        kit.ClearWorkArea();
        kit.ShowTitle("    A D D   O R   E D I T   R E C O R D S   ");
        DrawAddForm(program);
        league::ClearScoreSlots(program.golfers.record);
        step = Step::KeyName;
        break;
      case Step::KeyName:
        step = TakeKeyName(program, mode, saveTarget);
        break;
      case Step::Date:
        if (mode == EditMode::Edit) {
          kit.ShowTitle("   E D I T  S C O R E  R E C O R D S  ");
          BlanksAt(kit.con, 19, 2, 77);
          ShowGolferForm(program);
        }
        step = TakeField(program, step);
        break;
      case Step::Finish:
        if (mode == EditMode::Add) {
          FinishAdd(program);
          return;
        }
        step = FinishEdit(program, saveTarget);
        break;
      case Step::End:
        return;
      default:
        step = TakeField(program, step);
        break;
    }
  }
}

void EnterExistingHandicap(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  GolferRecord& golfer = program.golfers.record;
  const league::CourseRatings home = league::ReadHomeCourse(con.files());
  league::ClearScoreSlots(golfer);
  kit.BlankRows(7, 19, 2, 78);
  kit.ClearWorkArea();
  const char* const title = " A D D  E X I S T I N G  H A N D I C A P  ";
  kit.ShowTitle(title);
  // The golfer screen that follows fills the work area: after a refused
  // answer the frame and the questions are enough.
  kit::QuestionScreen screen(kit, [&] {
    con.ClearScreen();
    kit.DrawMainFrame();
    kit.ShowTitle(title);
  });
  screen.Show(8, 3, texts::TeeOptions);
  std::string tee = TeeAnswer(
      screen.Ask(9, 3, "Tees to be used to establish handicap are (default is W): ", console::AskKind::Text)
          .TextOr(kDefaultTee));
  golfer.TeeType = tee.substr(0, 1);
  program.UseHomeTee(home, tee);
  // The five scores that stand for the handicap must fit the record's score
  // field: a figure past it would be stored wrapped, so it is asked again.
  const std::function<bool(double)> fits = [&](double typed) {
    return WholeNumberOf(typed).has_value() &&
           WholeNumberOf(program.handicaps.ExistingHandicapSlot(typed, program.HomeTee()).Score).has_value();
  };
  // Esc is the empty answer: a handicap of 0.
  std::string existing =
      screen.Ask(10, 7, "Enter the EXISTING HANDICAP:", console::AskKind::Text, {.takes = &fits}).TextOr("");
  const league::ScoreSlot slot =
      program.handicaps.ExistingHandicapSlot(console::TextToNumber(existing), program.HomeTee());
  ClearWorkingSlots(program);
  for (int k = 1; k <= league::kExistingHandicapScores; ++k) {
    league::ScoreSlot& working = program.WorkingSlot(k);
    working.Score = slot.Score;
    working.Rating = slot.Rating;
    working.Slope = slot.Slope;
  }
  program.SlotsToRecord();
  golfer.SetScoreCount(league::kExistingHandicapScores);
  ComputeHandicap(program, nullptr);
  ConfirmAndAppend(program);
}

namespace {
const char* const kPutScoresTitle = "P U T  S C O R E S  I N T O  N E W  R E C O R D";
}  // namespace

void EnterInitialScores(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  GolferRecord& golfer = program.golfers.record;
  const league::CourseRatings home = league::ReadHomeCourse(con.files());
  league::ClearScoreSlots(golfer);
  kit.BlankRows(7, 19, 2, 78);
  kit.ClearWorkArea();
  kit.ShowTitle(kPutScoresTitle);
  BlanksAt(con, 5, 3, 75);
  BlanksAt(con, 6, 3, 75);
  auto showNames = [&] {
    PutAt(con, 5, 7, "  Key Name: " + golfer.KeyName);
    PutAt(con, 6, 7, " Last Name: " + golfer.LastName);
    PutAt(con, 6, 40, " First Name: " + golfer.FirstName);
  };
  showNames();
  for (int row = 7; row <= 9; ++row) BlanksAt(con, row, 3, 75);
  auto drawBackground = [&] {
    con.ClearScreen();
    kit.DrawMainFrame();
    kit.ShowTitle(kPutScoresTitle);
    showNames();
  };

  std::string tee;
  int count = 0;
  for (;;) {
    BlanksAt(con, 21, 3, 75);
    BlanksAt(con, 22, 3, 75);
    league::ClearScoreSlots(golfer);
    kit::QuestionScreen screen(kit, drawBackground);
    screen.Show(7, 3, "Only adjusted scores should be entered below.");
    screen.Show(8, 3, texts::TeeOptions);
    tee = TeeAnswer(
        screen.Ask(9, 3, "Tees used for following scores were (default is W): ", console::AskKind::Text)
            .TextOr(kDefaultTee));
    screen.Show(10, 3, texts::SlopeAdvice);
    screen.Show(11, 3, "Enter a Carriage Return for both course rating and slope if score");
    screen.Show(12, 3, "is for home course and tees selected above.");
    screen.Show(13, 3, "Enter date as five digit number, as follows ");
    screen.Show(14, 3, "for March 3, 1992 enter month day and year as 03032.");
    console::Answer answer = screen.Ask(15, 3, "How many Scores to Enter?: ", console::AskKind::Text,
                                        {.noQuestionMark = true});
    for (int row = 8; row <= 15; ++row) BlanksAt(con, row, 3, 77);
    program.UseHomeTee(home, tee);
    // Esc leaves, as the empty answer does.
    const std::string typed = answer.TextOr("");
    if (typed.empty()) return;
    count = WholeNumberOf(console::TextToNumber(typed)).value_or(0);
    if (count >= 1 && count <= league::kScoreSlots) break;
  }

  ClearWorkingSlots(program);
  // An answer that is no number is asked again at the start of the rows
  // below, over the frame, and low down that scrolls the screen: the frame,
  // the title and the answers so far come back; the golfer screen that
  // follows fills only the work area.
  kit::QuestionScreen screen(kit, drawBackground);
  screen.Show(8, 2, std::string(77, '-'));
  const console::AskForm onLine{.noQuestionMark = true, .keepOnLine = true};
  // Scores typed here are adjusted already: no advice, no raw score.
  const ScoreAnswers answers(onLine, 0, std::nullopt);
  // Each answer follows its label, as "Da 1 :3032".
  auto label = [&](int row, int column, const std::string& text) {
    screen.Show(row, column, text, kStayOnLine);
    return column + int(text.size());
  };
  auto ask = [&](int row, int column, const std::string& text, console::AskKind kind,
                 const console::AskForm& form) {
    return screen.Ask(row, label(row, column, text), ":", kind, form).NumberOr(0);
  };
  for (int k = count; k >= 1; --k) {
    const int row = k <= 10 ? k + 8 : k - 2;
    const int column = k <= 10 ? 2 : 42;
    league::ScoreSlot& slot = program.WorkingSlot(k);
    slot.ScoreDate =
        int(ask(row, column, "Da" + console::NumberToText(k) + " ", console::AskKind::Whole, onLine));
    slot.Score = answers.AskScore(screen, row, label(row, column + 13, "Sc"), ":");
    float rating = float(ask(row, column + 19, "CR", console::AskKind::Single, answers.Rating()));
    slot.Rating = rating == 0 ? program.HomeRating : rating;
    float slope = float(ask(row, column + 27, "Sl", console::AskKind::Single, answers.Slope()));
    slot.Slope = slope == 0 ? program.HomeSlope : slope;
  }
  golfer.TeeType = tee.substr(0, 1);
  program.SlotsToRecord();
  golfer.SetScoreCount(count);
  ComputeHandicap(program, nullptr);
  ConfirmAndAppend(program);
}

}  // namespace birdmain
