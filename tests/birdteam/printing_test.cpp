/*
 * Compares printer output with text built from the same records that were written to the team
 * file. Three printouts are covered: the standings, reached with 5 and S, the sheet of one team,
 * reached with P from the browse, and the list of players under option 4. Line builds a printed
 * line from pieces with their columns, and Fit brings a value to its field width, so spacing is
 * checked along with content. Other tests look at the keys that start or stop printing and at the
 * screen that follows. The last one calls the ranking directly, without the menu.
 */
#include <gtest/gtest.h>

#include "birdteam/birdteam.h"
#include "league/team_file.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "league/gap_sort.h"
#include "league/standings.h"
#include "team_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdteam_test;
using league::Fit;

namespace {

const std::string kEquals(75, '=');
const std::string kDashes(75, '-');

league::TeamRecord Scored(std::string number, std::string name, std::string total, std::string next) {
  league::TeamRecord team = Team(number, name, total);
  team.NextOpponent = next;
  return team;
}

// Teams 01 and 03 tie on 12 and 04 has a blank total, which covers equal and missing figures in
// the ranking. Team 04 is also the one team with a match number and a next date, and the standings
// heading is expected to show them.
std::vector<league::TeamRecord> League() {
  league::TeamRecord last = Scored("04", "Owls", "", "03");
  last.ThisMatchNumber = "5";
  last.NextMatchDate = "5/20/92";
  return {Scored("01", "Eagles", "12", "02"), Scored("02", "Hawks", "9", "01"),
          Scored("03", "Condors", "12", "04"), last};
}

// Each row brings the rule above it, so a sheet needs one more rule after its last row.
std::string StandingsLine(const league::TeamRecord& t) {
  return Line({{2, kEquals}}) + Line({{1, "|"},
                                      {3, Fit(t.TeamNumber, 3)},
                                      {15, Fit(t.TeamName, 25)},
                                      {45, Fit(t.NewPointTotal, 5)},
                                      {60, Fit(t.NextOpponent, 3)}});
}

// The labels are padded on the left to one width, so that the names begin in the same column.
std::string PlayerLines(const league::TeamRecord& t) {
  const char* labels[] = {"       Player One Name: ", "       Player Two Name: ", "     Player Three Name: ",
                          "      Player Four Name: ", "      Player Five Name: ", "       Player Six Name: ",
                          "     Player Seven Name: ", "     Player Eight Name: "};
  std::string lines;
  for (int k = 0; k < 8; ++k) lines += Line({{1, labels[k] + Fit(t.Players[std::size_t(k)], 25)}});
  return lines;
}

}  // namespace

