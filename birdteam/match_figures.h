#pragma once
// A team's match figures moved on by one match: the match just played
// becomes the last one, the scheduled one the current one, and the points
// won are added to the running total.
#include "league/team_record.h"

namespace birdteam {

void AdvanceMatchFigures(league::TeamRecord& team);

}  // namespace birdteam
