#include <gtest/gtest.h>

#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "league/match_figures.h"
#include "team_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdteam_test;
using league::Fit;

namespace {

league::TeamRecord Posted(std::string number) {
  league::TeamRecord team = Team(number, "Eagles", "14");
  team.ThisMatchNumber = "3";
  team.ThisOpponent = "05";
  team.PointsWon = "2";
  team.NextMatchNumber = "4";
  team.NextMatchDate = "5/13/92";
  team.NextOpponent = "07";
  return team;
}

const char* const kSevenEnters = "\r\r\r\r\r\r\r";

}  // namespace

TEST(BirdteamMatchPosting, TheFiguresMoveOnByOneMatch) {
  league::TeamRecord team = Posted("01");
  league::AdvanceMatchFigures(team);
  EXPECT_EQ(team.LastMatchNumber, "3");
  EXPECT_EQ(team.PreviousOpponent, "05");
  EXPECT_EQ(team.PreviousPoints, "14");
  EXPECT_EQ(team.ThisMatchNumber, "4");
  EXPECT_EQ(team.ThisOpponent, "07");
  EXPECT_EQ(team.PointsWon, "2");
  EXPECT_EQ(team.NewPointTotal, "16");
  EXPECT_EQ(team.NextMatchNumber, "5");
  EXPECT_EQ(team.NextMatchDate, "5/13/92");
  EXPECT_EQ(team.NextOpponent, "07");

  league::TeamRecord blank = Team("02", "Hawks");
  league::AdvanceMatchFigures(blank);
  EXPECT_EQ(blank.NewPointTotal, "0");
  EXPECT_EQ(blank.NextMatchNumber, "1");
  EXPECT_EQ(blank.ThisMatchNumber, "");
}

TEST(BirdteamMatchPosting, TheScreenShowsTheAdvancedFiguresAndSSavesThem) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Posted("01"), Team("02", "Hawks")});
  sc.Type("5");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 4, 7, "    Record Number: 1 of 2 "));
  EXPECT_TRUE(ShowsAt(sc, 5, 3, "       T E A M   N A M E: Eagles"));
  EXPECT_TRUE(ShowsAt(sc, 7, 3, "    Number of last match: 3  "));
  EXPECT_TRUE(ShowsAt(sc, 8, 3, "Previous Opponent Number: 05 "));
  EXPECT_TRUE(ShowsAt(sc, 9, 3, "     Previous Points Won: 14   "));
  EXPECT_TRUE(ShowsAt(sc, 13, 3, "   Number of this Match: 4  "));
  EXPECT_TRUE(ShowsAt(sc, 14, 3, "          This Opponent: 07 "));
  EXPECT_TRUE(ShowsAt(sc, 15, 3, "   Number of Points Won: 2    "));
  EXPECT_TRUE(ShowsAt(sc, 16, 3, "        New Point Total: 16   "));
  EXPECT_TRUE(ShowsAt(sc, 17, 3, "      Next Match Number: 5  "));
  EXPECT_TRUE(ShowsAt(sc, 18, 3, "     Date of Next Match: 5/13/92 "));
  EXPECT_TRUE(ShowsCentered(sc, 21, " <E>dit,  <P>rint displayed record,  Print <S>tandings. "));
  EXPECT_EQ(ReadTeams(sc)[0], league::TeamRecord::Decode(Posted("01").Encode()));  // showing writes nothing

  sc.Type("5E").Type(kSevenEnters).Type("S");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 4, 7, "    Record Number: 2 of 2 "));  // on to the next team
  league::TeamRecord saved = ReadTeams(sc)[0];
  league::TeamRecord expected = Posted("01");
  league::AdvanceMatchFigures(expected);
  EXPECT_EQ(saved, league::TeamRecord::Decode(expected.Encode()));
  EXPECT_EQ(saved.NewPointTotal, "16   ");
  EXPECT_EQ(saved.NextMatchNumber, "5  ");
  EXPECT_EQ(saved.LastMatchNumber, "3  ");
}

