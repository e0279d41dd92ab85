#pragma once
// A league folder's team file and configuration for the Birdteam tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted.h"
#include "league/record_bytes.h"
#include "league/team_record.h"

namespace birdteam_test {

inline league::TeamRecord Team(std::string number, std::string name, std::string total = "",
                               std::string marked = " ") {
  league::TeamRecord team;
  team.TeamNumber = number;
  team.TeamName = name;
  for (int k = 0; k < league::kTeamPlayers; ++k)
    team.Players[std::size_t(k)] = name.substr(0, 1) + " Player " + std::to_string(k + 1);
  team.NewPointTotal = total;
  team.DeletionMark = marked;
  return team;
}

inline std::string TeamBytes(const std::vector<league::TeamRecord>& teams) {
  std::string bytes;
  for (const auto& team : teams) bytes += team.Encode();
  return bytes;
}

inline void WriteTeams(console::ScriptedConsole& sc, const std::vector<league::TeamRecord>& teams) {
  sc.WriteFile("TeamData.Ran", TeamBytes(teams));
}

inline std::vector<league::TeamRecord> ReadTeams(const console::ScriptedConsole& sc) {
  std::string bytes = sc.ReadFile("TeamData.Ran");
  std::vector<league::TeamRecord> teams;
  for (std::size_t at = 0; at + league::kTeamRecordLength <= bytes.size(); at += league::kTeamRecordLength)
    teams.push_back(league::TeamRecord::Decode(bytes.substr(at, league::kTeamRecordLength)));
  return teams;
}

inline const char* const kKtbConfig = "\"KTB Men's League\",8,4,3,16,\"5/6/92\",\"Wednesdays 5 PM\"\r\n";

// A printed line: each text from its column, then CR LF.
inline std::string Line(const std::vector<std::pair<int, std::string>>& parts) {
  std::string line;
  for (const auto& [column, text] : parts) {
    if (line.size() < std::size_t(column - 1)) line.resize(std::size_t(column - 1), ' ');
    line += text;
  }
  return line + "\r\n";
}

// The text as CenterText puts it on the row.
inline std::string Centered(const console::ScriptedConsole& sc, int row, const std::string& text) {
  return sc.Text(row, (80 - int(text.size())) / 2 + 1, int(text.size()));
}

// The text is on the screen from that row and column.
inline ::testing::AssertionResult ShowsAt(const console::ScriptedConsole& sc, int row, int column,
                                          const std::string& text) {
  std::string there = sc.Text(row, column, int(text.size()));
  if (there == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " column " << column << " shows \"" << there
                                       << "\", not \"" << text << "\"";
}

inline ::testing::AssertionResult ShowsCentered(const console::ScriptedConsole& sc, int row,
                                                const std::string& text) {
  return ShowsAt(sc, row, (80 - int(text.size())) / 2 + 1, text);
}

inline bool Shows(const console::ScriptedConsole& sc, const std::string& text) {
  return sc.ScreenText().find(text) != std::string::npos;
}

}  // namespace birdteam_test
