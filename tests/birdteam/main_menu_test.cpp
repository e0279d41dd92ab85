/*
 * Plays key presses into the main menu and checks the screen, the index and the Ending that comes
 * back. When the scripted keys run out while the program still waits for one, Run yields no
 * Ending, so EXPECT_FALSE means the program was still on screen and its last display can be read.
 * A value means the program ended by itself. Some tests run a lambda in place of birdteam::Run, to
 * reach the Birdteam object and its state directly.
 */
#include <gtest/gtest.h>

#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "team_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdteam_test;

TEST(BirdteamMenu, StartsIndexedAndShowsTheMenu) {
  console::ScriptedConsole sc;
  WriteTeams(sc, {Team("02", "Bogeys"), Team("01", "Eagles")});
  std::string start;
  sc.Run([&](console::Console& con) {
    birdteam::Birdteam program(con);
    // The file holds 02 before 01, so the checks below tell key order from file order: entry 1 of
    // the one-based index has the key "01 ", padded to three characters, and points to record 2.
    league::IndexTeams(program.kit.con.files(), program.teams,
                       kit::IndexReport(program.kit, birdteam::texts::TeamIndexMessages));
    start = sc.Row(18);
    EXPECT_EQ(program.teams.index[1].Key, "01 ");
    EXPECT_EQ(program.teams.index.RecordAt(1), 2);
    EXPECT_EQ(program.teams.record.TeamNumber, "01 ");  // the last record of the file
    return Ending::Exit();
  });
  // Offset 11 in the row is screen column 12, and the report is 55 characters long.
  EXPECT_EQ(start.substr(11, 55), " 2 records in TeamData.Ran have been sorted and indexed");

  EXPECT_FALSE(sc.Run(birdteam::Run));
  for (auto [row, text] : std::vector<std::pair<int, std::string>>{
           {2, "T E A M  D A T A  R E C O R D S  M E N U"},
           {4, "There are 2 records in the TeamData.Ran file"},
           {5, " Press a Selection (1 - 8 or <LETTER> of selection) "},
           {6, " Press <Esc> to quit "},
           {7, " On initial installation, execute Option #1 first or error will result."}})
    EXPECT_EQ(Centered(sc, row, text), text);
  EXPECT_EQ(sc.Text(8, 10, 54), "1 - <C>onfigure or Re-configure league, View Schedule.");
  EXPECT_EQ(sc.Text(14, 10, 40), "7 - <R>eturn to Main Program.(Birdmain).");
  EXPECT_EQ(sc.Text(15, 10, 30), "8 - <X>it to Operating system.");
}

TEST(BirdteamMenu, EndingsAndTheKeysThatAreNotOptions) {
  struct {
    std::vector<std::string> keys;
    Ending ending;
  } cases[] = {{{"7"}, Ending::HandOver("Birdmain")},
               {{"8"}, Ending::Exit()},
               {{"x"}, Ending::Exit()},
               {{keys::Esc}, Ending::Exit()},
               {{"1", keys::Esc}, Ending::Exit()},  // Esc in the configuration menu ends it all
               // 4 or P in the configuration menu goes back to the main menu, a
               // wrong key there leaves it on screen for the next key.
               {{"1", "4", "7"}, Ending::HandOver("Birdmain")},
               {{"c", "9", " ", "p", "7"}, Ending::HandOver("Birdmain")},
               {{"R", " ", "7"}, Ending::HandOver("Birdmain")}};
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    for (const auto& key : c.keys) sc.Press(key);
    auto ending = sc.Run(birdteam::Run);
    // ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(ending) << c.keys[0];
    EXPECT_EQ(*ending, c.ending) << c.keys[0];
  }
  console::ScriptedConsole sc;
  // The letter r gets the notice although option 7 displays it; with no further key typed, the
  // notice stays on row 22.
  sc.Type("r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_EQ(Centered(sc, 22, "Press 1 - 8 or <LETTER> of selection"), "Press 1 - 8 or <LETTER> of selection");
  console::ScriptedConsole config;
  // 1 opens the configuration menu, where 9 is no option.
  config.Type("19");
  EXPECT_FALSE(config.Run(birdteam::Run));
  EXPECT_EQ(Centered(config, 22, "Press 1 - 4"), "Press 1 - 4");
  EXPECT_TRUE(Shows(config, "I N I T I A L  C O N F I G  M E N U"));
}

TEST(BirdteamMenu, WithoutTeamsOptionsThreeFourAndFiveOnlyGiveTheNotice) {
  for (std::string key : {"3", "v", "4", "P", "5", "u"}) {
    console::ScriptedConsole sc;
    sc.Type(key);
    EXPECT_FALSE(sc.Run(birdteam::Run)) << key;
    // Option 5 words its notice with a trailing space, which counts when the text is centred and
    // compared.
    bool post = key == "5" || key == "u";
    std::string notice = std::string("There are no records in the TeamData.Ran file") + (post ? " " : "");
    EXPECT_EQ(Centered(sc, 22, notice), notice) << key;
    EXPECT_TRUE(Shows(sc, "T E A M  D A T A  R E C O R D S  M E N U")) << key;
  }
  console::ScriptedConsole sc;  // the key after the notice is a menu key again
  sc.Type("3 8");
  EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit());
}

TEST(BirdteamMenu, TheMenuPutsTheEditorBackIntoInsertMode) {
  console::ScriptedConsole sc;
  sc.Run([&](console::Console& con) {
    birdteam::Birdteam program(con);
    program.kit.InsertMode = false;
    // Queued before the call, so that TeamMainMenu finds a key to return on and the check after it
    // is reached.
    sc.Press(keys::Esc);
    birdteam::TeamMainMenu(program);
    EXPECT_TRUE(program.kit.InsertMode);
    return Ending::Exit();
  });
}