TEST(BirdteamMatchPosting, EThenEscLeavesTheFileAndMovesOn) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Posted("01"), Team("02", "Hawks")});
  const std::string before = sc.ReadFile("TeamData.Ran");
  sc.Type("5E9\r\r\r\r\r\r\r").Press(keys::Esc);
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_EQ(sc.ReadFile("TeamData.Ran"), before);
  EXPECT_TRUE(ShowsAt(sc, 4, 7, "    Record Number: 2 of 2 "));
  // A team whose figures are all blank: total 0, next match 1.
  EXPECT_TRUE(ShowsAt(sc, 16, 3, "        New Point Total: 0    "));
  EXPECT_TRUE(ShowsAt(sc, 17, 3, "      Next Match Number: 1  "));
}

TEST(BirdteamMatchPosting, BlankFieldsAreOfferedTheLastEnteredFigures) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Posted("01"), Team("02", "Hawks")});
  // Team 01: the date of the next match typed anew; team 02's blank date is offered it.
  const std::string keys = "5E\r\r\r\r\r5/20/92\r\rSE\r\r\r\r\r";
  sc.Type(keys);
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 18, 28, "5/20/92 "));
  // The last match's figures team 02 takes from team 01 show where it is edited.
  EXPECT_TRUE(ShowsAt(sc, 7, 3, "    Number of last match: 3  "));
  EXPECT_TRUE(ShowsAt(sc, 8, 3, "Previous Opponent Number: 05 "));
  EXPECT_TRUE(ShowsAt(sc, 9, 3, "     Previous Points Won: 14   "));
  console::ScriptedConsole saved;
  WriteTeams(saved, {Posted("01"), Team("02", "Hawks")});
  saved.Type(keys + "\r\rS");  // field 7 of team 02 is offered team 01's next opponent
  EXPECT_FALSE(saved.Run(birdteam::Run));
  league::TeamRecord second = ReadTeams(saved)[1];
  EXPECT_EQ(second.NextMatchDate, "5/20/92 ");
  EXPECT_EQ(second.NextOpponent, "07 ");
  EXPECT_EQ(second.ThisMatchNumber, "4  ");  // blank after the advance: team 01's figure
  EXPECT_EQ(second.LastMatchNumber, "3  ");  // not in the form, offered all the same
}

TEST(BirdteamMatchPosting, TheFormsKeysAndATotalTooLongForItsField) {
  league::TeamRecord big = Posted("01");
  big.NewPointTotal = "998";
  big.PointsWon = "5";
  console::ScriptedConsole sc;
  WriteTeams(sc, {big});
  // PgDn on field 1 goes to field 7; PgUp there ends the form.
  sc.Type("5E").Press(keys::PgDn).Type("09").Press(keys::PgUp).Type("S");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  league::TeamRecord saved = ReadTeams(sc)[0];
  EXPECT_EQ(saved.NextOpponent, "09 ");
  EXPECT_EQ(saved.NewPointTotal, "1003 ");
  EXPECT_EQ(saved.ThisMatchNumber, "4  ");

  console::ScriptedConsole editing;
  WriteTeams(editing, {big});
  editing.Type("5E\r\r\r");
  EXPECT_FALSE(editing.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(editing, 16, 28, "1003"));  // offered whole, never cut
  EXPECT_EQ(editing.console().CursorRow(), 16);
}

