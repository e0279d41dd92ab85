#pragma once
// Birdteam: the team league — configuration, schedules, teams, match
// posting, standings and removal of marked teams.
#include <optional>

#include "league/team_file.h"
#include "console/console.h"
#include "console/ending.h"
#include "kit/kit.h"
#include "league/team_record.h"

namespace birdteam {

// Everything Birdteam keeps while it runs.
struct Birdteam {
  explicit Birdteam(console::Console& console) : kit(console) {}
  kit::Kit kit;
  league::TeamFile teams;
  // The text last entered in each field of the team and match forms during
  // this run, offered when the buffer's field is blank.
  league::TeamRecord lastEntered;
};

// Start-up, then the main menu until the user leaves or hands over.
console::Ending Run(console::Console& console);
console::Ending TeamMainMenu(Birdteam& program);
// The program's end from either menu: the team file closed, the screen empty.
console::Ending EndProgram(Birdteam& program);

// The configuration menu; the program's end when the user ended it there.
std::optional<console::Ending> ConfigMenu(Birdteam& program);
void SetupLeague(Birdteam& program);
void ShowConfiguration(Birdteam& program);
void ShowSchedule(Birdteam& program);

enum class EntryMode { Add, Edit };
void ShowTeam(Birdteam& program);
void AddOrEditTeam(Birdteam& program, EntryMode mode);
void BrowseTeams(Birdteam& program);
// Row 4 of the browse and posting screens: "    Record Number: 3 of 12".
void ShowRecordNumber(Birdteam& program);
void MarkTeam(Birdteam& program, const std::string& key);

void PostMatches(Birdteam& program);
// Shows the team in the buffer with its figures as they stand.
void ShowMatchFigures(Birdteam& program);
void EditMatchFigures(Birdteam& program);
void PrintStandings(Birdteam& program);
void PrintOneTeam(Birdteam& program);
void PrintTeamList(Birdteam& program);

void DeleteMarkedTeams(Birdteam& program);

}  // namespace birdteam
