#pragma once
// A course's name and, for the blue, white and red tees, its course rating,
// slope rating and par — kept as the texts typed — and the two course files
// made of them: HoCseDat.Seq (the home course) and AwCseDat.Seq (the away
// course currently selected). This is the only code that knows their form.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace console {
class Files;
}

namespace league {

inline constexpr const char* kHomeCourseFileName = "HoCseDat.Seq";
inline constexpr const char* kCurrentAwayCourseFileName = "AwCseDat.Seq";

enum class Tee { Blue = 0, White = 1, Red = 2 };

// "B", "W" or "R" in either case; any other tee text selects no tee.
std::optional<Tee> TeeOf(std::string_view teeType);
// "BLUE", "WHITE" or "RED"; empty for no tee.
const char* TeeWord(std::optional<Tee> tee);

struct CourseRatings {
  std::string Name;
  std::array<std::string, 3> Rating;  // course ratings, blue, white, red: "71.4"
  std::array<std::string, 3> Slope;   // slope ratings: "121"; 113 when the course has none
  std::array<std::string, 3> Par;     // "72"

  // The values as numbers; empty or non-numeric texts read as 0.
  float RatingOf(Tee tee) const;
  float SlopeOf(Tee tee) const;
  int ParOf(Tee tee) const;
  bool operator==(const CourseRatings&) const = default;
};

// The current away course: its course number and ratings, each at its
// record width with padding (number 3, name 20, ratings 4, slopes 3, pars 2).
struct CurrentAwayCourse {
  std::string CourseNumber;
  CourseRatings Ratings;
  bool operator==(const CurrentAwayCourse&) const = default;
};

// The golfer screens show a course name from column 16 up to the blank
// before the course handicap at column 52; a longer name (typed, or put in
// the file with an editor) is cut there rather than run over the handicap.
inline std::string CourseNameToShow(const std::string& name) { return name.substr(0, 35); }

// A missing file ends the program with "File not found".
CourseRatings ReadHomeCourse(const console::Files& files);
void WriteHomeCourse(const console::Files& files, const CourseRatings& home);

CurrentAwayCourse ReadCurrentAwayCourse(const console::Files& files);
// Writes the fields cut or padded to their record widths.
void WriteCurrentAwayCourse(const console::Files& files, const CurrentAwayCourse& away);

}  // namespace league