TEST(BirdteamMatchPosting, TheFormMovesBetweenItsFieldsByItsTable) {
  // Fields 1 to 7 are rows 13 to 19; "5E" opens the form on field 1, PgDn goes to field 7.
  const std::string third = "\r\r";
  auto open = [](console::ScriptedConsole& sc, const std::string& typed, bool onLast) {
    WriteTeams(sc, {Posted("01")});
    sc.Type("5E" + typed);
    if (onLast) sc.Press(keys::PgDn);
  };
  struct {
    std::string typed;
    bool onLast;
    std::string key;
    int row;
  } cases[] = {
      {"", false, keys::Up, 13},      {"", false, keys::PgUp, 13},    {"", false, keys::Down, 14},
      {"", false, "\r", 14},          {"", false, keys::PgDn, 19},    {third, false, keys::Up, 14},
      {third, false, keys::PgUp, 13}, {third, false, keys::PgDn, 19}, {third, false, keys::Down, 16},
      {"", true, keys::Up, 18},       {"", true, keys::PgDn, 19},
  };
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    open(sc, c.typed, c.onLast);
    sc.Press(c.key);
    EXPECT_FALSE(sc.Run(birdteam::Run));
    EXPECT_EQ(sc.console().CursorRow(), c.row) << "case " << &c - cases;
  }
  // Enter, Esc, Down and PgUp on field 7 end the form.
  for (const std::string& key : {std::string("\r"), keys::Esc, keys::Down, keys::PgUp}) {
    console::ScriptedConsole sc;
    open(sc, "", true);
    sc.Press(key);
    EXPECT_FALSE(sc.Run(birdteam::Run));
    EXPECT_TRUE(ShowsCentered(sc, 21, "Press <S> to save this record as shown")) << int(key.back());
  }
}

// The total follows the points won as they are typed (previous points +
// points won) unless the total itself is typed after them; in a league of 3
// points a match more are refused, and so is a team as its own opponent:
// the notice, then the same field again.
TEST(BirdteamMatchPosting, TheTotalFollowsThePointsWonAndNonsenseIsAskedAgain) {
  const std::string toTheEnd = keys::PgDn + "\rS";  // field 7, the end of the form, saved
  struct {
    const char* name;
    std::string before, told, after;  // the keys after "5E", the notice, the keys after it
    std::string points, total, opponent, next;
  } cases[] = {
      {"PointsWonTyped", "\r\r3\r" + toTheEnd, "", "", "3    ", "17   ", "07 ", "07 "},
      {"ThenTheTotalTyped", "\r\r3\r20\r" + toTheEnd, "", "", "3    ", "20   ", "07 ", "07 "},
      {"PointsAsOffered", "\r\r\r" + toTheEnd, "", "", "2    ", "16   ", "07 ", "07 "},
      {"AbovePointsPerMatch", "\r\r6\r", "No more than 3 points are won in a match", "x1\r" + toTheEnd, "1    ",
       "15   ", "07 ", "07 "},
      {"OwnOpponent", "\r1\r", "A team cannot be its own opponent", "x09\r" + toTheEnd, "2    ", "16   ", "09 ",
       "07 "},
      {"OwnNextOpponent", keys::PgDn + "01\r", "A team cannot be its own opponent", "x09\rS", "2    ", "16   ",
       "07 ", "09 "},
  };
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    sc.WriteFile("Configur.Dat", kKtbConfig);
    WriteTeams(sc, {Posted("01")});
    // Typed key by key, PgDn whole.
    auto type = [&sc](const std::string& typed) {
      for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed.compare(i, keys::PgDn.size(), keys::PgDn) == 0) {
          sc.Press(keys::PgDn);
          i += keys::PgDn.size() - 1;
        } else {
          sc.Type(typed.substr(i, 1));
        }
      }
    };
    type("5E" + c.before);
    if (!c.told.empty()) sc.Check([&] { EXPECT_TRUE(ShowsCentered(sc, 22, c.told)) << c.name; });
    type(c.after);
    EXPECT_FALSE(sc.Run(birdteam::Run)) << c.name;
    const league::TeamRecord saved = ReadTeams(sc)[0];
    EXPECT_EQ(saved.PointsWon, c.points) << c.name;
    EXPECT_EQ(saved.NewPointTotal, c.total) << c.name;
    EXPECT_EQ(saved.ThisOpponent, c.opponent) << c.name;
    EXPECT_EQ(saved.NextOpponent, c.next) << c.name;
  }
}

