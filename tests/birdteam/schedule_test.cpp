/*
 * Checks the shipped match schedules as data and then as the program shows them. Shipped reads one
 * file as raw bytes, Lines splits it and insists on its line endings, and Pairs turns a line into
 * team numbers, from which the first test counts who meets whom. The screen tests write
 * Configur.Dat before the run, because its second field is the team count that picks the schedule,
 * and then compare rows of the scripted console with the file's lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "birdteam/birdteam.h"
#include "league/match_schedule.h"
#include "console/keys.h"
#include "team_folder.h"

using namespace birdteam_test;

namespace {

std::string Shipped(int teams) {
  // The program's name carries a drive, so substr(2) turns "B:Sch04.seq" into "Sch04.seq". The
  // optional is dereferenced unchecked: teams must be a size that has a schedule.
  std::ifstream in(std::filesystem::path(SHIPPED_DATA_DIR) /
                       league::ScheduleFileName(teams)->substr(2),
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  // at stands just past the last CR LF, so a last line without its ending fails here instead of
  // silently dropping out of the result.
  EXPECT_EQ(at, text.size()) << "every line ends with CR LF";
  return lines;
}

// The TeamNumber pairs after the match's colon: "01-04, 02-03".
std::vector<std::pair<int, int>> Pairs(const std::string& line) {
  std::vector<std::pair<int, int>> pairs;
  // Without a colon, find gives npos and npos + 1 wraps to 0, so the whole line is read as pairs.
  std::istringstream in(line.substr(line.find(':') + 1));
  std::string pair;
  while (in >> pair) {
    if (pair.back() == ',') pair.pop_back();
    EXPECT_EQ(pair.size(), 5u) << line;
    pairs.emplace_back(std::stoi(pair.substr(0, 2)), std::stoi(pair.substr(3, 2)));
  }
  return pairs;
}

}  // namespace

TEST(BirdteamSchedules, EveryShippedScheduleIsAnEvenRoundRobin) {
  for (int teams = 4; teams <= 16; teams += 2) {
    std::vector<std::string> lines = Lines(Shipped(teams));
    ASSERT_EQ(lines.size(), 16u) << teams;
    std::map<std::pair<int, int>, int> meetings;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 77u) << line;
      std::set<int> playing;
      for (auto [a, b] : Pairs(line)) {
        EXPECT_NE(a, b) << line;
        for (int team : {a, b}) {
          EXPECT_TRUE(team >= 1 && team <= teams) << line;
          EXPECT_TRUE(playing.insert(team).second) << "a team twice in: " << line;
        }
        // The smaller number goes first, so 01-04 and 04-01 count as one pairing.
        ++meetings[{std::min(a, b), std::max(a, b)}];
      }
      EXPECT_EQ(int(playing.size()), teams) << line;
    }
    // Each team meets every other team as often as sixteen matches allow.
    int fewest = 16 / (teams - 1);
    // For 4 teams 16 / 3 gives 5, so a pair meets 5 or 6 times; for 16 teams 16 / 15 gives 1, so
    // once or twice.
    for (int a = 1; a <= teams; ++a)
      for (int b = a + 1; b <= teams; ++b) {
        int times = meetings[{a, b}];
        EXPECT_TRUE(times == fewest || times == fewest + 1) << teams << ": " << a << "-" << b << " " << times;
      }
  }
}

TEST(BirdteamSchedules, TheScheduleOfTheConfiguredSize) {
  EXPECT_EQ(league::ScheduleFileName(4), "B:Sch04.seq");
  EXPECT_EQ(league::ScheduleFileName(16), "B:Sch16.seq");
  for (int teams : {0, 2, 9, 18}) EXPECT_FALSE(league::ScheduleFileName(teams)) << teams;

  // The league folder has none: the one shipped with the suite is shown.
  console::ScriptedConsole sc;
  sc.files().AddReadOnlyFolder(SHIPPED_DATA_DIR);
  sc.WriteFile("Configur.Dat", "\"KTB\",12,4,3,16\r\n");
  sc.Type("13");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsCentered(sc, 2, "S C H E D U L E  F O R  1 6  M A T C H E S"));
  std::vector<std::string> lines = Lines(Shipped(12));
  // Match 1 stands on row 4 and match 16 on row 19.
  for (int match = 1; match <= 16; ++match)
    EXPECT_TRUE(ShowsAt(sc, match + 3, 3, lines[std::size_t(match - 1)]));
  EXPECT_TRUE(ShowsAt(sc, 21, 3, "Press any key to continue."));

  // Its own file comes first, shown as it stands, commas and all.
  std::string own;
  // Seventeen lines, one more than the matches shown, under a name in capitals that must still be
  // found as Sch12.seq.
  for (int match = 1; match <= 17; ++match) own += "Week " + std::to_string(match) + ", 1 v 2,  3 v 4\r\n";
  sc.WriteFile("SCH12.SEQ", own);
  sc.Type("13");
  EXPECT_FALSE(sc.Run(birdteam::Run));
  EXPECT_TRUE(ShowsAt(sc, 4, 3, "Week 1, 1 v 2,  3 v 4 "));
  EXPECT_TRUE(ShowsAt(sc, 19, 3, "Week 16, 1 v 2,  3 v 4 "));
}

TEST(BirdteamSchedules, OtherSizesShowOnlyTheTitleAndAShortFileEndsTheProgram) {
  console::ScriptedConsole sc;
  sc.WriteFile("Configur.Dat", "\"KTB\",9,4,3,16\r\n");
  sc.Type("13").Press(console::keys::Esc);
  EXPECT_EQ(sc.Run(birdteam::Run), console::Ending::Exit());  // straight back to the menu

  console::ScriptedConsole shortFile;
  shortFile.WriteFile("Configur.Dat", "\"KTB\",4,4,3,16\r\n");
  shortFile.WriteFile("Sch04.seq", "01-02, 03-04\r\n");
  shortFile.Type("13");
  EXPECT_FALSE(shortFile.Run(birdteam::Run));
  EXPECT_TRUE(Shows(shortFile, "Input past end of file"));
  EXPECT_TRUE(ShowsAt(shortFile, 4, 3, "01-02, 03-04"));  // the lines read before stay shown
}
