/*
 * Runs small team records through the league's row functions and compares the results with literal
 * texts and numbers. Team and League build the records, and Order flattens a standings result into
 * one string so that one comparison checks the whole sequence. Text columns come back cut or
 * blank-padded to fixed widths, so trailing blanks in the literals matter. The schedule tests read
 * files through a scripted console instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/failure.h"
#include "console/scripted.h"
#include "league/match_figures.h"
#include "league/match_schedule.h"
#include "league/record_bytes.h"
#include "league/standings.h"
#include "league/team_players.h"

using namespace league;

namespace {

// The next opponent comes from the last digit alone: "03" gives "04", "12" gives "03". The number
// must not be empty, as back() needs a character.
TeamRecord Team(std::string number, std::string total) {
  TeamRecord team;
  team.TeamNumber = number;
  team.TeamName = "Team " + number;
  team.NewPointTotal = total;
  team.NextOpponent = "0" + std::to_string(number.back() - '0' + 1);
  return team;
}

std::vector<TeamRecord> League(const std::vector<std::string>& totals) {
  std::vector<TeamRecord> teams;
  for (std::size_t i = 0; i < totals.size(); ++i) teams.push_back(Team("0" + std::to_string(i + 1), totals[i]));
  return teams;
}

// A blank follows each entry, the last too, so expected strings end in one and an empty league
// gives an empty string.
std::string Order(const std::vector<StandingsRow>& rows) {
  std::string order;
  for (const StandingsRow& row : rows) order += TrimRight(row.TeamNumber) + "/" + std::to_string(row.RecordNumber) + " ";
  return order;
}

}  // namespace

// For totals 5, 5, 9 and blank, comparing records two apart swaps 1 with 3 and leaves 3, 2, 1, 4;
// a stable sort would give 3, 1, 2, 4 and fail.
TEST(Standings, HighestTotalFirstByValueEqualTotalsAsTheIndexSortLeavesThem) {
  const struct {
    std::vector<std::string> totals;  // record 1, 2, …
    const char* order;                // TeamNumber/record number, first place first
  } cases[] = {
      // 9 < 12 as numbers, though not as texts.
      {{"9", "12", "10"}, "02/2 03/3 01/1 "},
      // The first gap exchanges record 1 past record 2: the two 5s stand
      // 2 before 1; the team with no matches yet, blank, is 0 and last.
      {{"5", "5", "9", ""}, "03/3 02/2 01/1 04/4 "},
      // Every way of writing nothing is 0, below a loss of points.
      {{"", "x", "-2", "0"}, "01/1 02/2 04/4 03/3 "},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Order(StandingsOrder(League(c.totals))), c.order) << c.order;
}

TEST(Standings, EachRowHoldsTheTextsAtTheirWidthsAndTheTotalsValue) {
  std::vector<TeamRecord> teams = League({"9.5", "12"});
  teams[0].TeamName = "A name longer than its twenty-five places";
  const std::vector<StandingsRow> rows = StandingsOrder(teams);
  ASSERT_EQ(rows.size(), 2u);
  // The value 9.5 stands beside its text padded to five places; the name is cut to 25.
  EXPECT_EQ(rows[1], (StandingsRow{1, 9.5, "01 ", "A name longer than its tw", "9.5  ", "02 "}));
  EXPECT_EQ(rows[0].Points, 12);

  // The current match is the last team's, whatever the others say.
  teams[0].ThisMatchNumber = "4";
  teams[1].ThisMatchNumber = "5";
  teams[1].NextMatchDate = "5/20/92";
  EXPECT_EQ(CurrentMatchOf(teams), (CurrentMatch{"5  ", "5/20/92 "}));
  EXPECT_EQ(CurrentMatchOf({}), (CurrentMatch{"   ", "        "}));
}

TEST(MatchFigures, ATeamWithNoMatchesMovesOnToItsFirst) {
  TeamRecord team = Team("07", "");
  team.NextOpponent = "";
  MatchFiguresRow blank = MatchFiguresOf(team);
  EXPECT_EQ(blank.NewPointTotal, "     ");
  EXPECT_EQ(blank.NextMatchNumber, "   ");

  // Changes the record in place, so the blank row is taken first. The total becomes 0 and the next
  // match counts from blank to 1.
  AdvanceMatchFigures(team);
  const MatchFiguresRow first = MatchFiguresOf(team);
  EXPECT_EQ(first.LastMatchNumber, "   ");
  EXPECT_EQ(first.PreviousPoints, "     ");
  EXPECT_EQ(first.ThisMatchNumber, "   ");
  EXPECT_EQ(first.NewPointTotal, "0    ");
  EXPECT_EQ(first.NextMatchNumber, "1  ");
}

TEST(MatchFigures, TheRowOfAPostedTeam) {
  TeamRecord team = Team("03", "9.5");
  team.ThisMatchNumber = "6";
  team.ThisOpponent = "05";
  team.PointsWon = "2";
  team.NextMatchNumber = "7";
  team.NextMatchDate = "6/10/92";
  // Figures move back one place: match 6 becomes the last, 7 the current and 8 the next. The old
  // total 9.5 is kept as the previous points, and 9.5 + 2 gives 11.5. The next date and opponent
  // stay.
  AdvanceMatchFigures(team);
  EXPECT_EQ(MatchFiguresOf(team), (MatchFiguresRow{
                                      .TeamNumber = "03 ",
                                      .TeamName = "Team 03                  ",
                                      .LastMatchNumber = "6  ",
                                      .PreviousOpponent = "05 ",
                                      .PreviousPoints = "9.5  ",
                                      .ThisMatchNumber = "7  ",
                                      .ThisOpponent = "04 ",
                                      .PointsWon = "2    ",
                                      .NewPointTotal = "11.5 ",
                                      .NextMatchNumber = "8  ",
                                      .NextMatchDate = "6/10/92 ",
                                      .NextOpponent = "04 ",
                                  }));
}

// Place 1 is empty between two filled ones, so closing up the gap would be caught.
TEST(TeamPlayers, EveryPlaceAtItsWidthEmptyOnesBlank) {
  TeamRecord team = Team("12", "");
  team.Players[0] = "Ann Lee";
  team.Players[2] = "Bartholomew Fitzgerald-Smythe";
  const TeamPlayersRow row = TeamPlayersOf(team);
  EXPECT_EQ(row.TeamNumber, "12 ");
  EXPECT_EQ(row.TeamName, "Team 12                  ");
  EXPECT_EQ(row.Players[0], "Ann Lee                  ");
  EXPECT_EQ(row.Players[1], std::string(25, ' '));
  EXPECT_EQ(row.Players[2], "Bartholomew Fitzgerald-Sm");
  EXPECT_EQ(row.Players[7], std::string(25, ' '));
}

TEST(MatchSchedule, TheShippedFileOfAnEvenLeagueAndNoneForAnOddOne) {
  console::ScriptedConsole sc;
  sc.files().AddReadOnlyFolder(SHIPPED_DATA_DIR);
  for (int odd : {5, 9, 15}) EXPECT_FALSE(ReadMatchSchedule(sc.files(), odd)) << odd;

  const auto four = ReadMatchSchedule(sc.files(), 4);
  ASSERT_TRUE(four);
  ASSERT_EQ(four->size(), 16u);
  EXPECT_EQ((*four)[0], (ScheduleRow{1, "Match 01:  01-02, 03-04", {{"01", "02"}, {"03", "04"}}}));
  EXPECT_EQ((*four)[15], (ScheduleRow{16, "Match 16:  01-02, 03-04", {{"01", "02"}, {"03", "04"}}}));

  const auto six = ReadMatchSchedule(sc.files(), 6);
  ASSERT_TRUE(six);
  EXPECT_EQ((*six)[1], (ScheduleRow{2, "Match 02:  01-06, 02-05, 03-04", {{"01", "06"}, {"02", "05"}, {"03", "04"}}}));
}

// Pairings are all or nothing: a line without the opening match label, or with one unpaired
// number, gives none even if its other pairs are readable. Team numbers stay as typed, so "1" is
// not widened to "01".
TEST(MatchSchedule, ALineOfOtherWordsIsKeptAsTextAlone) {
  const struct {
    const char* line;
    std::vector<Pairing> pairings;
  } cases[] = {
      {"Match 03:  1-12,  4-7", {{"1", "12"}, {"4", "7"}}},
      {"Week 1, 1 v 2,  3 v 4", {}},
      {"Match 04:  01-02, 03", {}},
      {"Match 05:", {}},
      {"01-02, 03-04", {}},
  };
  // The row number comes from the argument, 3, even where the line itself says 04 or 05.
  for (const auto& c : cases) EXPECT_EQ(ScheduleRowOf(3, c.line), (ScheduleRow{3, c.line, c.pairings})) << c.line;
}

TEST(MatchSchedule, AFileOfFewerThanSixteenLinesFails) {
  console::ScriptedConsole sc;
  std::string fifteen;
  // Every line is well formed, so the missing sixteenth is what must raise the failure.
  for (int match = 1; match <= 15; ++match) fifteen += "Match " + std::to_string(match) + ":  01-02, 03-04\r\n";
  sc.WriteFile("Sch04.seq", fifteen);
  try {
    ReadMatchSchedule(sc.files(), 4);
    FAIL() << "read past the end";
  } catch (const console::Failure& failure) {
    EXPECT_STREQ(failure.what(), console::failures::InputPastEnd);
  }
}
