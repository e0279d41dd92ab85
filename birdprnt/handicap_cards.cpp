/*
 * Prints handicap cards for all golfers or for the one being browsed, on the home or the away
 * course. A routine reads the course ratings, shows its instructions, passes a first wait where
 * Esc leaves and a second where any key goes on, and then prints. Runs go through
 * PrintForEachGolfer, which loads each record into the shared program.golfers; CurrentGolferRow
 * makes the row from it and PrintCard prints that. The size question comes at a different point in
 * the home run, the away run and the single card.
 */
#include <optional>

#include "birdprnt/birdprnt.h"
#include "birdprnt/card_layouts.h"
#include "birdprnt/dialogue.h"
#include "kit/question_screen.h"
#include "birdprnt/golfer_values.h"
#include "birdprnt/texts.h"
#include "console/keys.h"

namespace birdprnt {

using console::kEndLine;

namespace {

const char* const kPrintCards = "Press <Enter> to print handicap cards.";
const char* const kCardPositioned = "Ensure that card or label is properly positioned in printer.";
const char* const kBeginPrinting = " Press Enter or CR to begin printing.";

// The away course comes wrapped with more than its ratings, so only the Ratings part is passed on;
// both choices then give the same type.
league::CourseRatings ReadCardCourse(console::Console& con, CardCourse course) {
  if (course == CardCourse::Home) return league::ReadHomeCourse(con.files());
  return league::ReadCurrentAwayCourse(con.files()).Ratings;
}

void ShowCardScreen(kit::Kit& kit, const char* title, const char* howToPrint) {
  kit.con.ClearScreen();
  kit.ClearWorkArea();
  kit.DrawMainFrame();
  kit.ShowTitle(title);
  kit.CenterText(4, howToPrint);
  kit.CenterText(5, texts::ReturnToMainMenu);
}

// Rows 8 to 10 before the wait that starts printing.
void ShowReadyTexts(kit::Kit& kit, CardCourse course, bool everyGolfer) {
  console::Console& con = kit.con;
  // Only a run of home cards gets the plural wording; away runs share the single card's texts.
  const bool homeRun = course == CardCourse::Home && everyGolfer;
  const std::string lines[] = {
      homeRun ? texts::PrinterOnLine : texts::PrinterIsOnLine,
      homeRun ? "Ensure that cards or labels are properly positioned in printer."
              : kCardPositioned,
      homeRun ? std::string(" ") + texts::BeginPrintingSchedule : kBeginPrinting,
  };
  int row = 8;
  for (const std::string& line : lines) {
    con.MoveCursor(row++, 7);
    con.PutText(line, kEndLine);
  }
}

// None when the answer is Esc: the user leaves, and no card is printed.
std::optional<CardSize> AskCardSize(kit::Kit& kit) {
  const console::Answer reply = kit::AskInPlace(
      kit, 5, 3, "Do you want <l>arge or <s>mall size labels to be printed? L or S.", console::AskKind::Text);
  if (reply.Escaped()) return std::nullopt;
  const std::string size = reply.TextOr("");
  // Large is the fallback: an empty reply or any text other than S or s counts as large.
  return size == "S" || size == "s" ? CardSize::Small : CardSize::Large;
}

bool EscAtFirstWait(kit::Kit& kit) { return kit.WaitKeyShowClock() == console::keys::Esc; }

// The second wait: any key, Esc too, starts printing.
void WaitToStartPrinting(kit::Kit& kit) {
  kit.WaitKeyShowClock();
  kit.ClearWorkArea();
}

// The courses a card of the kind reckons its course handicap on.
league::RowCourses CardCourses(const league::CourseRatings& course, CardCourse which) {
  // The other course stays empty, which is enough because PrintCard reads only the handicap of the
  // course its kind names.
  if (which == CardCourse::Home) return {course, std::nullopt};
  return {std::nullopt, course};
}

// The kind is a copy, so the run flag can be set here and callers need to name only course and
// size. Esc during the walk just ends the run; the result of PrintForEachGolfer is not needed.
void PrintEveryCard(Birdprnt& program, const league::CourseRatings& course, CardKind kind) {
  kind.everyGolfer = true;
  const league::RowCourses courses = CardCourses(course, kind.course);
  PrintForEachGolfer(program, [&] {
    // CurrentEntry counts from 1 during the walk, as PrintCard expects of its card number.
    PrintCard(program.kit.con, CurrentGolferRow(program, courses), course, kind, program.golfers.CurrentEntry);
  });
}

void BeginCardRoutine(kit::Kit& kit) {
  kit.ClearWorkArea();
  kit.SetColorScheme();
}

// Esc gives up at three points before the card: the first wait, the poll after the record is read,
// and the size question. The course is read before the golfer, and a failed read of the golfer
// also ends the routine with nothing printed.
void PrintOneCard(Birdprnt& program, CardCourse which, const char* title) {
  kit::Kit& kit = program.kit;
  BeginCardRoutine(kit);
  league::CourseRatings course = ReadCardCourse(kit.con, which);
  ShowCardScreen(kit, title, texts::PrintACard);
  if (EscAtFirstWait(kit)) return;
  ShowReadyTexts(kit, which, false);
  WaitToStartPrinting(kit);
  // The golfer on the browse screen.
  if (!program.golfers.ReadEntry(program.golfers.CurrentEntry)) return;
  kit.CenterText(14, texts::QuitPrinting);
  if (kit.con.PollKey() == console::keys::Esc) return;
  const std::optional<CardSize> size = AskCardSize(kit);
  if (!size) return;
  // With the run flag false PrintCard doesn't look at the card number, so 1 merely fills the
  // place.
  PrintCard(kit.con, CurrentGolferRow(program, CardCourses(course, which)), course, CardKind{which, *size, false}, 1);
}

}  // namespace

void PrintHomeCards(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  BeginCardRoutine(kit);
  const std::optional<CardSize> size = AskCardSize(kit);
  if (!size) return;
  // The size is asked before the course is read, so the small routine can take over from the start
  // with its own course, screen and waits.
  if (*size == CardSize::Small) {
    PrintSmallHomeCards(program);
    return;
  }
  kit.ClearWorkArea();
  league::CourseRatings home = ReadCardCourse(kit.con, CardCourse::Home);
  ShowCardScreen(kit, "  P R I N T  L A R G E  H O M E  C A R D S ", kPrintCards);
  if (EscAtFirstWait(kit)) return;
  ShowReadyTexts(kit, CardCourse::Home, true);
  WaitToStartPrinting(kit);
  PrintEveryCard(program, home, {CardCourse::Home, CardSize::Large});
}

void PrintSmallHomeCards(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  BeginCardRoutine(kit);
  league::CourseRatings home = ReadCardCourse(kit.con, CardCourse::Home);
  ShowCardScreen(kit, "  P R I N T  S M A L L  H O M E  C A R D S ", kPrintCards);
  if (EscAtFirstWait(kit)) return;
  ShowReadyTexts(kit, CardCourse::Home, true);
  WaitToStartPrinting(kit);
  PrintEveryCard(program, home, {CardCourse::Home, CardSize::Small});
}

// Here the size question follows the first wait. Choosing small therefore starts the small routine
// from its beginning, and the user meets a first wait, with its way out by Esc, a second time.
void PrintAwayCards(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  BeginCardRoutine(kit);
  league::CourseRatings away = ReadCardCourse(kit.con, CardCourse::Away);
  ShowCardScreen(kit, "P R I N T  L A R G E  A W A Y  C A R D S", texts::PrintACard);
  if (EscAtFirstWait(kit)) return;
  const std::optional<CardSize> size = AskCardSize(kit);
  if (!size) return;
  if (*size == CardSize::Small) {
    PrintSmallAwayCards(program);
    return;
  }
  ShowReadyTexts(kit, CardCourse::Away, true);
  WaitToStartPrinting(kit);
  PrintEveryCard(program, away, {CardCourse::Away, CardSize::Large});
}

void PrintSmallAwayCards(Birdprnt& program) {
  kit::Kit& kit = program.kit;
  BeginCardRoutine(kit);
  league::CourseRatings away = ReadCardCourse(kit.con, CardCourse::Away);
  ShowCardScreen(kit, "P R I N T  S M A L L  A W A Y  C A R D S", texts::PrintACard);
  if (EscAtFirstWait(kit)) return;
  ShowReadyTexts(kit, CardCourse::Away, true);
  WaitToStartPrinting(kit);
  PrintEveryCard(program, away, {CardCourse::Away, CardSize::Small});
}

void PrintHomeCard(Birdprnt& program) {
  PrintOneCard(program, CardCourse::Home, "P R I N T  A  H O M E  H C A P  C A R D ");
}

void PrintAwayCard(Birdprnt& program) {
  PrintOneCard(program, CardCourse::Away, "P R I N T  A W A Y  H C A P  C A R D ");
}

}  // namespace birdprnt