// Figures offered and passed over (PgDn leaps to the last field) are held
// to the same rules before the form ends: the notice, then the field that
// breaks them.
TEST(BirdteamMatchPosting, FiguresPassedOverAreCheckedBeforeTheFormEnds) {
  struct {
    const char* name;
    std::string thisOpponent, pointsWon, told;
    int row;  // the field asked again
    std::string points, opponent;
  } cases[] = {
      {"OwnOpponentOffered", "01", "2", "A team cannot be its own opponent", 14, "2    ", "05 "},
      {"TooManyPointsOffered", "05", "6", "No more than 3 points are won in a match", 15, "1    ", "05 "},
  };
  for (const auto& c : cases) {
    league::TeamRecord team = Posted("01");
    team.NextOpponent = c.thisOpponent;  // this match's opponent once the figures move on
    team.PointsWon = c.pointsWon;
    console::ScriptedConsole sc;
    sc.WriteFile("Configur.Dat", kKtbConfig);
    WriteTeams(sc, {team});
    sc.Type("5E").Press(keys::PgDn).Type("09\r");
    sc.Check([&] { EXPECT_TRUE(ShowsCentered(sc, 22, c.told)) << c.name; });
    sc.Type("x");
    sc.Check([&] { EXPECT_EQ(sc.console().CursorRow(), c.row) << c.name; });
    sc.Type(c.row == 14 ? "05\r" : "1\r").Press(keys::PgDn).Type("\rS");
    EXPECT_FALSE(sc.Run(birdteam::Run)) << c.name;
    const league::TeamRecord saved = ReadTeams(sc)[0];
    EXPECT_EQ(saved.ThisOpponent, c.opponent) << c.name;
    EXPECT_EQ(saved.PointsWon, c.points) << c.name;
    EXPECT_EQ(saved.NextOpponent, "09 ") << c.name;
  }
}

TEST(BirdteamMatchPosting, PrintingTheShownTeamPrintsItsAdvancedFigures) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Posted("01")});
  sc.Type("5P ");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  const std::string printed = sc.PrinterBytes();
  for (const char* line : {"    Number of last match: 3  \r\n", "     Previous Points Won: 14   \r\n",
                           "    Number of this Match: 4  \r\n", "         New Point Total: 16   \r\n",
                           "       Next Match Number: 5  \r\n"})
    EXPECT_NE(printed.find(line), std::string::npos) << line;
}

// The standings printed from the posting screen bring back the team that
// was shown, so that the next E posts it and not a team posted already.
TEST(BirdteamMatchPosting, PrintingTheStandingsKeepsTheTeamShown) {
  console::ScriptedConsole sc;
  sc.WriteFile("Configur.Dat", kKtbConfig);
  WriteTeams(sc, {Team("01", "Eagles", "9"), Team("02", "Hawks", "12"), Team("03", "Owls", "4")});
  sc.Type("5").Press(keys::PgDn).Type("Sx\r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_NE(sc.PrinterBytes().find("STANDINGS AND SCHEDULES OF"), std::string::npos);
  EXPECT_TRUE(ShowsAt(sc, 4, 7, "    Record Number: 2 of 3"));
  EXPECT_TRUE(ShowsAt(sc, 5, 3, "       T E A M   N A M E: Hawks"));
}

// A league configuration cut short sets no limit on the points: the
// matches are posted as they were before the limit was checked.
TEST(BirdteamMatchPosting, AConfigurationThatCannotBeReadLimitsNoPoints) {
  for (const char* config : {"", "\"KTB Men's League\"\r\n"}) {
    console::ScriptedConsole sc;
    sc.WriteFile("Configur.Dat", config);
    WriteTeams(sc, {Posted("01")});
    sc.Type("5E\r\r6\r").Press(keys::PgDn).Type("\rS");
    EXPECT_FALSE(sc.Run(birdteam::Run)) << config;
    EXPECT_EQ(ReadTeams(sc)[0].PointsWon, "6    ") << config;
  }
}
