// The demo league: the same bytes every time, every file of it read by the
// programs, and its figures as a secretary would work them out by hand.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "birdaway/birdaway.h"
#include "birdmain/birdmain.h"
#include "birdprnt/birdprnt.h"
#include "birdsort/birdsort.h"
#include "birdteam/birdteam.h"
#include "caddora/demo_league.h"
#include "console/folder_lock.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"
#include "league/league_config.h"
#include "league/record_bytes.h"
#include "league/team_record.h"
#include "tests/caddora/run_caddora.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
namespace keys = console::keys;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = Bytes(entry.path());
  return files;
}

template <typename Record, int Length>
std::vector<Record> ReadRecords(const fs::path& file) {
  std::string bytes = Bytes(file);
  std::vector<Record> records;
  for (std::size_t at = 0; at + Length <= bytes.size(); at += Length)
    records.push_back(Record::Decode(std::string_view(bytes).substr(at, Length)));
  return records;
}

std::vector<league::GolferRecord> Golfers(const fs::path& folder) {
  return ReadRecords<league::GolferRecord, league::kGolferRecordLength>(folder /
                                                                        league::kGolferFileName);
}

class DemoLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_.path();
    fs::create_directories(root_);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  }

  // The demo league made in a scripted console's folder, the shipped
  // schedules beside it as an installed suite has them.
  void MakeDemo(console::ScriptedConsole& sc) {
    caddora::WriteDemoLeague(sc.folder(), league::ClassicHandicapMethod());
    sc.files().AddReadOnlyFolder(SHIPPED_DATA_DIR);
  }

  support::ScratchFolder scratch_{"demo"};
  fs::path root_;
};

TEST_F(DemoLeague, MadeAfreshOnAFailingDiskTheFolderHoldsOneWholeLeague) {
  const fs::path demo = root_ / "demo";
  ASSERT_EQ(RunCaddora({"demo", demo.string()}).status, 0);
  const auto fresh = FolderFiles(demo);
  std::ofstream(demo / "LPT1.PRN") << "printed";
  const auto played = FolderFiles(demo);
  // Each call that changes the disk fails in turn until a run meets none.
  faults::FaultyFileSystem disk;
  int step = 1;
  for (;; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 200);
    disk.Heal();
    disk.FailAtStep(step);
    const CaddoraResult made = RunCaddora({"demo", demo.string()}, "", disk);
    auto now = FolderFiles(demo);
    now.erase(console::kLockFileName);  // the command's own lock
    EXPECT_TRUE(now == played || now == fresh) << "a mixed demo league: " << made.err;
    if (!disk.FaultHappened()) {
      EXPECT_EQ(made.status, 0) << made.err;
      break;
    }
    if (now == played) {
      EXPECT_EQ(made.status, 1);
    }
    std::ofstream(demo / "LPT1.PRN") << "printed";
  }
  auto made = FolderFiles(demo);
  made.erase(console::kLockFileName);
  EXPECT_EQ(made, fresh);
  // Nothing a failed run left beside it outlives the next.
  for (const auto& entry : fs::directory_iterator(root_))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".demo.")) << entry.path();
  std::printf("demo league: each of %d file calls failed in turn\n", step - 1);
}

// Runs a program over the demo league until the keys run out, and gives
// its screen then. A file it could not read would end it with a failure,
// which comes through here as an exception.
struct Visit {
  // Each character typed is one key; Esc and Enter are one character each.
  Visit(const console::ProgramBody& program, std::string_view typed) {
    caddora::WriteDemoLeague(sc.folder(), league::ClassicHandicapMethod());
    sc.files().AddReadOnlyFolder(SHIPPED_DATA_DIR);
    sc.Type(typed);
    EXPECT_THROW(program(sc.console()), console::ScriptEnded) << "the program ended";
  }
  bool Shows(const std::string& text) const {
    return sc.ScreenText().find(text) != std::string::npos;
  }
  console::ScriptedConsole sc;
};

