#pragma once
// A team's match figures: what it holds of its last, current and next match,
// and how posting moves them on by one match.
#include <string>

#include "league/team_record.h"

namespace league {

// Texts as the record holds them, each at its field's width.
struct MatchFiguresRow {
  std::string TeamNumber;
  std::string TeamName;
  std::string LastMatchNumber;
  std::string PreviousOpponent;
  std::string PreviousPoints;  // the point total through the last match
  std::string ThisMatchNumber;
  std::string ThisOpponent;
  std::string PointsWon;
  std::string NewPointTotal;
  std::string NextMatchNumber;
  std::string NextMatchDate;
  std::string NextOpponent;
  bool operator==(const MatchFiguresRow&) const = default;
};

MatchFiguresRow MatchFiguresOf(const TeamRecord& team);

// The match just played becomes the last one, the scheduled one the current
// one, and the points won are added to the running total (as numbers, a
// blank being 0); the next match number is the current one plus one. Points
// won, the next date and the next opponent stay as they are.
void AdvanceMatchFigures(TeamRecord& team);

// The new point total: the total through the last match plus the points won.
void TotalThroughPointsWon(TeamRecord& team);

}  // namespace league
