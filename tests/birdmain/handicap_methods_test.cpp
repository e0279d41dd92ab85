// Birdmain under the classic method and under the World Handicap System:
// the same golfer's index and screen, golfers without an index, the net
// double bogey advice, an existing handicap, and a classic league folder
// left exactly as the classic method always left it.
#include <filesystem>
#include <set>

#include "tests/birdmain/birdmain_fixture.h"

namespace birdmain::testing {
namespace {

enum class Method { Classic, Whs };

// White tees: home Sunny Hills 70.1 / 121 / par 72, away Brookside 71.0 / 113 / par 71.
class HandicapMethodsTest : public BirdmainTest {
 protected:
  void UseMethod(Method method) { UseSettings(method == Method::Whs ? "[handicap]\nmethod = whs\n" : ""); }
  // The courses, and the league settings file with this text (none if empty).
  void UseSettings(const std::string& settings) {
    WriteCourses();
    std::filesystem::remove(sc.files().folder() / "Caddora.ini");
    if (!settings.empty()) sc.WriteFile("Caddora.ini", settings);
  }
  void Browse(const std::string& prefix) {
    sc.Type("3");
    Line(prefix);
  }
  std::string Shown() const {
    return At(4, 30, "USGA HCAP NDX: 12.0") + "|" + At(6, 52, "HOME CSE HCAP: 12") + "|" +
           At(7, 52, "AWAY CSE HCAP: 12") + "|" + At(8, 3, "Handicaps are based on  1  lowest scores.");
  }
  std::set<std::string> FolderEntries() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sc.files().folder()))
      names.insert(entry.path().filename().string());
    return names;
  }
};

// Four scores 85 88 90 83 at 70.1 / 121; the lowest, 83, differs by 12.9.
league::GolferRecord Ann(float index) {
  league::GolferRecord ann = Golfer("ANN", "Adams", "Ann");
  PostScores(ann, {85, 88, 90, 83}, 70.1f, 121);
  ann.HandicapIndex = index;
  return ann;
}

