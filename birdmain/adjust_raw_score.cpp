// The advisory raw-score calculator that runs before each new score.
#include "birdmain/birdmain.h"
#include "birdmain/raw_score.h"
#include "birdmain/screen_text.h"
#include "console/numbers.h"
#include "kit/question_screen.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;

// Works by handicap band: no advice at 0 or below, then below 19, below 37, and the rest. The
// index is not rounded first, so 18.4 belongs to the first band and 36.5 to the second.
std::optional<int> AdjustedRawScore(float handicapIndex, const RawRound& r) {
  const double h = handicapIndex;
  if (h <= 0) return std::nullopt;
  const int R = r.Raw, D = r.Doubles, T = r.Triples, Q = r.Quadruples, M = r.Worse;
  using console::RoundToWhole;
  if (h < 19) {
    // More bad holes than the handicap: the strokes over bogey on those holes, less the handicap,
    // come off. With h 10, 8 doubles, 3 triples and 1 quadruple make 12 holes, and 8 + 6 + 3 - 10
    // takes 7 off, so 95 becomes 88.
    if (D + T + Q + M > h) return R - RoundToWhole(D + 2 * T + 3 * Q + 4 * M - h);
    // Otherwise doubles stand and worse holes are cut back to a double: 2 triples and 1 quadruple
    // take off 2 + 2 = 4.
    return R - (T + 2 * Q + 3 * M);
  }
  if (h < 37) {
    int result = T <= h - 18 ? R - (2 * Q + 3 * M) : R - (T + Q + M);
    const int excess = RoundToWhole(T + 2 * Q + 3 * M - h);
    if (excess > 36) result = R - excess;
    return result;
  }
  if (Q <= h - 36) return R;
  return R - Q - 2 * M;
}

// Stores both figures or neither, so a reader never meets an adjusted score without its raw score.
// A raw score of 5 cut to -2 leaves both at 0.
void KeepAdvice(Birdmain& program, int raw, int adjusted) {
  // Counts that take more strokes off than were played give no advice.
  const bool sound = raw >= 1 && adjusted >= 1 && adjusted <= raw;
  program.RawScore = sound ? raw : 0;
  program.AdjustedScore = sound ? adjusted : 0;
}

// Clears everything before drawing, so it can also serve as the background a question screen
// restores.
void DrawAdjustScreen(kit::Kit& kit, std::initializer_list<const char*> advice) {
  kit.SetColorScheme();
  kit.con.ClearScreen();
  kit.DrawMainFrame();
  kit.ShowTitle("   A D J U S T  R A W  S C O R E    ");
  console::PutLines(kit.con, 5, 7, advice);
}

namespace {

void DrawBogeyCountScreen(kit::Kit& kit) {
  DrawAdjustScreen(kit, {
                            "This procedure will adjust the score card by deleting double,",
                            "triple and quadruple bogeys according to the handicap. ",
                            "Enter all three types of bogeys for handicaps 1 - 18.",
                            "Enter only triple and quadruple bogeys for handicaps 19-36.",
                            "Enter only quadruple bogeys for handicaps over 36.",
                        });
}

void ShowIndex(kit::QuestionScreen& screen, float h) {
  screen.Show(13, 7, "The current USGA Hcap Index is: " + console::NumberToText(h) + " ");
}

}  // namespace

void AdjustRawScore(Birdmain& program) {
  if (program.handicaps.RawScoreAdjustment() == league::ScoreAdjustment::NetDoubleBogey)
    return AdjustToNetDoubleBogey(program);
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  // Zeroed before the question, so that declining leaves no advice over from an earlier round.
  program.AdjustedScore = program.RawScore = 0;
  kit::QuestionScreen screen(kit, [&kit] { DrawBogeyCountScreen(kit); });
  screen.Clear();
  // Esc answers no, like any answer but Y.
  if (UpperText(screen.Ask(11, 7, kAdjustQuestion, console::AskKind::Text).TextOr("")) != "Y")
    return;

  // Taken from the golfer in the buffer, who must be loaded before this runs.
  const float h = program.golfers.record.HandicapIndex;
  ShowIndex(screen, h);
  RawRound round;
  // Each prompt carries a pointer to its count in round, so the order here sets only the order of
  // the questions.
  const std::pair<const char*, int*> questions[] = {
      {"The raw score is: ", &round.Raw},
      {"The number of double bogeys is: ", &round.Doubles},
      {"The number of triple bogeys is: ", &round.Triples},
      {"The number of quadruple bogeys is: ", &round.Quadruples},
      {"The number of scores greater than quadruple bogey is: ", &round.Worse},
  };
  constexpr int kFirstQuestionRow = 14;
  int row = kFirstQuestionRow;
  // The five questions fill rows 14 to 18, which leaves row 19 for the result. An answer without a
  // number counts as 0.
  for (const auto& [prompt, answer] : questions)
    *answer = int(screen.Ask(row++, 7, prompt, console::AskKind::Whole).NumberOr(0));
  std::optional<int> adjusted = AdjustedRawScore(h, round);
  if (!adjusted) {
    // On the row below the questions, inside the frame (the line start
    // the answers leave the cursor at is the frame's own column).
    PutAt(con, 19, 7, "No strokes may be deducted because of lack of handicap.");
    // With nothing to deduct, the raw score is its own adjusted score.
    KeepAdvice(program, round.Raw, round.Raw);
    kit.WaitKeyShowClock();
    return;
  }
  KeepAdvice(program, round.Raw, *adjusted);
  kit.WaitKeyShowClock();
  BlanksAt(con, 19, 2, 78);
  // Prints the figure KeepAdvice stored, not the calculated one, so counts it turned down show as
  // 0.
  PutAt(con, 19, 7, "Adjusted Raw Score is: ", kStayOnLine);
  con.PutNumber(program.AdjustedScore, kEndLine);
}

}  // namespace birdmain
