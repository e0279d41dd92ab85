// The home page: the standings in the printout's order, each team's last
// match and the next one, and the way to everything else.
#include "console/text.h"
#include "league/match_figures.h"
#include "sheets/league_sheets.h"
#include "site/pages.h"

namespace site {

// The page lies at the top of the site, so the root passed to BeginPage is empty. A league with
// neither golfers nor teams still gets the frame and the list of links; the other parts are left
// out.
std::string HomePage(const SiteData& data) {
  Html html;
  BeginPage(html, data, "Home", "");
  if (!data.league.Golfers.empty() || !data.league.Teams.empty()) {
    html.Element("p", "Handicaps, standings and the schedule as of " + league::IsoDate(data.asOf) + ".");
    html.Line();
  }

  if (!data.league.Teams.empty()) {
    // The standings sheet gives the places, ties shared, as the export does.
    const sheets::Sheet standings = sheets::SheetOf(sheets::SheetKind::Standings, data.league, {});
    Table table{"Standings", {"Place", "Team", "Points"}, {true, false, true}, {}};
    // Cells 1 and 2 of the sheet's row are joined into the one Team cell, so four cells of the
    // sheet become three under Place, Team and Points.
    for (const console::CsvRow& row : standings.rows)
      table.rows.push_back({{{row[0], "", true}, {row[1] + " " + row[2], "", false}, {row[3], "", true}}, false});
    WriteTable(html, table);

    Table matches{"Last and next match",
                  {"Team", "Last match", "Opponent", "Points won", "Next match", "Date", "Opponent"},
                  {false, true, false, true, true, false, false},
                  {}};
    bool any = false;
    for (const league::TeamRecord& team : data.league.Teams) {
      const league::MatchFiguresRow figures = league::MatchFiguresOf(team);
      // A blank number is answered here because TeamCalled would match it to a team whose own
      // number is blank.
      const auto opponent = [&](const std::string& number) {
        return console::Trim(number).empty() ? std::string() : data.TeamCalled(number);
      };
      TableRow row{{{data.TeamCalled(figures.TeamNumber), "", false},
                    {Shown(figures.ThisMatchNumber), "", true},
                    {opponent(figures.ThisOpponent), "", false},
                    {Shown(figures.PointsWon), "", true},
                    {Shown(figures.NextMatchNumber), "", true},
                    {Shown(figures.NextMatchDate), "", false},
                    {opponent(figures.NextOpponent), "", false}},
                   false};
      // Counting starts at 1 because cell 0 holds the team itself, matches or not. One filled cell
      // in a single team's row is enough to show the table with every team in it. The check has to
      // come before the row is moved into the table.
      for (std::size_t c = 1; c < row.cells.size(); ++c) any = any || !row.cells[c].text.empty();
      matches.rows.push_back(std::move(row));
    }
    if (any) WriteTable(html, matches);
  }

  html.Open("ul", {{"class", "pages"}});
  const std::pair<const char*, std::string> links[] = {
      {"handicaps.html", "Handicaps of " + std::to_string(data.golfers.size()) + " golfers"},
      {"teams.html", "Teams and their players"},
      {"schedule.html", "Match schedule"},
      {"courses.html", "Courses, ratings and slopes"},
      {"downloads.html", "Downloads: spreadsheets and calendar"}};
  for (const auto& [href, text] : links) {
    html.Open("li");
    html.Link(href, text);
    html.Close("li");
  }
  html.Close("ul");
  html.Line();
  EndPage(html);
  return html.Take();
}

}  // namespace site