TEST(BirdteamPrinting, StandingsListTheTotalsAsNumbersHighestFirst) {
  console::ScriptedConsole sc;
  sc.WriteFile("Configur.Dat", kKtbConfig);
  auto teams = League();
  WriteTeams(sc, teams);
  // The first key is not looked at, Esc included; then Enter prints.
  sc.Type("5S").Press(keys::Esc).Type("\r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  // The upper part comes from the league configuration, except the match number and next date,
  // which are those of team 04. The whole output is compared, so an extra or missing line fails
  // too.
  std::string expected =
      Line({{2, kEquals}}) +
      Line({{1, "STANDINGS AND SCHEDULES OF KTB MEN'S LEAGUE"}, {57, "AS OF 07-04-1992"}}) +
      Line({{1, kEquals}}) + Line({{1, "Number of Teams in league is:  8 "}}) +
      Line({{1, "Number of Players per team is:  4 "}}) + Line({{1, "Number of Points Per Match is:  3 "}}) +
      Line({{1, "Number of Matches in league season:  16 "}}) + Line({{1, "Date of First Match: 5/6/92"}}) +
      Line({{1, "Match schedule, days etc.: Wednesdays 5 PM"}}) + Line({{1, "This Match Number: 5  "}}) +
      Line({{1, "Next Match Date:5/20/92 "}}) + Line({{2, kEquals}}) +
      Line({{1, "TEAM NUMBER"}, {15, "TEAM NAME"}, {40, "TOTAL POINTS"}, {55, "NEXT OPPONENT"}}) +
      // The two 12s in file order, then 9, the blank total last.
      StandingsLine(teams[0]) + StandingsLine(teams[2]) + StandingsLine(teams[1]) + StandingsLine(teams[3]) +
      Line({{1, kEquals}});
  EXPECT_EQ(sc.PrinterBytes(), expected);
  EXPECT_TRUE(ShowsAt(sc, 4, 7, "    Record Number: 1 of 4 "));  // back on the posting screen
}

TEST(BirdteamPrinting, ALongLeagueNameMovesTheDateOnAsTheLineAndItsZonesAllow) {
  // The heading is 27 characters long and print zones start every 14 columns: 1, 15, 29, 43, 57,
  // 71. A name of 40 ends in column 67, so "AS OF " goes to column 71 and a date after it would
  // end in column 86. A name of 50 ends in column 77, beyond the last zone start. A name of 60
  // would reach column 87, so it moves to a line of its own, where zone 71 is free again.
  const std::string heading = "STANDINGS AND SCHEDULES OF ";
  const struct {
    int nameLength;
    std::vector<std::string> lines;  // the heading's lines after the first rule
  } cases[] = {
      // The last zone holds "AS OF " but not the date after it.
      {40, {Fit(heading + std::string(40, 'K'), 70) + "AS OF ", "07-04-1992"}},
      // No zone left on the line.
      {50, {heading + std::string(50, 'K'), "AS OF 07-04-1992"}},
      // The name itself does not fit after the heading.
      {60, {heading, Fit(std::string(60, 'K'), 70) + "AS OF ", "07-04-1992"}},
  };
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    // The name is given in small letters and expected in capitals, as the heading prints it.
    sc.WriteFile("Configur.Dat", "\"" + std::string(std::size_t(c.nameLength), 'k') + "\",8,4,3,16\r\n");
    WriteTeams(sc, League());
    sc.Type("5S").Press(keys::Esc).Type("\r");
    EXPECT_FALSE(sc.Run(birdteam::Run));
    const std::vector<std::string> printed = support::Lines(sc.PrinterBytes());
    // Keeps the index used for the closing rule below within the printed lines.
    ASSERT_GT(printed.size(), c.lines.size() + 1);
    EXPECT_EQ(std::vector<std::string>(printed.begin() + 1, printed.begin() + 1 + long(c.lines.size())), c.lines)
        << c.nameLength;
    // The rule must follow directly, which shows that the heading took no more lines than
    // expected.
    EXPECT_EQ(printed[c.lines.size() + 1], kEquals) << c.nameLength;
  }
}

TEST(BirdteamPrinting, SixTeamsRankByTheValueOfTheirTotals) {
  // As texts 9 and 2 would stand above 12 and 10.
  console::ScriptedConsole sc;
  sc.WriteFile("Configur.Dat", kKtbConfig);
  // Sorted as numbers the totals run 12, 10, 9.5, 9, 7, 2, which gives the teams 03 04 06 01 05
  // 02. The 9.5 shows that the fraction counts.
  WriteTeams(sc, {Scored("01", "Eagles", "9", "02"), Scored("02", "Hawks", "2", "01"),
                  Scored("03", "Condors", "12", "04"), Scored("04", "Owls", "10", "03"),
                  Scored("05", "Larks", "7", "06"), Scored("06", "Wrens", "9.5", "05")});
  sc.Type("5S").Press(keys::Esc).Type("\r");
  sc.Run(birdteam::Run);
  std::string ranked;
  const std::string& printed = sc.PrinterBytes();
  // In this sheet a bar at the start of a line marks a team row. From the newline at "at", the bar
  // is at + 1, a space at + 2 and the number at + 3, of which two characters are taken.
  for (auto at = printed.find("\n|"); at != std::string::npos; at = printed.find("\n|", at + 1))
    ranked += printed.substr(at + 3, 2) + " ";
  EXPECT_EQ(ranked, "03 04 06 01 05 02 ");
}

TEST(BirdteamPrinting, TheSecondKeyMustBeEnterOrEsc) {
  console::ScriptedConsole sc;
  sc.WriteFile("Configur.Dat", kKtbConfig);
  WriteTeams(sc, League());
  // x passes the first prompt, y is not accepted at the second, and Esc then gives up before even
  // the first rule is printed.
  sc.Type("5S").Type("xy").Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_EQ(sc.PrinterBytes(), "");
  EXPECT_TRUE(ShowsAt(sc, 4, 7, "    Record Number: 1 of 4 "));

  console::ScriptedConsole list;
  WriteTeams(list, League());
  // The first Esc counts as any key, the second one cancels and leads back to the main menu.
  list.Type("4").Press(keys::Esc).Press(keys::Esc);
  EXPECT_FALSE(list.Run(birdteam::Run));
  EXPECT_EQ(list.PrinterBytes(), "");
  EXPECT_TRUE(ShowsCentered(list, 2, "T E A M  D A T A  R E C O R D S  M E N U"));
}

