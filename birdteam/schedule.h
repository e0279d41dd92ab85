#pragma once
// The match schedules: one file per even league size from 4 to 16 teams,
// sixteen lines, one per match, shipped with the suite.
#include <optional>
#include <string>

namespace birdteam {

constexpr int kScheduleMatches = 16;

// "B:Sch04.seq" … "B:Sch16.seq"; none for any other number of teams.
std::optional<std::string> ScheduleFileName(int numberOfTeams);

}  // namespace birdteam
