#pragma once
// Inactivt.seq: the log of removed teams, one line per team, kept across
// runs and never read by the suite. A line is sixteen quoted texts, each
// without its trailing blanks:
//    1 team name               9 player 7
//    2 TeamNumber             10 player 8
//    3 player 1               11 last match number
//    4 player 2               12 previous points (total through the last match)
//    5 player 3               13 this match number
//    6 player 4               14 points won in this match
//    7 player 5               15 new point total
//    8 player 6               16 deletion mark ("*")
#include <vector>

#include "console/files.h"
#include "league/team_record.h"

namespace birdteam {

inline constexpr const char* kInactiveLogName = "Inactivt.seq";

std::vector<console::Item> InactiveLogItems(const league::TeamRecord& team);

}  // namespace birdteam
