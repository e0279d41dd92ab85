/*
 * Builds team records from a few texts and moves them between memory and the scripted console's
 * TeamData.Ran. WriteTeams and ReadTeams keep the file's name in one place, and the using lines
 * let a test reach the screen checks through this namespace too.
 */
#pragma once
// A league folder's team file and configuration for the Birdteam tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted.h"
#include "league/record_bytes.h"
#include "league/team_record.h"
#include "tests/support/printed_lines.h"
#include "tests/support/record_files.h"
#include "tests/support/screen_checks.h"

namespace birdteam_test {

inline league::TeamRecord Team(std::string number, std::string name, std::string total = "",
                               std::string marked = " ") {
  league::TeamRecord team;
  team.TeamNumber = number;
  team.TeamName = name;
  // The names come from the team's first letter, so "Eagles" gets "E Player 1", "E Player 2" and
  // so on, and players of different teams can be told apart.
  for (int k = 0; k < league::kTeamPlayers; ++k)
    team.Players[std::size_t(k)] = name.substr(0, 1) + " Player " + std::to_string(k + 1);
  team.NewPointTotal = total;
  team.DeletionMark = marked;
  return team;
}

inline std::string TeamBytes(const std::vector<league::TeamRecord>& teams) { return support::RecordBytes(teams); }

inline void WriteTeams(console::ScriptedConsole& sc, const std::vector<league::TeamRecord>& teams) {
  support::WriteRecords(sc, "TeamData.Ran", teams);
}

inline std::vector<league::TeamRecord> ReadTeams(const console::ScriptedConsole& sc) {
  return support::ReadRecords<league::TeamRecord>(sc, "TeamData.Ran", league::kTeamRecordLength);
}

// The second field, 8, is the number of teams.
inline const char* const kKtbConfig = "\"KTB Men's League\",8,4,3,16,\"5/6/92\",\"Wednesdays 5 PM\"\r\n";

using support::Centered;
using support::Line;
using support::Shows;
using support::ShowsAt;
using support::ShowsCentered;

}  // namespace birdteam_test