TEST_F(DemoLeague, IsTheSameEveryTimeAndNeverReplacesAnythingElse) {
  const fs::path first = root_ / "first", second = root_ / "second";
  CaddoraResult made = RunCaddora({"demo", first.string()});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "Made the demo league in " + first.string() + "\n");
  EXPECT_EQ(RunCaddora({"demo", second.string()}).status, 0);
  const auto files = FolderFiles(first);
  EXPECT_EQ(FolderFiles(second), files);
  for (const char* name : {"LeagData.Ran", "HoCseDat.Seq", "AwCseDat.Ran", "AwCseDat.Seq",
                           "Configur.dat", "TeamData.Ran", caddora::kDemoNoteName})
    EXPECT_EQ(files.count(name), 1u) << name;

  // Made afresh over a demo league played with, and in the default place.
  std::ofstream(first / "LeagData.Ran", std::ios::app) << std::string(369, 'x');
  std::ofstream(first / "LPT1.PRN") << "printed";
  EXPECT_EQ(RunCaddora({"demo", first.string()}).status, 0);
  EXPECT_EQ(FolderFiles(first), files);
  EXPECT_EQ(RunCaddora({"demo"}).status, 0);
  EXPECT_EQ(FolderFiles(root_ / "data" / "caddora" / "demo"), files);

  // Not while a program has it open.
  std::ofstream(first / "LPT1.PRN") << "printed";
  {
    console::FolderLock birdmain = console::FolderLock::Take(first, "Birdmain");
    ASSERT_EQ(birdmain.state(), console::FolderLock::State::Held);
    CaddoraResult inUse = RunCaddora({"demo", first.string()});
    EXPECT_EQ(inUse.status, 1);
    EXPECT_NE(inUse.err.find("is in use by Birdmain"), std::string::npos) << inUse.err;
    EXPECT_EQ(Bytes(first / "LPT1.PRN"), "printed");
  }
  EXPECT_EQ(RunCaddora({"demo", first.string()}).status, 0);
  EXPECT_EQ(FolderFiles(first), files);

  // A real league, or any folder with other files, is left as it is.
  const fs::path real = root_ / "real";
  fs::create_directories(real);
  std::ofstream(real / "leagdata.ran") << "a season";
  CaddoraResult refused = RunCaddora({"demo", real.string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "caddora: " + real.string() +
                             " holds files that are not a demo league; it is left as it is\n");
  EXPECT_EQ(FolderFiles(real), (std::map<std::string, std::string>{{"leagdata.ran", "a season"}}));
  EXPECT_EQ(RunCaddora({"demo", "--handicap-method", "stableford"}).status, 2);

  // Nothing half-made is left beside the folders.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "first", "real", "second"}));
}

TEST_F(DemoLeague, MadeAgainFromInsideItIsInTheFolderTheShellStandsIn) {
  // The secretary is in the demo folder, makes it afresh, then starts
  // Birdmain there: the current folder must hold the new demo, not be an
  // old folder taken away.
  const fs::path demo = root_ / "demo";
  ASSERT_EQ(RunCaddora({"demo", demo.string()}).status, 0);
  const auto files = FolderFiles(demo);
  std::ofstream(demo / "LPT1.PRN") << "printed";
  const fs::path before = fs::current_path();
  fs::current_path(demo);
  CaddoraResult again = RunCaddora({"demo", "."});
  auto here = FolderFiles(".");
  fs::current_path(before);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "Made the demo league in " + demo.string() + "\n");
  here.erase(console::kLockFileName);
  EXPECT_TRUE(here == files) << here.size() << " files where the shell stands";
}