TEST_F(HandicapMethodsTest, AFifthScoreAndTheGolferScreenUnderBothMethods) {
  struct Case {
    Method method;
    float before, after;
    std::string shown;
  };
  const Case cases[] = {
      // Classic: no index below five; then 12.9 × 113 / 121 = 12.047, × 0.96 = 11.565;
      // home 11.565 × 121 / 113 = 12.38 → 12, away × 113 / 113 → 12.
      {Method::Classic, 0.0f, 11.565223693847656f,
       "USGA HCAP NDX: 11.6|HOME CSE HCAP: 12|AWAY CSE HCAP: 12|Handicaps are based on  1  lowest scores."},
      // WHS: 113 / 121 × 12.9 = 12.047 → 12.0; four scores take 1.0 off, five
      // do not; home 12.0 × 121 / 113 − 1.9 = 10.95 → 11, away 12.0 + 0 → 12.
      {Method::Whs, 11.0f, 12.0f,
       "USGA HCAP NDX: 12.0|HOME CSE HCAP: 11|AWAY CSE HCAP: 12|Handicaps are based on  1  lowest scores."},
  };
  for (const Case& c : cases) {
    UseMethod(c.method);
    WriteGolfers({Ann(c.before)});
    Browse("ann");
    sc.Type("A");
    Line("").Line("n");  // white tees; no adjustment
    sc.Type("x");        // the notice before the answers
    Line("3112").Line("95").Line("").Line("");
    sc.Type("S").Type("N").Press(keys::Esc);
    RunBirdmain();
    const league::GolferRecord saved = ReadGolfers()[0];
    EXPECT_EQ(saved.ScoreCount, " 5 ");
    EXPECT_EQ(saved.HandicapIndex, c.after);

    Browse("ann");
    EXPECT_FALSE(RunBirdmain());
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(HandicapMethodsTest, AGolferWithoutAnIndexIsShownAsNH) {
  for (Method method : {Method::Classic, Method::Whs}) {
    UseMethod(method);
    league::GolferRecord ned = Golfer("NED", "Newman", "Ned");
    PostScores(ned, {99, 101}, 70.1f, 121);
    WriteGolfers({ned});
    Browse("ned");
    EXPECT_FALSE(RunBirdmain());
    EXPECT_EQ(Shown(), method == Method::Whs
                           ? "USGA HCAP NDX:   NH|HOME CSE HCAP: NH|AWAY CSE HCAP: NH|"
                             "Handicaps are based on  0  lowest scores."
                           : "USGA HCAP NDX:  0.0|HOME CSE HCAP:  0|AWAY CSE HCAP:  0|"
                             "Handicaps are based on  0  lowest scores.");
  }
}

TEST_F(HandicapMethodsTest, TheRawScoreAdviceIsNetDoubleBogey) {
  UseMethod(Method::Whs);
  league::GolferRecord ann = Ann(12.0f);
  PostScores(ann, {85, 88, 90, 83, 95}, 70.1f, 121);
  league::GolferRecord ned = Golfer("NED", "Newman", "Ned");
  PostScores(ned, {99, 101}, 70.1f, 121);
  WriteGolfers({ann, ned});

  // Course handicap 11: a stroke on the holes of stroke index 1 to 11.
  // Par 4 at index 3 counts at most 4 + 2 + 1 = 7: 9 is 2 over. Par 3 at
  // index 15: 3 + 2 = 5, 7 is 2 over. Par 5 at index 8: 8, not over.
  Browse("ann");
  sc.Type("A");
  Line("").Line("y").Line("98");
  Line("4").Line("3").Line("9");
  Line("3").Line("15").Line("7");
  Line("5").Line("8").Line("8");
  Line("");
  sc.Type("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(13, 7, "The current Hcap Index is: 12.0"), "The current Hcap Index is: 12.0");
  EXPECT_EQ(At(13, 45, "Course Hcap: 11"), "Course Hcap: 11");
  EXPECT_EQ(At(18, 7, "Holes entered: 3   Strokes over net double bogey: 4 "),
            "Holes entered: 3   Strokes over net double bogey: 4 ");
  EXPECT_EQ(At(19, 7, "Adjusted Raw Score is:  94 "), "Adjusted Raw Score is:  94 ");

  // Without an index no hole counts more than par + 5, and no stroke index is asked.
  Browse("ned");
  sc.Type("A");
  Line("").Line("y").Line("110");
  Line("4").Line("10");
  Line("");
  sc.Type("x");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(13, 45, "Course Hcap: NH"), "Course Hcap: NH");
  EXPECT_EQ(At(19, 7, "Adjusted Raw Score is:  109 "), "Adjusted Raw Score is:  109 ");
}

// Under either method Enter at the new score takes the advice, never 0.
TEST_F(HandicapMethodsTest, EnterAtTheNewScoreTakesTheNetDoubleBogeyAdvice) {
  UseMethod(Method::Whs);
  league::GolferRecord ann = Ann(12.0f);
  PostScores(ann, {85, 88, 90, 83, 95}, 70.1f, 121);
  WriteGolfers({ann});
  Browse("ann");
  sc.Type("A");
  Line("").Line("y").Line("98");
  Line("4").Line("3").Line("9");  // 2 over net double bogey
  Line("");
  sc.Type("x").Type("x");
  Line("3112").Line("").Line("").Line("");
  sc.Check([&] { EXPECT_FALSE(ScreenHas("%")) << sc.ScreenText(); });
  sc.Type("S").Press(keys::Esc).Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(ReadGolfers()[0].Slot(1), (league::ScoreSlot{3112, 96, 70.1f, 121}));
}

TEST_F(HandicapMethodsTest, AnExistingHandicapIsTakenAsAnIndex) {
  UseMethod(Method::Whs);
  auto personalForm = [&] {
    sc.Type("2");
    for (const char* field : {"hogan", "07-04-92", "Hogan", "Ben", "12 Fairway Dr", "Fort Worth, TX", "555-0199"})
      Line(field);
  };
  personalForm();
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(19, 3, "An existing handicap is taken as a World Handicap System index."),
            "An existing handicap is taken as a World Handicap System index.");

  personalForm();
  Line("y").Line("").Line("12.4");
  sc.Press(keys::Esc);  // anything but N appends
  EXPECT_FALSE(RunBirdmain());
  const league::GolferRecord saved = ReadGolfers()[0];
  EXPECT_FLOAT_EQ(saved.HandicapIndex, 12.4f);
  // Five rounds at the standard slope whose differential is 12.4: the score
  // nearest 70.1 + 12.4 = 82.5, at the rating 83 − 12.4.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(saved.Slot(k), (league::ScoreSlot{0, 83, 70.6f, 113})) << k;
}

TEST_F(HandicapMethodsTest, AnExistingHandicapPastTheScoreFieldIsAskedAgain) {
  // 12.4 on the white tee: classic 12.4 × 100 ÷ 96 + 70.1 = 83.02 at 70.1 / 121;
  // WHS the score nearest 70.1 + 12.4, at 83 − 12.4 and the standard slope.
  const std::pair<Method, league::ScoreSlot> methods[] = {
      {Method::Classic, {0, 83, 70.1f, 121}},
      {Method::Whs, {0, 83, 70.6f, 113}},
  };
  for (const auto& [method, slot] : methods) {
    for (const char* absurd : {"1E9", "-1E9", "40000", "1E300"}) {
      UseMethod(method);
      std::filesystem::remove(sc.files().folder() / league::kGolferFileName);
      sc.Type("2");
      for (const char* field : {"hogan", "07-04-92", "Hogan", "Ben", "12 Fairway Dr", "Fort Worth, TX", "555-0199"})
        Line(field);
      Line("y").Line("").Line(absurd);
      EXPECT_FALSE(RunBirdmain());
      EXPECT_FALSE(ScreenHas("USGA HCAP NDX")) << absurd << "\n" << sc.ScreenText();
      EXPECT_TRUE(RowHas(2, " A D D  E X I S T I N G  H A N D I C A P  ")) << absurd;

      sc.Type("2");
      for (const char* field : {"hogan", "07-04-92", "Hogan", "Ben", "12 Fairway Dr", "Fort Worth, TX", "555-0199"})
        Line(field);
      Line("y").Line("").Line(absurd).Line("12.4");
      sc.Press(keys::Esc);  // anything but N appends
      EXPECT_FALSE(RunBirdmain());
      const std::vector<league::GolferRecord> saved = ReadGolfers();
      ASSERT_EQ(saved.size(), 1u) << absurd;
      for (int k = 1; k <= 5; ++k) EXPECT_EQ(saved[0].Slot(k), slot) << absurd << " slot " << k;
    }
  }
}

TEST_F(HandicapMethodsTest, TheHomeCourseViewNamesAChosenMethod) {
  struct Case {
    std::string settings;
    std::string row12;
  };
  const Case cases[] = {
      {"", std::string(30, ' ')},
      {"[handicap]\nmethod = classic\n", "Handicap method: Classic USGA  "},
      {"[handicap]\nmethod = whs\n", "Handicap method: World Handicap"},
  };
  for (const Case& c : cases) {
    UseSettings(c.settings);
    sc.Type("12");
    EXPECT_FALSE(RunBirdmain());
    EXPECT_EQ(sc.Text(12, 3, int(c.row12.size())), c.row12);
  }
}

TEST_F(HandicapMethodsTest, AClassicFolderIsLeftAsTheClassicMethodLeavesIt) {
  UseMethod(Method::Classic);
  league::GolferRecord ann = Ann(0.0f);
  WriteGolfers({ann, Golfer("NED", "Newman", "Ned")});
  const std::set<std::string> before = FolderEntries();
  const std::string home = sc.ReadFile(league::kHomeCourseFileName);

  // A day: the course viewed, a score added and saved, the golfers browsed.
  sc.Type("12").Type("x").Type("4");
  Browse("ann");
  sc.Type("A");
  Line("").Line("n");
  sc.Type("x");
  Line("3112").Line("95").Line("").Line("");
  sc.Type("S").Type("N").Press(keys::PgDn).Press(keys::PgDn).Press(keys::Esc).Press(keys::Esc);
  EXPECT_EQ(RunBirdmain(), console::Ending::Exit());

  // No settings file, no other new file but the day's first backup.
  std::set<std::string> after = before;
  after.insert("Backups");
  EXPECT_EQ(FolderEntries(), after);
  EXPECT_EQ(sc.ReadFile(league::kHomeCourseFileName), home);
  // Ann's record as the classic method writes it, worked by hand; Ned's untouched.
  league::GolferRecord expected = ann;
  PostScores(expected, {95, 85, 88, 90, 83}, 70.1f, 121);
  expected.Slot(1).ScoreDate = 3112;
  for (int k = 2; k <= 5; ++k) expected.Slot(k).ScoreDate = ann.Slot(k - 1).ScoreDate;
  expected.HandicapIndex = 11.565223693847656f;
  EXPECT_EQ(sc.ReadFile(league::kGolferFileName), expected.Encode() + Golfer("NED", "Newman", "Ned").Encode());
}

}  // namespace
}  // namespace birdmain::testing
