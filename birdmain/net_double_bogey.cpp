// The raw-score adjustment under the World Handicap System: no hole counts
// more than net double bogey. The files keep no hole-by-hole card, so the
// secretary types only the holes that may be over it.
#include <vector>

#include "birdmain/birdmain.h"
#include "birdmain/raw_score.h"
#include "birdmain/screen_text.h"
#include "kit/question_screen.h"
#include "league/world_handicap.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;

int StrokesOverNetDoubleBogey(const std::optional<int>& courseHandicap, const std::vector<HoleScore>& holes) {
  int over = 0;
  for (const HoleScore& hole : holes) {
    const int most = courseHandicap
                         ? league::whs::NetDoubleBogey(
                               hole.Par, league::whs::StrokesReceived(*courseHandicap, hole.StrokeIndex))
                         : hole.Par + league::whs::kMostOverParWithoutIndex;
    if (hole.Score > most) over += hole.Score - most;
  }
  return over;
}

namespace {

struct Round {
  std::optional<int> courseHandicap;  // none without an index
  std::string index;                  // as the golfer screen shows it
  std::string courseHandicapText = " NH";
  int raw = 0;
  std::vector<HoleScore> holes;
};

// The whole screen as it stands, drawn again after every hole and after an
// answer asked again below its row.
enum class Stage { Question, RawScore, Holes };

void DrawScreen(kit::Kit& kit, const Round& round, Stage stage) {
  console::Console& con = kit.con;
  DrawAdjustScreen(kit, {
                            "This procedure will adjust the score card to net double bogey: no",
                            "hole counts more than par + 2 + the strokes received on it (par + 5",
                            "for a golfer without a handicap index yet). Enter the raw score, then",
                            "only the holes scored worse than double bogey, each with its par,",
                            "its stroke index and the score. An empty par ends the holes.",
                        });
  if (stage == Stage::Question) return;
  PutAt(con, 11, 7, std::string(kAdjustQuestion) + "? Y");
  PutAt(con, 13, 7, "The current Hcap Index is: " + round.index, kStayOnLine);
  PutAt(con, 13, 45, "Course Hcap:", kStayOnLine);
  con.PutText(round.courseHandicapText, kEndLine);
  if (stage == Stage::RawScore) return;
  PutAt(con, 14, 7, "The raw score is: ? " + std::to_string(round.raw));
  PutAt(con, 18, 7, "Holes entered:", kStayOnLine);
  con.PutNumber(int(round.holes.size()), kStayOnLine);
  con.PutText("  Strokes over net double bogey:", kStayOnLine);
  con.PutNumber(StrokesOverNetDoubleBogey(round.courseHandicap, round.holes), kEndLine);
}

}  // namespace

void AdjustToNetDoubleBogey(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const league::HandicapMethod& method = program.handicaps;
  const league::GolferRecord& golfer = program.golfers.record;
  program.AdjustedScore = program.RawScore = 0;
  Round round;
  round.index = console::Trim(method.IndexText(golfer, "##.#"));
  // The home course at the tee just answered for this score.
  if (method.HasIndex(golfer)) {
    round.courseHandicap = method.CourseHandicap(golfer.HandicapIndex, program.HomeTee());
    round.courseHandicapText = method.FigureText(console::NumberToText(*round.courseHandicap));
  }

  Stage stage = Stage::Question;
  kit::QuestionScreen screen(kit, [&] { DrawScreen(kit, round, stage); });
  auto askWhole = [&](int row, const char* prompt, double onEsc) {
    return int(screen.Ask(row, 7, prompt, console::AskKind::Whole).NumberOr(onEsc));
  };
  screen.Clear();
  // Esc answers no, like any answer but Y.
  if (UpperText(screen.Ask(11, 7, kAdjustQuestion, console::AskKind::Text).TextOr("")) != "Y") return;
  stage = Stage::RawScore;
  screen.Clear();
  round.raw = askWhole(14, "The raw score is: ", 0);
  stage = Stage::Holes;
  for (;;) {
    screen.Clear();
    const int par = askWhole(15, "Par of a hole over double bogey (Enter when done): ", 0);
    if (par <= 0) break;
    HoleScore hole{par, 1, 0};
    if (round.courseHandicap) hole.StrokeIndex = askWhole(16, "Its stroke index (1 - 18): ", 1);
    hole.Score = askWhole(17, "The score on it: ", 0);
    round.holes.push_back(hole);
  }
  DrawScreen(kit, round, Stage::Holes);
  KeepAdvice(program, round.raw, round.raw - StrokesOverNetDoubleBogey(round.courseHandicap, round.holes));
  kit.WaitKeyShowClock();
  BlanksAt(con, 19, 2, 78);
  PutAt(con, 19, 7, "Adjusted Raw Score is: ", kStayOnLine);
  con.PutNumber(program.AdjustedScore, kEndLine);
}

}  // namespace birdmain
