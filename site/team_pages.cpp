// The teams with their players, and the courses with their tees.
#include "console/text.h"
#include "league/course_rows.h"
#include "league/team_players.h"
#include "site/pages.h"

namespace site {

namespace {

// The flags beside the column names repeat those in the cells below, true for the three figures,
// so a new column needs its name, its flag and its cell added in the same place.
Table TeeTable(std::string caption, const std::vector<league::CourseTeeRow>& tees) {
  Table table{std::move(caption), {"Tee", "Rating", "Slope", "Par"}, {false, true, true, true}, {}};
  for (const league::CourseTeeRow& tee : tees)
    table.rows.push_back({{{console::Trim(league::TeeWord(tee.Tee)), "", false},
                           {Shown(tee.Rating), "", true},
                           {Shown(tee.Slope), "", true},
                           {Shown(tee.Par), "", true}},
                          false});
  return table;
}

}  // namespace

std::string TeamsPage(const SiteData& data) {
  Html html;
  BeginPage(html, data, "Teams", "");
  // Without teams the table stays empty and is left out further down, so this sentence stands
  // alone.
  if (data.league.Teams.empty()) html.Element("p", "The league has no teams yet.");
  Table table{"Teams and their players", {"Team", "Name", "Players"}, {false, false, false}, {}};
  for (const league::TeamRecord& team : data.league.Teams) {
    const league::TeamPlayersRow players = league::TeamPlayersOf(team);
    std::string names;
    // Blank player slots are skipped, and the comma depends on what is already in names, so a
    // blank slot between Ann and Bob still gives "Ann, Bob".
    for (const std::string& player : players.Players)
      if (!console::Trim(player).empty()) names += (names.empty() ? "" : ", ") + Shown(player);
    table.rows.push_back({{{Shown(players.TeamNumber), "", false}, {Shown(players.TeamName), "", false}, {names, "", false, true}}, false});
  }
  if (!table.rows.empty()) WriteTable(html, table);
  EndPage(html);
  return html.Take();
}

std::string CoursesPage(const SiteData& data) {
  Html html;
  BeginPage(html, data, "Courses", "");
  if (data.league.Home)
    WriteTable(html, TeeTable("Home: " + Shown(data.league.Home->Name), league::CourseTeeRows(*data.league.Home)));
  // Both numbers are trimmed before they are compared, so padding from the record cannot hide a
  // match.
  const std::string current = data.league.Away ? console::Trim(data.league.Away->CourseNumber) : "";
  for (const league::AwayCourseRecord& course : data.league.AwayCourses) {
    const std::string number = console::Trim(course.CourseNumber);
    // With no away course current is empty; the second test then keeps a course whose own number
    // is blank from being marked as the current one.
    WriteTable(html, TeeTable("Away " + Shown(number) + ": " + Shown(course.Ratings.Name) +
                                  (number == current && !current.empty() ? " (the current away course)" : ""),
                              league::CourseTeeRows(course.Ratings, course.CourseNumber)));
  }
  // The sentence appears only when neither loop nor home table has written anything.
  if (!data.league.Home && data.league.AwayCourses.empty()) html.Element("p", "The league has no courses yet.");
  EndPage(html);
  return html.Take();
}

}  // namespace site
