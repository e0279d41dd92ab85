#include <gtest/gtest.h>

#include "birdteam/birdteam.h"
#include "console/keys.h"
#include "league/league_config.h"
#include "team_folder.h"

using console::Ending;
namespace keys = console::keys;
using namespace birdteam_test;
using league::Fit;

namespace {

const char* const kOldConfig = "\"Old League\",4,2,1,10,\"4/1/92\",\"Mondays\"\r\n";

// Main menu 1, configuration menu 1, then the answers; back out to the end.
void OpenSetup(console::ScriptedConsole& sc, const std::string& answers) {
  sc.Type("11").Type(answers).Type("4").Press(keys::Esc);
}

}  // namespace

TEST(BirdteamLeagueConfig, SetupWritesTheSevenItemsOnOneLine) {
  struct {
    std::string answers, file;
  } cases[] = {
      {"y\rKTB Men's League\r\r 8\r4\r3\r16\r\r\rY", "\"KTB Men's League\",8,4,3,16,\"\",\"\"\r\n"},
      {"\rKTB Men's League\rn\r 8\r4\r3\r16\r5/6/92\rWednesdays 5 PM\r ", kKtbConfig},
      // "N" asks the name again; N when ready asks the numbers again.
      {"\rWrong\rN\r\rKTB Men's League\r\r 1\r1\r1\r1\r\r\rN 8\r4\r3\r16\r5/6/92\rWednesdays 5 PM\rY",
       kKtbConfig},      // A double quote in a text for the file is asked again, so it reads back whole.
      {"\rKTB \"Men's\" League\rKTB Men's League\r\r 8\r4\r3\r16\r5/\"6/92\r5/6/92\rWed \"5\"\rWednesdays 5 PM\rY",
       kKtbConfig},
  };
  for (const auto& c : cases) {
    console::ScriptedConsole sc;
    sc.WriteFile("Configur.Dat", kOldConfig);
    OpenSetup(sc, c.answers);
    EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit()) << c.answers;
    EXPECT_EQ(sc.ReadFile("Configur.Dat"), c.file) << c.answers;
  }
}

TEST(BirdteamLeagueConfig, LeavingSetupKeepsTheOldFile) {
  for (std::string answers : {std::string("n\r"), "\rKTB\r\r" + keys::Esc, "\rKTB\r\r 8\r" + keys::Esc}) {
    console::ScriptedConsole sc;
    sc.WriteFile("Configur.Dat", kOldConfig);
    OpenSetup(sc, answers);
    EXPECT_EQ(sc.Run(birdteam::Run), Ending::Exit());
    EXPECT_EQ(sc.ReadFile("Configur.Dat"), kOldConfig);
  }
}

TEST(BirdteamLeagueConfig, TheSetupScreensAskWhereTheyShould) {
  console::ScriptedConsole sc;
  sc.Type("11\rKTB Men's League\r");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 4, 5, "Any entry here will replace the present configuration file."));
  EXPECT_TRUE(ShowsAt(sc, 5, 5, "Do you want to proceed with a new configuration:? "));
  EXPECT_TRUE(ShowsAt(sc, 11, 1, "Name of League is: ? KTB Men's League"));
  EXPECT_TRUE(ShowsAt(sc, 13, 1, "League name is: KTB Men's League"));
  EXPECT_TRUE(ShowsAt(sc, 14, 1, "Is this Correct? ? "));

  // Asked again after N, a shorter name shows alone.
  console::ScriptedConsole again;
  again.Type("11\rKTB Wednesday League\rN\r\rAB\r");
  EXPECT_FALSE(again.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(again, 11, 1, Fit("Name of League is: ? AB", 79)));
  EXPECT_TRUE(ShowsAt(again, 13, 1, Fit("League name is: AB", 79)));
  EXPECT_TRUE(ShowsAt(again, 14, 1, Fit("Is this Correct? ? ", 79)));

  console::ScriptedConsole second;
  second.Type("11\rKTB\r\r 8\r4\r3\r16\r5/6/92\rWednesdays\r");
  EXPECT_FALSE(second.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(second, 2, " S E T U P    L E A G U E  "));
  EXPECT_TRUE(ShowsAt(second, 7, 20, "(2) Number of teams in the league is: ? 8"));
  EXPECT_TRUE(ShowsAt(second, 10, 20, "(5) Number of matches to be played: ? 16"));
  EXPECT_TRUE(ShowsAt(second, 14, 20, "Is this ready for entry into file? "));
}

