/*
 * Prints tee time schedules that the user types in, for starts on the first tee, on tees 1 and 10,
 * or shotgun starts. All three share PrintTeeSchedule, and the kind decides the screen texts, the
 * times and the tees. After the heading questions each pass of the loop sets time and tee, asks
 * for four names and prints the line at once, so a printed foursome can't be changed. Entry stops
 * at ZZ or when the page is full.
 */
#include <cmath>

#include "birdprnt/birdprnt.h"
#include "birdprnt/dialogue.h"
#include "kit/question_screen.h"
#include "birdprnt/golfer_values.h"
#include "console/printer_lines.h"
#include "birdprnt/texts.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "league/league_config.h"

namespace birdprnt {

using console::kEndLine;

namespace {

enum class ScheduleKind { FirstTee, TwoTee, Shotgun };

constexpr int kWidth = 77;
constexpr int kHeadingLines = 13;  // 5 blank lines and 8 heading lines
constexpr int kPageLines = 60;     // so a schedule holds 47 foursomes

const char* TitleOf(ScheduleKind kind) {
  switch (kind) {
    case ScheduleKind::FirstTee: return " P R I N T   1 S T  T E E   S C H E D U L E ";
    case ScheduleKind::TwoTee: return "P R I N T  1  A N D  1 0  T E E  S C H E D U L E";
    case ScheduleKind::Shotgun: return "P R I N T  S H O T G U N  S T A R T  S C H E D U L E ";
  }
  // Reached only by a value outside the enum.
  return "";
}

// Drops the blank that the number form puts in front of a positive number.
std::string NumberText(double value) { return TrimLeft(console::NumberToText(value)); }

// The time of foursome n (from 0) from that of foursome n - 1; minutes that
// reach 60 move on to the next hour, and nothing wraps past midnight.
std::string NextTeeTime(ScheduleKind kind, int foursome, const std::string& time) {
  double minutes = 0;
  // Steps of 7 and 8 minutes take turns, so two foursomes use 15 minutes: 800, 807, 815, 822, 830.
  if (kind == ScheduleKind::FirstTee) minutes = foursome % 2 == 1 ? 7 : 8;
  // Foursomes 0 and 1 share a time, one on each tee; foursome 2 starts 8 minutes later. Odd
  // foursomes, and all shotgun ones, keep the time they are given.
  if (kind == ScheduleKind::TwoTee && foursome % 2 == 0) minutes = 8;
  if (minutes == 0) return time;
  // The time is a plain number with hours in the hundreds, so "0800" counts as 800 and later times
  // lose the leading zero.
  double next = std::nearbyint(console::TextToNumber(time)) + minutes;
  // Adding 40 turns 60 minutes into a full hour: 852 + 8 = 860 becomes 900.
  if (std::fmod(next, 100) >= 60) next += 40;
  return NumberText(next);
}

void PrintScheduleHeading(console::Console& con, const std::string& league,
                          const std::string& date, const std::string& location) {
  PrintRule(con, 1, kWidth, '=');
  PrintAt(con, 9, league, kEndLine);
  PrintRule(con, 2, kWidth, '=');
  PrintAt(con, 2, "STARTING TIMES FOR TOURNAMENT ON " + date, kEndLine);
  PrintAt(con, 2, "AT THE " + location, kEndLine);
  PrintRule(con, 1, kWidth, '=');
  PrintAt(con, 1, "TIME");
  PrintAt(con, 7, "|");
  PrintAt(con, 8, "Tee");
  PrintAt(con, 12, "|");
  PrintAt(con, 14, "   Player#1");
  PrintAt(con, 27, "|");
  PrintAt(con, 30, "   Player#2");
  PrintAt(con, 44, "|");
  PrintAt(con, 46, "   Player#3");
  PrintAt(con, 62, "|");
  PrintAt(con, 64, "Player#4");
  PrintAt(con, 76, "|", kEndLine);
  PrintRule(con, 1, kWidth, '=');
}

struct Foursome {
  std::string time, tee;
  std::string players[4];
};

// Printed as typed: an entry too long for its column pushes the rest of
// the line onto the next printer line.
void PrintFoursome(console::Console& con, const Foursome& f) {
  PrintAt(con, 2, TrimLeft(f.time));
  PrintAt(con, 7, "|");
  PrintAt(con, 9, f.tee);
  PrintAt(con, 12, "|");
  // The column stops leave the four players 13, 15, 16 and 14 characters; the first has columns 14
  // to 26.
  PrintAt(con, 14, f.players[0]);
  PrintAt(con, 27, "|");
  PrintAt(con, 29, f.players[1]);
  PrintAt(con, 44, "|");
  PrintAt(con, 46, f.players[2]);
  PrintAt(con, 62, "|");
  PrintAt(con, 64, f.players[3]);
  PrintAt(con, 78, "|", kEndLine);
}

void PrintPageFoot(console::Console& con) {
  PrintRule(con, 2, kWidth, '=');
  PrintBlankLines(con, 1);
  PrintAt(con, 36, "Page ");
  PrintAt(con, 41, "One", kEndLine);
  PrintBlankLines(con, 3);
}

// Esc at a heading question leaves that heading empty.
std::string AskAt(kit::Kit& kit, int row, std::string_view prompt) {
  return kit::AskInPlace(kit, row, 2, prompt, console::AskKind::Text).TextOr("");
}

void PrintTeeSchedule(Birdprnt& program, ScheduleKind kind) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const bool twoTee = kind == ScheduleKind::TwoTee;

