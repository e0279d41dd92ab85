/*
 * Drives the team browser with scripted keys and checks the screen, the order of the records and
 * what reaches the team file. Teams are written first, then 3 at the menu and a team number open a
 * record; ReadTeams afterwards shows what was saved. A Run without an ending stopped at a waiting
 * screen, and the next Run on the same console starts again at the menu.
 */
#include <gtest/gtest.h>

#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "team_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdteam_test;

namespace {

// The file order differs from the number order on purpose: browsing shows Eagles, Hawks, Condors,
// while ReadTeams gives Condors at 0, Eagles at 1 and Hawks at 2.
void ThreeTeams(console::ScriptedConsole& sc) {
  WriteTeams(sc, {Team("03", "Condors"), Team("01", "Eagles"), Team("02", "Hawks")});
}

}  // namespace

TEST(BirdteamBrowse, StartsWhereAskedAndWrapsBothWays) {
  struct {
    std::string start;
    std::vector<std::string> keys;
    std::string shown, position;
  } cases[] = {
      {"01", {}, "Eagles", "    Record Number: 1 of 3 "},
      {"02", {}, "Hawks", "    Record Number: 2 of 3 "},
      {"03", {keys::PgDn}, "Eagles", "    Record Number: 1 of 3 "},
      {"01", {keys::PgUp}, "Condors", "    Record Number: 3 of 3 "},
      {"01", {keys::PgDn, keys::PgDn, keys::PgUp}, "Hawks", "    Record Number: 2 of 3 "},
  };
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    ThreeTeams(sc);
    sc.Type("3" + c.start + "\r");
    for (const auto& key : c.keys) sc.Press(key);
    EXPECT_FALSE(sc.Run(birdteam::Run));
    EXPECT_TRUE(ShowsAt(sc, 6, 7, "          Team Name: " + league::Fit(c.shown, 25))) << c.start;
    EXPECT_TRUE(ShowsAt(sc, 4, 7, c.position)) << c.start;
    EXPECT_TRUE(ShowsCentered(sc, 21, "<E>dit    <P>rint    <M>ark    <U>nmark "));
  }
}

TEST(BirdteamBrowse, AnUnknownTeamNumberIsSaidAndAskedAgain) {
  console::ScriptedConsole sc;
  ThreeTeams(sc);
  sc.Type("3a1\r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(sc, 22, "There is no team with the TeamNumber a1"));

  sc.Type("3a1\r \r").Press(keys::Esc);  // after the notice, an empty line leaves
  EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit());

  console::ScriptedConsole longLine;
  ThreeTeams(longLine);
  longLine.Type("3" + std::string(200, 'x') + "\r");
  EXPECT_FALSE(longLine.Run(birdteam::Run));
  // Only the first 20 of the 200 typed characters are repeated, and the title still in row 2 shows
  // that the long answer did not scroll the screen.
  EXPECT_TRUE(ShowsCentered(longLine, 22, "There is no team with the TeamNumber " + std::string(20, 'x')));
  EXPECT_TRUE(ShowsCentered(longLine, 23, " Press any key to continue "));
  EXPECT_TRUE(ShowsCentered(longLine, 2, "     V I E W   T E A M   R E C O R D S   "));
}

TEST(BirdteamBrowse, MarkAndUnmarkWriteTheTeamBack) {
  console::ScriptedConsole sc;
  ThreeTeams(sc);
  sc.Type("302\rm");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(sc, 19, ">>> This Record is Marked for Deletion <<<"));
  // Read while the browser is still open: the mark is written at once, and only to Hawks, not to
  // Eagles at index 1.
  EXPECT_EQ(ReadTeams(sc)[2].DeletionMark, "*");
  EXPECT_EQ(ReadTeams(sc)[1].DeletionMark, " ");

  sc.Type("302\rU");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_EQ(sc.Row(19).find(">>>"), std::string::npos);
  EXPECT_EQ(ReadTeams(sc)[2].DeletionMark, " ");
}

TEST(BirdteamBrowse, EditSavesOnSAndEscLeavesTheFileAlone) {
  for (std::string save : {std::string("S"), keys::Esc}) {
    console::ScriptedConsole sc;
    ThreeTeams(sc);
    // PgDn jumps from the second player to the last one, so Zoe becomes player 8 and those between
    // keep their names.
    sc.Type("301\rERavens\rAl\r").Press(keys::PgDn).Type("Zoe\r").Press(save);
    EXPECT_FALSE(sc.Run(birdteam::Run));
    auto teams = ReadTeams(sc);
    EXPECT_EQ(teams[1].TeamName, league::Fit(save == "S" ? "Ravens" : "Eagles", 25));
    EXPECT_EQ(teams[1].Players[0], league::Fit(save == "S" ? "Al" : "E Player 1", 25));
    EXPECT_EQ(teams[1].Players[7], league::Fit(save == "S" ? "Zoe" : "E Player 8", 25));
    EXPECT_EQ(teams[1].TeamNumber, "01 ");
    EXPECT_TRUE(ShowsCentered(sc, 2, "  E D I T  R E C O R D S  "));
  }
  console::ScriptedConsole sc;  // any other key: on editing from the team name
  ThreeTeams(sc);
  // PgDn goes to the last player, Enter keeps him, and x is neither S nor Esc.
  sc.Type("301\rE").Press(keys::PgDn).Type("\rx");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(sc, 2, " E D I T   R E C O R D S "));
  // Row 6 is the row of the team name.
  EXPECT_EQ(sc.console().CursorRow(), 6);
}
