#pragma once
// Birdmain: golfers, scores, handicaps and the home course.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/ending.h"
#include "kit/kit.h"
#include "league/course_ratings.h"
#include "league/golfer_file.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"
#include "league/history_keeping.h"

namespace birdmain {

// Everything Birdmain keeps while it runs.
struct Birdmain {
  explicit Birdmain(console::Console& console) : kit(console) {}
  kit::Kit kit;
  league::GolferFile golfers;
  // The league's method, read once when the program starts.
  const league::HandicapMethod& handicaps = league::LeagueHandicapMethod(kit.con.files().folder());
  // Screens name the method only for a league that chose one.
  const bool handicapMethodChosen = league::LeagueChoseHandicapMethod(kit.con.files().folder());
  // Under the World Handicap System, the golfers' handicap history.
  league::HistoryKeeping history{kit.con.files(), handicaps};

  // The working copy of a golfer's score slots while scores are entered,
  // corrected or rated, slot 1 the newest.
  std::array<league::ScoreSlot, league::kScoreSlots> WorkingSlots{};
  // Working slot k, 1 to 20.
  league::ScoreSlot& WorkingSlot(int k) { return WorkingSlots[std::size_t(k - 1)]; }

  // The home course rating, slope rating and par of the tee last used.
  float HomeRating = 0;
  float HomeSlope = 0;
  int HomePar = 0;
  // The last advice of AdjustRawScore, 0 when it gave none, and the raw
  // score it started from (0 when none was typed).
  int AdjustedScore = 0;
  int RawScore = 0;

  // The home course's rating, slope and par of a tee ("B", "W" or "R");
  // for another tee the last values stay.
  void UseHomeTee(const league::CourseRatings& home, std::string_view tee);
  void SlotsFromRecord();  // the buffer's slots into the working copy
  void SlotsToRecord();    // the working copy into the buffer's slots
  league::TeeRatings HomeTee() const { return {HomeRating, HomeSlope, HomePar}; }
};

// Start-up, then the main menu until the user leaves or hands over.
console::Ending Run(console::Console& console);

// The main menu loop, on a program already started.
console::Ending MainMenu(Birdmain& program);

// Home and away course settings; an ending when the user goes to Birdaway.
std::optional<console::Ending> HomeCourseMenu(Birdmain& program);
void EnterHomeCourse(Birdmain& program);
void ViewHomeCourse(Birdmain& program);

// The index from the working slots into the buffer, then the golfer screen;
// stored is the golfer as the file has it, none for a new golfer.
void ComputeHandicap(Birdmain& program, const league::GolferRecord* stored);
// The golfer found last as the file stores it.
league::GolferRecord StoredGolfer(const Birdmain& program);
// The buffer written over the golfer found last, the history told.
void SaveBrowsedGolfer(Birdmain& program, std::string_view reason);
void ShowHandicapScreen(Birdmain& program);

// The personal form: a new golfer, or the browsed one's personal data.
enum class EditMode { Add, Edit };
void EditGolfer(Birdmain& program, EditMode mode);
void ShowGolferForm(Birdmain& program);
void BlankGolferRecord(Birdmain& program);
void EnterExistingHandicap(Birdmain& program);
void EnterInitialScores(Birdmain& program);

// False, after saying so, when the league folder refuses writes: asked
// before a form whose answers could not be kept.
bool FolderTakesWrites(Birdmain& program);

// Score records.
void BrowseScores(Birdmain& program);
void AddScores(Birdmain& program);
void CorrectScores(Birdmain& program);
void SetTeeType(Birdmain& program);

// Removes the golfer in the buffer (found last) after the user agrees.
void DeleteGolfer(Birdmain& program);

// Personnel records.
void BrowsePersonnel(Birdmain& program);
void ShowPersonnel(Birdmain& program);
void PrintGolfers(Birdmain& program);
void PrintGolferList(Birdmain& program);

// The advisory raw-score calculator; keeps its answer in AdjustedScore.
void AdjustRawScore(Birdmain& program);
// The same under the World Handicap System: net double bogey.
void AdjustToNetDoubleBogey(Birdmain& program);

}  // namespace birdmain