TEST(BirdteamPrinting, OneTeamSheetAfterAnyKey) {
  console::ScriptedConsole sc;
  league::TeamRecord team = League()[2];
  team.LastMatchNumber = "3";
  team.PreviousOpponent = "05";
  team.PreviousPoints = "10";
  team.ThisMatchNumber = "4";
  team.ThisOpponent = "07";
  team.PointsWon = "2";
  team.NextMatchNumber = "5";
  team.NextMatchDate = "5/20/92";
  WriteTeams(sc, {team});
  // The answer 01 brings up the one team in the file although its number is 03. The Esc after P is
  // the key that lets the sheet print.
  sc.Type("301\rP").Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdteam::Run));
  // Blank padding is part of the expected text: a total of 12 prints as "12   " in its five
  // columns and match 3 as "3  " in three.
  std::string expected = Line({{2, kDashes}}) +
                         Line({{5, "| PRINTING AN INDIVIDUAL TEAM RECORD AS OF 07-04-1992|"}}) +
                         Line({{2, kDashes}}) + Line({{1, "       T E A M   N A M E: Condors                  "}}) +
                         Line({{1, "             Team Number: 03 "}}) + Line({{1, "    Number of last match: 3  "}}) +
                         Line({{1, "Previous Opponent Number: 05 "}}) + Line({{1, "     Previous Points Won: 10   "}}) +
                         Line({{1, "    Number of this Match: 4  "}}) + Line({{1, "           This Opponent: 07 "}}) +
                         Line({{1, "    Number of Points Won: 2    "}}) + Line({{1, "         New Point Total: 12   "}}) +
                         Line({{1, "       Next Match Number: 5  "}}) + Line({{1, "      Date of Next Match: 5/20/92 "}}) +
                         Line({{1, "           Next Opponent: 04 "}}) + Line({{1, kDashes}}) + PlayerLines(team) +
                         Line({{1, kDashes}}) + "\r\n\r\n";
  EXPECT_EQ(sc.PrinterBytes(), expected);
  // Back on the browse screen, nothing of the printer reminder shows beside the team.
  EXPECT_TRUE(ShowsAt(sc, 10, 7, Fit("   Player Four Name: " + team.Players[3], 72)));
  // ... and the browse keeps its own title, the edit title once a team was edited.
  EXPECT_TRUE(ShowsCentered(sc, 2, "     V I E W   T E A M   R E C O R D S   "));
  // The same folder is used again, this time with an edit between opening the browse and printing,
  // so the title expected afterwards is that of the edit.
  sc.Type("301\rE").Press(keys::PgDn).Type("\r").Press(keys::Esc).Type("P").Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(sc, 2, "  E D I T  R E C O R D S  "));
}