TEST_F(DemoLeague, HasSomethingForEveryScreen) {
  console::ScriptedConsole sc;
  MakeDemo(sc);
  const auto golfers = Golfers(sc.folder());
  ASSERT_EQ(golfers.size(), 24u);
  int plus = 0, high = 0, noIndexYet = 0;
  std::set<std::string> tees, keys, players;
  for (const auto& g : golfers) {
    const int scores = g.ScoreCountValue();
    EXPECT_GE(scores, 3) << g.KeyName;
    EXPECT_LE(scores, 20) << g.KeyName;
    for (int k = 1; k <= scores; ++k) EXPECT_GT(g.Slot(k).Score, 0) << g.KeyName;
    plus += g.HandicapIndex < 0;
    high += g.HandicapIndex > 28;
    noIndexYet += scores < league::kFewestScores;
    tees.insert(g.TeeType);
    keys.insert(g.KeyName);
    players.insert(league::TrimRight(g.FirstName) + " " + league::TrimRight(g.LastName));
  }
  EXPECT_GE(plus, 2);
  EXPECT_GE(high, 2);
  EXPECT_GE(noIndexYet, 2);
  EXPECT_EQ(tees, (std::set<std::string>{"B", "R", "W"}));
  EXPECT_EQ(keys.size(), 24u);

  const auto away = ReadRecords<league::AwayCourseRecord, league::kAwayCourseRecordLength>(
      sc.folder() / "AwCseDat.Ran");
  EXPECT_EQ(away.size(), 6u);
  EXPECT_EQ(league::ReadCurrentAwayCourse(sc.files()).CourseNumber, "03 ");
  const league::LeagueConfig config = league::ReadLeagueConfig(sc.files());
  EXPECT_EQ(config.NumberOfTeams, 6);
  EXPECT_EQ(config.PlayersPerTeam, 4);

  // Every player is one of the golfers, on one team only; every team met
  // the opponents the shipped schedule gives it.
  std::ifstream schedule(fs::path(SHIPPED_DATA_DIR) / "Sch06.seq");
  std::vector<std::string> matches(4);
  for (std::string& line : matches) std::getline(schedule, line);
  std::set<std::string> placed;
  const auto teams =
      ReadRecords<league::TeamRecord, league::kTeamRecordLength>(sc.folder() / "TeamData.Ran");
  ASSERT_EQ(teams.size(), 6u);
  for (const auto& team : teams) {
    const std::string number = league::TrimRight(team.TeamNumber);
    for (int p = 0; p < 4; ++p) {
      const std::string player = league::TrimRight(team.Players[std::size_t(p)]);
      EXPECT_EQ(players.count(player), 1u) << player;
      EXPECT_TRUE(placed.insert(player).second) << player;
    }
    auto met = [&](int match, const std::string& opponent) {
      const std::string& line = matches[std::size_t(match - 1)];
      std::string pair = std::min(number, league::TrimRight(opponent)) + "-" +
                         std::max(number, league::TrimRight(opponent));
      EXPECT_NE(line.find(pair), std::string::npos) << "match " << match << ": " << pair;
    };
    met(2, team.PreviousOpponent);
    met(3, team.ThisOpponent);
    met(4, team.NextOpponent);
  }
}

TEST_F(DemoLeague, EveryFileIsReadByTheSuite) {
  EXPECT_TRUE((Visit(birdmain::Run, "12").Shows("| 72.4 70.1 71.8| 131 124 127 | 72 72 72|")));
  EXPECT_TRUE((Visit(birdmain::Run, "3WALSH\r").Shows("AWAY COURSE: FOXHOLLOW CC")));
  EXPECT_TRUE(
      (Visit(birdaway::Run, "2").Shows("    06    | STONE BRIDGE         | 69.5 67.9 70.4|")));
  EXPECT_TRUE((Visit(birdprnt::Run, "2OKAFOR\r").Shows("HOME COURSE: WILLOW CREEK GOLF CLUB")));
  EXPECT_TRUE(
      (Visit(birdteam::Run, "12").Shows("League Name is: Willow Creek Thursday Night League")));
  EXPECT_TRUE((Visit(birdteam::Run, "13").Shows("Match 16:")));
  EXPECT_TRUE((Visit(birdteam::Run, "306\r").Shows("Team Name: Grip It and Rip It")));
}