TEST(BirdteamLeagueConfig, EveryReaderTakesAnOlderFiveItemFile) {
  league::LeagueConfig expected{"KTB Men's League", 8, 4, 3, 16, "", ""};
  console::ScriptedConsole sc;
  sc.WriteFile("Configur.Dat", "\"KTB Men's League\",8,4,3,16\r\n");
  EXPECT_EQ(league::ReadLeagueConfig(sc.files()), expected);
  sc.WriteFile("CONFIGUR.DAT", kKtbConfig);  // the same file, whatever the case
  expected.FirstMatchDate = "5/6/92";
  expected.ScheduleDescription = "Wednesdays 5 PM";
  EXPECT_EQ(league::ReadLeagueConfig(sc.files()), expected);

  // The configuration screen, the schedule and the standings read it too.
  console::ScriptedConsole screens;
  screens.files().AddReadOnlyFolder(SHIPPED_DATA_DIR);
  screens.WriteFile("Configur.Dat", "\"KTB Men's League\",8,4,3,16\r\n");
  WriteTeams(screens, {Team("01", "Eagles")});
  screens.Type("12");
  EXPECT_FALSE(screens.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(screens, 6, 3, "League Name is: KTB Men's League"));
  EXPECT_TRUE(ShowsAt(screens, 10, 3, "Number of Matches:  16 "));
  EXPECT_TRUE(ShowsAt(screens, 11, 3, "First match date:   "));
  EXPECT_TRUE(ShowsAt(screens, 12, 3, "Match schedule, day of week, weekly, etc:   "));

  screens.Type("12 3");  // the configuration again, then the schedule
  EXPECT_FALSE(screens.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(screens, 4, 3, "Match 01:  01-06, 02-05, 03-04, 07-08"));

  screens.Type("5S \r");  // a fresh run: the standings of the posting screen
  EXPECT_FALSE(screens.Run(birdteam::Run));
  EXPECT_NE(screens.PrinterBytes().find("Date of First Match: \r\nMatch schedule, days etc.: \r\n"),
            std::string::npos);
}

TEST(BirdteamLeagueConfig, TheMenuComesBackOverAClearedScreenHoweverSetupEnds) {
  // Written, declined at the first question, left at the setup screen.
  for (std::string answers : {std::string("\rKTB\r\r 8\r4\r3\r16\r5/6/92\rWednesdays\rY"), std::string("n\r"),
                              "\rKTB\r\r" + keys::Esc}) {
    console::ScriptedConsole sc;
    sc.WriteFile("Configur.Dat", kOldConfig);
    sc.Type("11").Type(answers);
    EXPECT_FALSE(sc.Run(birdteam::Run));
    // Inside the frame, only the menu's own texts.
    auto inside = [&](int row, const std::string& text) { return ShowsAt(sc, row, 2, Fit(text, 78)); };
    EXPECT_TRUE(inside(4, "")) << answers;
    EXPECT_TRUE(inside(8, "")) << answers;
    EXPECT_TRUE(inside(11, "     2 - Display present league configuration.")) << answers;
    EXPECT_TRUE(inside(12, "     3 - Display and/or Print League match schedule.")) << answers;
  }
}

