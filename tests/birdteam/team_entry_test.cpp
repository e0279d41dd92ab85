/*
 * Drives the team entry form with scripted keys and checks the screen or the records left in the
 * team file. Keys are queued before Run; a script that stops inside the form makes Run return no
 * ending, which leaves the screen to be examined in the middle of an entry, while a script that
 * goes on to the exit lets ReadTeams look at what was stored. The first two tests pass by the
 * menus and call the index and lookup code on a Birdteam object directly, and there IndexTeams has
 * to run before Find.
 */
#include <gtest/gtest.h>

#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "team_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdteam_test;

namespace {

// From the main menu: option 2, Enter, the TeamNumber, the name and the
// eight players (an empty text keeps what the field offers).
void TypeTeam(console::ScriptedConsole& sc, const std::string& number, const std::string& name,
              const std::string& players = "\r\r\r\r\r\r\r\r") {
  // The first Enter leaves the start screen, which comes back after each team, so the caller types
  // the menu's "2" once and may then call this repeatedly. The keys end at the question whether to
  // store the team.
  sc.Type("\r" + number + "\r" + name + "\r" + players);
}

}  // namespace

TEST(BirdteamTeamEntry, FindTeamMatchesTheWholeTeamNumber) {
  console::ScriptedConsole sc;
  // Stored out of order on purpose: FoundEntry is the place in the sorted index, so "10", first in
  // the file, is entry 3 and "01", last in the file, is entry 1.
  WriteTeams(sc, {Team("10", "Tens"), Team("02", "Twos"), Team("01", "Ones")});
  sc.Run([&](console::Console& con) {
    birdteam::Birdteam program(con);
    league::IndexTeams(program.kit.con.files(), program.teams,
                       kit::IndexReport(program.kit, birdteam::texts::TeamIndexMessages));
    league::TeamFile& teams = program.teams;
    // A lookup by part of the number would wrongly hit "10", and one by value would hit "01".
    EXPECT_FALSE(teams.Find("1"));
    EXPECT_EQ(teams.record.TeamNumber, "01 ");  // unchanged: still the last record read
    EXPECT_TRUE(teams.Find("10"));
    EXPECT_EQ(teams.FoundEntry, 3);
    EXPECT_EQ(teams.record.TeamName, league::Fit("Tens", 25));
    EXPECT_TRUE(teams.Find("01"));
    EXPECT_EQ(teams.FoundEntry, 1);
    return Ending::Exit();
  });
}

TEST(BirdteamTeamEntry, TheIndexesGrowPastFiveHundredTeams) {
  console::ScriptedConsole sc;
  std::vector<league::TeamRecord> many;
  // Numbered downwards, so the two lookups below reach the first and the last record of the file.
  for (int n = 600; n >= 1; --n) many.push_back(Team(std::to_string(n), "T" + std::to_string(n)));
  WriteTeams(sc, many);
  sc.Run([&](console::Console& con) {
    birdteam::Birdteam program(con);
    league::IndexTeams(program.kit.con.files(), program.teams,
                       kit::IndexReport(program.kit, birdteam::texts::TeamIndexMessages));
    EXPECT_EQ(program.teams.Count, 600);
    EXPECT_TRUE(program.teams.Find("600"));
    EXPECT_TRUE(program.teams.Find("1"));
    return Ending::Exit();
  });
}

TEST(BirdteamTeamEntry, AddingStoresTheTeamNumberInCapitals) {
  console::ScriptedConsole sc;
  sc.Type("2");
  // After Bob, five empty entries pass players 3 to 7, which puts the long name in player 8. It
  // has 26 characters, one more than the field holds.
  TypeTeam(sc, "a1", "Eagles", "Ann\rBob\r\r\r\r\r\rHenrietta Longname-Smithxy\r");
  // Y stores the team, the first Esc leaves the start screen for the main menu and the second ends
  // the program.
  sc.Type("Y").Press(keys::Esc).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit());
  auto teams = ReadTeams(sc);
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams[0].TeamNumber, "A1 ");
  EXPECT_EQ(teams[0].TeamName, league::Fit("Eagles", 25));
  EXPECT_EQ(teams[0].Players[1], league::Fit("Bob", 25));
  EXPECT_EQ(teams[0].Players[7], "Henrietta Longname-Smithx");  // 25 characters, no 26th
  EXPECT_EQ(teams[0].DeletionMark, " ");
  EXPECT_EQ(sc.ReadFile("TeamData.Ran").size(), 286u);
}

TEST(BirdteamTeamEntry, RefusedTeamNumbersWriteNothing) {
  struct {
    std::string number, message;
  } cases[] = {{"", "You MUST enter a TeamNumber"},
               {" 7", "A space is not allowed as the first character"},
               {"01", " TeamNumber exists - duplicates are not allowed"},
               {"01 ", " TeamNumber exists - duplicates are not allowed"}};
  // Each case runs twice on one console. The first script stops with the message on the screen;
  // the second repeats the keys, answers the message with a space and leaves by the start screen
  // and the menu.
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    WriteTeams(sc, {Team("01", "Eagles")});
    sc.Type("2\r" + c.number + "\r");
    EXPECT_FALSE(sc.Run(birdteam::Run)) << c.number;
    EXPECT_TRUE(ShowsCentered(sc, 22, c.message)) << c.number;
    // Both duplicates begin with "01": the number typed with a trailing space equals the stored
    // one, which is padded to three characters.
    if (c.number.rfind("01", 0) == 0) {
      EXPECT_TRUE(ShowsAt(sc, 6, 7, "          Team Name: Eagles"));  // the team that has it
    }
    sc.Type("2\r" + c.number + "\r").Type(" ").Press(keys::Esc).Press(keys::Esc);  // the start screen again
    EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit()) << c.number;
    EXPECT_EQ(ReadTeams(sc).size(), 1u) << c.number;
  }
}