// John Smith's index and course handicaps as the secretary works them out:
// the ten lowest of his twenty differentials at the standard slope, their
// mean times 0.96; the index times the slope of his white tees over 113.
TEST_F(DemoLeague, FiguresAsWorkedOutByHand) {
  Visit browse(birdmain::Run, "3SMITH\r");
  const auto golfers = Golfers(browse.sc.folder());
  const league::GolferRecord& smith = golfers[0];
  ASSERT_EQ(league::TrimRight(smith.KeyName), "SMITH");
  ASSERT_EQ(smith.ScoreCountValue(), 20);
  std::vector<double> differentials;
  for (int k = 1; k <= 20; ++k)
    differentials.push_back((smith.Slot(k).Score - smith.Slot(k).Rating) * 113.0 /
                            smith.Slot(k).Slope);
  std::sort(differentials.begin(), differentials.end());
  double sum = 0;
  for (int k = 0; k < 10; ++k) sum += differentials[std::size_t(k)];
  const double index = sum / 10 * 0.96;
  EXPECT_NEAR(smith.HandicapIndex, index, 1e-4);

  const double home = index * 124 / 113, away = index * 129 / 113;  // white tees
  char shown[64];
  std::snprintf(shown, sizeof shown, "USGA HCAP NDX: %4.1f", index);
  EXPECT_TRUE(browse.Shows(shown)) << shown;
  std::snprintf(shown, sizeof shown, "HOME CSE HCAP: %2d", int(std::nearbyint(home)));
  EXPECT_TRUE(browse.Shows(shown)) << shown;
  std::snprintf(shown, sizeof shown, "AWAY CSE HCAP: %2d", int(std::nearbyint(away)));
  EXPECT_TRUE(browse.Shows(shown)) << shown;

  // Birdsort lists the plus handicap first.
  const auto lowest = std::min_element(
      golfers.begin(), golfers.end(),
      [](const auto& a, const auto& b) { return a.HandicapIndex < b.HandicapIndex; });
  Visit order(birdsort::Run, "3");
  EXPECT_LT(lowest->HandicapIndex, 0);
  EXPECT_TRUE(order.Shows("(2) Last Name: " + league::TrimRight(lowest->LastName)));
}

// Three matches posted: the totals, and the standings printed in their order.
TEST_F(DemoLeague, StandingsAfterThreeMatches) {
  Visit standings(birdteam::Run, "5S\x1b\r");
  const auto teams = ReadRecords<league::TeamRecord, league::kTeamRecordLength>(
      standings.sc.folder() / "TeamData.Ran");
  const std::vector<std::pair<std::string, int>> expected{{"01", 8}, {"02", 6}, {"03", 5},
                                                          {"04", 4}, {"05", 3}, {"06", 1}};
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const league::TeamRecord& team = teams[t];
    EXPECT_EQ(league::TrimRight(team.TeamNumber), expected[t].first);
    EXPECT_EQ(std::stoi(team.NewPointTotal), expected[t].second);
    EXPECT_EQ(std::stoi(team.PreviousPoints) + std::stoi(team.PointsWon), expected[t].second);
    EXPECT_EQ(league::TrimRight(team.ThisMatchNumber), "3");
  }
  std::istringstream printed(standings.sc.PrinterBytes());
  std::vector<std::string> order;
  for (std::string line; std::getline(printed, line);)
    if (line.starts_with("| ")) order.push_back(line.substr(2, 2));
  EXPECT_EQ(order, (std::vector<std::string>{"01", "02", "03", "04", "05", "06"}));
}

TEST_F(DemoLeague, FollowsTheLeaguesHandicapMethod) {
  const fs::path folder = root_ / "whs";
  ASSERT_EQ(RunCaddora({"demo", "--handicap-method", "whs", folder.string()}).status, 0);
  auto worldIndexes = [&] {
    EXPECT_EQ(league::LeagueHandicapMethod(folder).Name(), "whs");
    for (const auto& golfer : Golfers(folder))
      EXPECT_EQ(golfer.HandicapIndex,
                league::WorldHandicapMethod().ComputeIndex(golfer).HandicapIndex)
          << golfer.KeyName;
  };
  worldIndexes();
  // Made again, it keeps its league's method; asked, it takes another.
  ASSERT_EQ(RunCaddora({"demo", folder.string()}).status, 0);
  worldIndexes();
  ASSERT_EQ(RunCaddora({"demo", "--handicap-method", "classic", folder.string()}).status, 0);
  ASSERT_EQ(RunCaddora({"demo", (root_ / "classic").string()}).status, 0);
  EXPECT_EQ(FolderFiles(folder), FolderFiles(root_ / "classic"));
}

}  // namespace