TEST(BirdteamLeagueConfig, ARefusedOrDeclinedAnswerIsAskedAgainOnACleanScreen) {
  auto blankInside = [](const console::ScriptedConsole& sc, int from, int to) {
    for (int row = from; row <= to; ++row)
      if (!ShowsAt(sc, row, 1, "\xba" + std::string(78, ' ') + "\xba")) return ShowsAt(sc, row, 1, "");
    return ::testing::AssertionSuccess();
  };
  // A comma in the name: "Redo from start", and the name is taken a line
  // lower; the screen is drawn again with every line in its place.
  console::ScriptedConsole comma;
  comma.Type("11y\rKTB, Men\rKTB Men\r");
  EXPECT_FALSE(comma.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(comma, 5, 5, "Do you want to proceed with a new configuration:? y"));
  EXPECT_TRUE(ShowsAt(comma, 11, 1, Fit("Name of League is: ? KTB Men", 79)));
  EXPECT_TRUE(blankInside(comma, 12, 12));
  EXPECT_TRUE(ShowsAt(comma, 13, 1, Fit("League name is: KTB Men", 79)));
  EXPECT_TRUE(ShowsAt(comma, 14, 1, Fit("Is this Correct? ? ", 79)));
  EXPECT_TRUE(blankInside(comma, 15, 19));

  // Refused so often that the screen scrolled, then declined: the question
  // comes again in a whole frame with nothing of the first try below it.
  console::ScriptedConsole declined;
  std::string refusals;
  for (int i = 0; i < 8; ++i) refusals += "a,b\r";
  declined.Type("11\r" + refusals + "A Long League Name\rN\r");
  EXPECT_FALSE(declined.Run(birdteam::Run));
  EXPECT_EQ(declined.Char(1, 1), 0xC9);  // the frame's corner, not scrolled away
  EXPECT_TRUE(ShowsAt(declined, 5, 5, "Do you want to proceed with a new configuration:? "));
  EXPECT_TRUE(blankInside(declined, 6, 19));

  // A refused number: the numbers after it stay on their own rows.
  console::ScriptedConsole number;
  number.Type("11\rKTB\r\r 8\r4\rabc\r3\r16\r5/6/92\r");
  EXPECT_FALSE(number.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(number, 2, " S E T U P    L E A G U E  "));
  EXPECT_TRUE(ShowsAt(number, 9, 1, Fit("\xba                  (4) Number of points per match (1, 3, 4 or more):? 3", 79)));
  EXPECT_TRUE(ShowsAt(number, 10, 20, "(5) Number of matches to be played: ? 16 "));
  EXPECT_TRUE(ShowsAt(number, 11, 20, "(6) Date of first match: ? 5/6/92 "));
  EXPECT_TRUE(ShowsAt(number, 12, 1, "\xba                  (7) Match schedule, days etc.: ? "));
  EXPECT_TRUE(blankInside(number, 13, 19));

  // A long answer runs on to the next row; the next question comes below it.
  console::ScriptedConsole longer;
  longer.Type("11\r" + std::string(75, 'L') + "\r\r 8\r4\r3\r16\r" + std::string(70, 'D') + "\r");
  EXPECT_FALSE(longer.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(longer, 12, 1, std::string(36, 'D') + " "));
  EXPECT_TRUE(ShowsAt(longer, 13, 20, "(7) Match schedule, days etc.: ? "));
  console::ScriptedConsole longName;
  longName.Type("11\r" + std::string(75, 'L') + "\r");
  EXPECT_FALSE(longName.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(longName, 14, 1, "League name is: " + std::string(64, 'L')));
  EXPECT_TRUE(ShowsAt(longName, 16, 1, "Is this Correct? ? "));

  // Not ready: the setup screen comes again without the old answers.
  console::ScriptedConsole again;
  again.Type("11\rKTB\r\r 8\r4\r3\r16\r5/6/92\rWednesdays\rN");
  EXPECT_FALSE(again.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(again, 6, "Press ENTER to continue "));
  EXPECT_TRUE(blankInside(again, 7, 19));
}

TEST(BirdteamLeagueConfig, LongTextsAreShownUpToTheFrame) {
  console::ScriptedConsole sc;
  const std::string name(70, 'N'), date(70, 'D'), schedule(70, 'S');
  sc.WriteFile("Configur.Dat", "\"" + name + "\",8,4,3,16,\"" + date + "\",\"" + schedule + "\"\r\n");
  sc.Type("12");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 6, 1, "\xba League Name is: " + name.substr(0, 61) + "\xba"));
  EXPECT_TRUE(ShowsAt(sc, 11, 1, "\xba First match date: " + date.substr(0, 59) + "\xba"));
  EXPECT_TRUE(ShowsAt(sc, 12, 1, "\xba Match schedule, day of week, weekly, etc: " + schedule.substr(0, 35) + "\xba"));
  EXPECT_TRUE(ShowsAt(sc, 13, 1, "\xba" + std::string(78, ' ') + "\xba"));
}
