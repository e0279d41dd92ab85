#pragma once
// The standings: every team of the file, highest point total first, and the
// match the league stands at.
#include <string>
#include <vector>

#include "league/team_record.h"

namespace league {

// Texts as the record holds them, each at its field's width.
struct StandingsRow {
  int RecordNumber = 0;
  double Points = 0;  // NewPointTotal read as a number; a blank total is 0
  std::string TeamNumber;
  std::string TeamName;
  std::string NewPointTotal;
  std::string NextOpponent;
  bool operator==(const StandingsRow&) const = default;
};

// teams[n - 1] is record n. Totals compare as numbers; equal totals stand in
// the order the suite's index sort leaves them, which is not always the
// file's.
std::vector<StandingsRow> StandingsOrder(const std::vector<TeamRecord>& teams);

// The league's current match is the one the last team of the file is on.
struct CurrentMatch {
  std::string ThisMatchNumber;
  std::string NextMatchDate;
  bool operator==(const CurrentMatch&) const = default;
};
CurrentMatch CurrentMatchOf(const std::vector<TeamRecord>& teams);

}  // namespace league