TEST(BirdteamTeamEntry, NWritesNothingAndAnyOtherKeyAddsTheTeam) {
  console::ScriptedConsole sc;
  sc.Type("2");
  TypeTeam(sc, "01", "Eagles");
  sc.Type("n");
  TypeTeam(sc, "02", "Hawks");
  sc.Press(keys::Esc);  // Esc answers the question too: the team is added
  sc.Press(keys::Esc).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit());
  auto teams = ReadTeams(sc);
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams[0].TeamNumber, "02 ");
}

TEST(BirdteamTeamEntry, ANewTeamIsOfferedThePreviousTeamsEntries) {
  console::ScriptedConsole sc;
  sc.Type("2");
  TypeTeam(sc, "01", "Eagles", "Ann\rBob\rCy\rDee\rEd\rFay\rGus\rHal\r");
  sc.Type("Y");
  // The script stops in the name field, so the offered name is seen before anything accepts it.
  // The label starts in column 7 and is 21 characters long, which puts the name in column 28.
  sc.Type("\r02\r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 6, 28, "Eagles"));  // offered while the name is edited
  EXPECT_TRUE(ShowsAt(sc, 4, 3, "Enter Team Number as 01, 02, 10, 11, etc."));

  console::ScriptedConsole both;
  both.Type("2");
  TypeTeam(both, "01", "Eagles", "Ann\rBob\rCy\rDee\rEd\rFay\rGus\rHal\r");
  both.Type("Y");
  // Enter keeps the name offered, typing replaces a player, Down and Up move.
  both.Type("\r02\r\rZed\r").Press(keys::Down).Press(keys::Up).Type("\r\r\r\r\r\r\rY");
  both.Press(keys::Esc).Press(keys::Esc);
  EXPECT_EQ(both.Run(birdteam::Run), Ending::Exit());
  auto teams = ReadTeams(both);
  ASSERT_EQ(teams.size(), 2u);
  EXPECT_EQ(teams[1].TeamName, teams[0].TeamName);
  EXPECT_EQ(teams[1].Players[0], league::Fit("Zed", 25));
  // After Zed the cursor is on player 2, Down and Up bring it back there, and seven Enters carry
  // players 2 to 8 over unchanged.
  EXPECT_EQ(teams[1].Players[7], league::Fit("Hal", 25));
}

TEST(BirdteamTeamEntry, TheFormMovesBetweenItsFieldsByItsTable) {
  // Adding: the TeamNumber is row 5, the team name row 6, players 1 to 8 rows 7 to 14.
  // Editing from the browse: the team name is the first field.
  const std::string adding = "2\r05", editing = "301\rE", eight = "\r\r\r\r\r\r\r\r";
  // When adding, the cursor starts on row 5, so eight Enters reach row 13 and a ninth row 14; when
  // editing it starts on row 6 and eight are enough. Up from the first field goes round to player
  // 8 when adding but stays when editing.
  struct {
    std::string start;
    std::string key;
    int row;
  } cases[] = {
      {adding, keys::Up, 14},         {adding, keys::Down, 6},          {adding, "\r", 6},
      {adding, keys::PgUp, 5},        {adding, keys::PgDn, 14},         {adding + "\r", keys::Up, 5},
      {adding + "\r", keys::PgUp, 5}, {adding + "\r", keys::PgDn, 14},  {adding + "\r", keys::Down, 7},
      {adding + "\r\r", keys::Up, 6}, {adding + "\r\r\r\r", keys::Up, 8}, {adding + "\r\r\r", keys::PgUp, 5},
      {adding + eight + "\r", keys::Up, 13}, {adding + eight + "\r", keys::Down, 14},
      {adding + eight + "\r", keys::PgDn, 14}, {adding + eight + "\r", keys::PgUp, 5},
      {editing, keys::Up, 6},         {editing, keys::PgUp, 6},         {editing + "\r\r", keys::PgUp, 6},
      {editing, keys::PgDn, 14},      {editing + eight, keys::Up, 13},
  };
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    // Team 01 is there for the editing cases to find; the adding cases use 05, which must not be
    // taken.
    WriteTeams(sc, {Team("01", "Eagles")});
    sc.Type(c.start).Press(c.key);
    EXPECT_FALSE(sc.Run(birdteam::Run));
    EXPECT_EQ(sc.console().CursorRow(), c.row) << "case " << &c - cases;
  }
  // Enter on player 8 ends the form.
  console::ScriptedConsole sc;
  // Nine Enters lead to player 8 and the tenth leaves it.
  sc.Type(adding + eight + "\r\r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(sc, 23, "Is this correct and ready to put in file?  (Y/N)"));
}
