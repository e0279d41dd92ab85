/*
 * Copies a team's match figures out as fixed-width texts and moves them on by one match. The
 * record holds numbers as text, so sums go through FigureValue and back through FigureText.
 */
#include "league/match_figures.h"

#include "console/numbers.h"
#include "console/text.h"
#include "league/record_bytes.h"

namespace league {

namespace w = team_width;

namespace {

// A computed figure: its digits, no leading blank, cut to its field.
std::string FigureText(double value, int width) {
  return console::TrimLeft(console::NumberToText(value)).substr(0, std::size_t(width));
}

double FigureValue(const std::string& text) { return console::TextToNumber(text); }

}  // namespace

MatchFiguresRow MatchFiguresOf(const TeamRecord& team) {
  return {
      .TeamNumber = Fit(team.TeamNumber, w::TeamNumber),
      .TeamName = Fit(team.TeamName, w::TeamName),
      .LastMatchNumber = Fit(team.LastMatchNumber, w::MatchNumber),
      .PreviousOpponent = Fit(team.PreviousOpponent, w::Opponent),
      .PreviousPoints = Fit(team.PreviousPoints, w::Points),
      .ThisMatchNumber = Fit(team.ThisMatchNumber, w::MatchNumber),
      .ThisOpponent = Fit(team.ThisOpponent, w::Opponent),
      .PointsWon = Fit(team.PointsWon, w::Points),
      .NewPointTotal = Fit(team.NewPointTotal, w::Points),
      .NextMatchNumber = Fit(team.NextMatchNumber, w::MatchNumber),
      .NextMatchDate = Fit(team.NextMatchDate, w::MatchDate),
      .NextOpponent = Fit(team.NextOpponent, w::Opponent),
  };
}

// Works from PreviousPoints, not from the old NewPointTotal, so calling it again after a
// correction to PointsWon doesn't add the points twice.
void TotalThroughPointsWon(TeamRecord& team) {
  team.NewPointTotal = FigureText(FigureValue(team.PreviousPoints) + FigureValue(team.PointsWon), w::Points);
}

void AdvanceMatchFigures(TeamRecord& team) {
  // Each field is copied on before it is overwritten, so the order matters.
  team.LastMatchNumber = team.ThisMatchNumber;
  team.PreviousOpponent = team.ThisOpponent;
  team.PreviousPoints = team.NewPointTotal;
  team.ThisMatchNumber = team.NextMatchNumber;
  team.ThisOpponent = team.NextOpponent;
  // Must follow the move of NewPointTotal into PreviousPoints: with a total of 40 and 6 points
  // won, PreviousPoints becomes 40 and the new total 46.
  TotalThroughPointsWon(team);
  team.NextMatchNumber = FigureText(FigureValue(team.ThisMatchNumber) + 1, w::MatchNumber);
}

}  // namespace league
