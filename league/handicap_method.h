#pragma once
// The league's handicap method, chosen once per run from the league
// settings: the classic method the files have always had, or the World
// Handicap System. Every screen and printout asks the method for an index,
// a course handicap or the text of either, never the arithmetic itself.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "league/handicap.h"

namespace league {

// What a course handicap needs of one tee of a course.
struct TeeRatings {
  float Rating = 0;
  float Slope = 0;
  int Par = 0;
};
TeeRatings TeeRatingsOf(const CourseRatings& course, Tee tee);

// The number of equal score slots that stand for an existing handicap.
constexpr int kExistingHandicapScores = 5;

// What the raw-score adjustment screen advises.
enum class ScoreAdjustment {
  BogeyCounts,     // strokes off double, triple and worse bogeys by the index
  NetDoubleBogey,  // no hole above par + 2 + the strokes received on it
};

class HandicapMethod {
 public:
  virtual ~HandicapMethod() = default;

  // "classic" or "whs", as the league setting holds it.
  virtual std::string_view Name() const = 0;
  // How a secretary reads it: "Classic USGA", "World Handicap System".
  virtual std::string_view Title() const = 0;

  virtual HandicapComputation ComputeIndex(int scoreCount,
                                           const std::array<ScoreSlot, kScoreSlots>& slots) const = 0;
  // How many of the lowest differentials count for a number of scores.
  virtual int CountedDifferentials(int scoresPosted) const = 0;
  // False when the golfer has no index yet and is shown as "NH".
  virtual bool HasIndex(int scoresPosted) const = 0;
  virtual int CourseHandicap(float handicapIndex, const TeeRatings& tee) const = 0;
  // One score's differential as the index counts it.
  virtual float ScoreDifferential(const ScoreSlot& slot) const = 0;
  // The score slot, repeated kExistingHandicapScores times, that brings in
  // a handicap typed for a new golfer at the home tee.
  virtual ScoreSlot ExistingHandicapSlot(double typed, const TeeRatings& homeTee) const = 0;
  virtual ScoreAdjustment RawScoreAdjustment() const = 0;
  // Whether a plus figure is written as golfers write it, "+2.3", rather
  // than with the minus sign the file keeps.
  virtual bool WritesPlusSign() const { return false; }

  HandicapComputation ComputeIndex(const GolferRecord& golfer) const {
    return ComputeIndex(golfer.ScoreCountValue(), golfer.Slots);
  }
  bool HasIndex(const GolferRecord& golfer) const { return HasIndex(golfer.ScoreCountValue()); }
  // None for a golfer without an index.
  std::optional<int> CourseHandicapOf(const GolferRecord& golfer, const TeeRatings& tee) const;
  // The index through a picture such as "##.#", or "NH" right-aligned in
  // the picture's width.
  std::string IndexText(const GolferRecord& golfer, std::string_view picture) const;
  std::string IndexText(std::optional<float> index, std::string_view picture) const;
  // A figure as this method writes it: text from a picture or a printed
  // number, with "+" in place of its minus under WritesPlusSign.
  std::string FigureText(std::string text) const;
};

// What is printed in place of an index or a course handicap not yet known.
inline constexpr const char* kNoHandicapText = "NH";
// Right-aligned in a picture's width.
std::string NoHandicapText(std::string_view picture);
// An index through a picture such as "##.#"; none is "NH" in its width.
std::string IndexText(std::optional<float> index, std::string_view picture);
// The text with "+" in place of its minus sign, in the same width.
std::string PlusSigned(std::string text);

const HandicapMethod& ClassicHandicapMethod();
const HandicapMethod& WorldHandicapMethod();
// The method a setting value names, in any case; none for another value.
const HandicapMethod* HandicapMethodNamed(std::string_view name);
// The method of the league in a folder, from its settings: the classic one
// when the folder has no setting or the setting names no method.
const HandicapMethod& LeagueHandicapMethod(const std::filesystem::path& leagueFolder);
// Whether the league's settings name a method at all; a folder that does
// not keeps every screen exactly as it always was.
bool LeagueChoseHandicapMethod(const std::filesystem::path& leagueFolder);

}  // namespace league
