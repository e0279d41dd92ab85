#pragma once
// The match schedules: one file per even league size from 4 to 16 teams,
// shipped with the suite, whose first sixteen lines are the sixteen matches,
// each read as it stands ("Match 01:  01-04, 02-03, 05-06").
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace console {
class Files;
class SeqReader;
}  // namespace console

namespace league {

constexpr int kScheduleMatches = 16;

// "B:Sch04.seq" … "B:Sch16.seq"; none for any other number of teams.
std::optional<std::string> ScheduleFileName(int numberOfTeams);

// Two TeamNumbers as the schedule writes them: "01-04" is 01 against 04.
struct Pairing {
  std::string Team;
  std::string Opponent;
  bool operator==(const Pairing&) const = default;
};

struct ScheduleRow {
  int Match = 0;     // 1 to 16: the line's place in the file
  std::string Text;  // the line as it stands
  // The pairs after the first colon, one TeamNumber pair between commas;
  // none when anything else stands there, as in a schedule of one's own words.
  std::vector<Pairing> Pairings;
  bool operator==(const ScheduleRow&) const = default;
};

ScheduleRow ScheduleRowOf(int match, std::string line);

// The sixteen rows in turn, each as soon as its line is read; a text of
// fewer lines fails at the first one missing, as any read past the end.
void EachScheduleRow(console::SeqReader& in, const std::function<void(const ScheduleRow&)>& row);

// The schedule of the league's size from the league folder (or the one the
// suite ships); none when the size has no schedule.
std::optional<std::vector<ScheduleRow>> ReadMatchSchedule(const console::Files& files, int numberOfTeams);

}  // namespace league