TEST(BirdteamPrinting, TheListOfAllPlayersAndItsStop) {
  console::ScriptedConsole sc;
  auto teams = League();
  WriteTeams(sc, teams);
  // The space passes the first prompt and Enter starts the printing.
  sc.Type("4 \r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  // Kept apart from the team blocks, because the stopped run below must print exactly this much.
  std::string heading = Line({{2, std::string(75, '=')}}) +
                        Line({{10, "PRINTING A LIST OF ALL PLAYERS AS OF: 07-04-1992"}}) +
                        Line({{2, std::string(75, '=')}});
  std::string expected = heading;
  for (int n : {0, 1, 2, 3}) {  // in TeamNumber order
    const league::TeamRecord& t = teams[std::size_t(n)];
    expected += Line({{1, "           Team Number: " + Fit(t.TeamNumber, 3)}}) +
                Line({{1, "             Team Name: " + Fit(t.TeamName, 25)}}) + PlayerLines(t) + "\r\n" +
                Line({{1, std::string(77, '=')}});
  }
  EXPECT_EQ(sc.PrinterBytes(), expected);
  EXPECT_TRUE(ShowsCentered(sc, 10, "Printing Record number 4 of 4"));
  EXPECT_TRUE(ShowsCentered(sc, 23, "Press any key to continue..."));

  console::ScriptedConsole stopped;
  WriteTeams(stopped, teams);
  // The Esc is already waiting when printing starts. It is noticed after the heading and before
  // the first team, so no team block comes out.
  stopped.Type("4 \r").Press(keys::Esc);
  EXPECT_FALSE(stopped.Run(birdteam::Run));
  EXPECT_EQ(stopped.PrinterBytes(), heading);
  EXPECT_TRUE(ShowsCentered(stopped, 16, "<Esc> pressed...Printing stopped"));
}

TEST(BirdteamPrinting, EachTeamPrintedFromTheBrowseIsAPrintoutOfItsOwn) {
  console::ScriptedConsole sc;
  // Keeps the printouts apart; PrinterBytes alone gives one joined run of bytes, in which the
  // border between two sheets cannot be seen.
  sc.RecordPrintouts();
  WriteTeams(sc, League());
  // P and Esc print the first team, PgDn moves on to the second, and P and Esc print that one.
  sc.Type("301\rP").Press(keys::Esc).Press(keys::PgDn).Type("P").Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdteam::Run));
  ASSERT_EQ(sc.Printouts().size(), 2u);
  // The two parts joined must equal the full output, so nothing was sent to the printer outside a
  // printout.
  EXPECT_EQ(sc.Printouts()[0].bytes + sc.Printouts()[1].bytes, sc.PrinterBytes());
  EXPECT_NE(sc.Printouts()[0].bytes.find("Eagles"), std::string::npos);
  EXPECT_NE(sc.Printouts()[1].bytes.find("Hawks"), std::string::npos);
}

// Many teams on few totals, written every way a total is found in old files:
// the standings put them in the order the diminishing-gap sort gives the
// totals read as numbers, equal totals included.
TEST(BirdteamPrinting, StandingsOfManyTeamsOnEqualTotalsKeepTheGapSortsOrder) {
  // Eleven spellings shared by 3000 teams, so each comes up hundreds of times and the order among
  // equal totals is truly put to the test.
  const char* const totals[] = {"12", "9", "", " 7", "12.0", "1e1", "x", "-3", "30", "9 ", "010"};
  console::ScriptedConsole sc;
  league::TeamFile teams;
  teams.file = sc.files().OpenRandom(league::kTeamFileName, league::kTeamRecordLength,
                                     console::RandomFile::Sync::OnClose);
  std::vector<league::TeamRecord> inFileOrder;
  for (int i = 1; i <= 3000; ++i) {
    // Team numbers repeat after 1000 records, so a team can be told apart by its record number
    // alone. Adding i / 13 shifts the choice of total as the file goes on and breaks up a plain
    // cycle of eleven: i = 1 picks entry 7, "-3", and i = 13 gives 92 % 11 = 4, "12.0".
    teams.record = Team(std::to_string(i % 1000), "T", totals[(i * 7 + i / 13) % 11]);
    teams.Append();
    inFileOrder.push_back(teams.record);
  }
  // The order worked out here as the sort has always put the entries.
  std::vector<league::IndexEntry> expected(1);
  // Entry 0 is a blank placeholder, so record i + 1 stands at index i + 1 and the sort works on
  // entries 1 to Count.
  for (std::size_t i = 0; i < inFileOrder.size(); ++i) expected.push_back({int(i + 1), inFileOrder[i].NewPointTotal});
  // The standings run from the highest total down, so a true answer here means that a has to give
  // way to b, the reverse of what std::sort makes of the same comparison. Changing < to <= would
  // let equal totals change places and alter the order.
  league::DiminishingGapSort(expected, teams.Count, [](const league::IndexEntry& a, const league::IndexEntry& b) {
    return console::TextToNumber(a.Key) < console::TextToNumber(b.Key);
  });
  // The standings rows the sheet is printed from stand in that order.
  const std::vector<league::StandingsRow> rows = league::StandingsOrder(inFileOrder);
  // Must hold before the loop, which reads both lists by position.
  ASSERT_EQ(rows.size(), 3000u);
  // Row i is compared with entry i + 1 because the expected list is one-based. Record numbers are
  // compared and not totals, since swapped teams with equal totals would otherwise go unnoticed.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].RecordNumber, expected[i + 1].RecordNumber) << i;
}
