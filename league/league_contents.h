#pragma once
// Everything the lists of a league read, read once from its folder and
// left unchanged there: a file the folder lacks is simply absent.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/away_course.h"
#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"
#include "league/league_config.h"
#include "league/team_record.h"

namespace console {
class Files;
}

namespace league {

struct LeagueContents {
  std::vector<GolferRecord> Golfers;  // in file order: record n at [n - 1]
  const HandicapMethod* Method = &ClassicHandicapMethod();
  std::optional<CourseRatings> Home;
  std::optional<CurrentAwayCourse> Away;
  std::vector<AwayCourseRecord> AwayCourses;  // in file order
  std::vector<TeamRecord> Teams;              // in file order
  std::optional<LeagueConfig> Config;
  bool operator==(const LeagueContents&) const = default;
};

LeagueContents ReadLeagueContents(const console::Files& files);

// The bytes of every file the contents are read from (none for a file the
// folder lacks), and the league's method: two reads of a folder that give
// the same bytes give the same contents, without decoding either.
struct LeagueFileBytes {
  std::vector<std::optional<std::string>> Files;
  std::string_view Method;
  bool operator==(const LeagueFileBytes&) const = default;
};
LeagueFileBytes LeagueContentsBytes(const console::Files& files);
// Whether the folder's files still hold these bytes, read a piece at a time.
bool HoldsContentsBytes(const console::Files& files, const LeagueFileBytes& bytes);

// The golfers in KeyName order, as the programs' index sorts them.
std::vector<const GolferRecord*> GolfersInKeyOrder(const LeagueContents& league);

}  // namespace league