  kit.SetColorScheme();
  std::string league = league::ReadLeagueConfig(con.files()).LeagueName;
  con.ClearScreen();
  if (kind == ScheduleKind::FirstTee) kit.DrawMainFrame();
  kit.ShowTitle(TitleOf(kind));
  kit.CenterText(5, "Press Escape key to exit. Press any other key to continue.");
  if (twoTee) PutAt(con, 8, 3, texts::PrinterOnLine);
  if (kit.WaitKeyShowClock() == console::keys::Esc) return;

  // Printed only after the chance to leave with Esc; kHeadingLines counts these five lines.
  PrintBlankLines(con, 5);
  kit.BlankRows(5, 5, 2, kWidth);
  if (twoTee) kit.BlankRows(8, 8, 2, kWidth);
  // Esc at either heading leaves it empty.
  std::string date = kit::AskInPlace(kit, 5, 7, "TourNament Date is ", console::AskKind::Text).TextOr("");
  std::string location =
      kit::AskInPlace(kit, 6, 7, "TourNament Location is ", console::AskKind::Text).TextOr("");
  PutAt(con, 7, 7, texts::PaperBelowPerforation);
  if (twoTee) {
    PutAt(con, 8, 7, texts::BeginPrintingSchedule);
  } else {
    PutAt(con, 8, 7, texts::PrinterOnLine);
    PutAt(con, 9, 7, texts::BeginPrintingSchedule);
  }
  kit.WaitKeyShowClock();

  PrintScheduleHeading(con, league, date, location);
  PutAt(con, 10, 2, " Press <CR> to begin entering schedule.");
  PutAt(con, 11, 2, " To stop Entries type ZZ for First Player Name after last Name entry.");

  // Kept outside the loop because each time is worked out from the one before.
  Foursome f;
  int hole = 0;
  for (int foursome = 0, lines = kHeadingLines;; ++foursome) {
    if (foursome == 0)
      f.time = AskAt(kit, 12, " Enter Starting Time (For example, 0800 or 1300). Do not use AM or PM ");
    else
      f.time = NextTeeTime(kind, foursome, f.time);
    if (kind == ScheduleKind::FirstTee) {
      // Asked anew for each foursome; an empty answer or Esc means tee 1.
      f.tee = AskAt(kit, 13, " Starting Tee. If all starts on are on first tee, enter a CR.");
      if (f.tee.empty()) f.tee = "1";
    } else if (twoTee) {
      // Goes with NextTeeTime: the even foursome takes tee 1 and the odd one after it tee 10 at
      // the same time.
      f.tee = foursome % 2 == 0 ? "1" : "10";
    } else {
      // Three foursomes share a hole: 0 to 2 get hole 1, 3 to 5 hole 2, and the last that fits,
      // number 46, gets hole 16.
      if (foursome % 3 == 0) ++hole;
      f.tee = NumberText(hole);
    }
    f.players[0] = AskAt(kit, 14, " First player in foursome. Enter ZZ to halt entry: ");
    // Tested before the other names are asked and before printing, so the time and tee set for
    // this pass are dropped. "Zz" in mixed case counts as a name.
    if (f.players[0] == "ZZ" || f.players[0] == "zz") break;
    f.players[1] = AskAt(kit, 15, " Second player in foursome is: ");
    f.players[2] = AskAt(kit, 16, " Third player in foursome is: ");
    f.players[3] = AskAt(kit, 17, " Fourth player in foursome is: ");
    PutAt(con, 18, 2, " Press Enter (CR) to print out line of schedule.");
    PrintFoursome(con, f);
    // Starting from 13, the 47th foursome brings the count to 60 and ends the entry; there is no
    // second page.
    if (++lines >= kPageLines) break;
    con.ClearScreen();
  }
  // A shotgun schedule ends after its last foursome, without closing rule or page number.
  if (kind != ScheduleKind::Shotgun) PrintPageFoot(con);
}

}  // namespace

void PrintFirstTeeSchedule(Birdprnt& program) { PrintTeeSchedule(program, ScheduleKind::FirstTee); }

void PrintTwoTeeSchedule(Birdprnt& program) { PrintTeeSchedule(program, ScheduleKind::TwoTee); }

void PrintShotgunSchedule(Birdprnt& program) { PrintTeeSchedule(program, ScheduleKind::Shotgun); }

}  // namespace birdprnt
