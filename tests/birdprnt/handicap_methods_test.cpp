// The same golfers on Birdprnt's browse screen, cards and score list under
// the classic method and under the World Handicap System. The figures are
// worked by hand below each case.
#include <gtest/gtest.h>

#include "birdprnt/birdprnt.h"
#include "console/keys.h"
#include "league_folder.h"

namespace keys = console::keys;
using namespace birdprnt_test;

namespace {

// Chooses both the index that WriteFolder stores for Ann and whether the folder gets an ini file;
// without that file the program works by the classic method.
enum class Method { Classic, Whs };

// White tees: home 70.8 / 125 / par 72, away 72.5 / 131 / par 71.
//
// Ann: five scores 85 88 90 83 95 at 70.8 / 125; the lowest is 83.
//   classic: (83 − 70.8) × 113 / 125 = 11.0288, × 0.96 = 10.5876: shown 10.6;
//            home 10.5876 × 125 / 113 = 11.71 → 12, away × 131 / 113 = 12.27 → 12.
//   WHS:     113 / 125 × 12.2 = 11.03 → 11.0, the lowest of five: 11.0;
//            home 11.0 × 125 / 113 − 1.2 = 10.97 → 11, away 11.0 × 131 / 113 + 1.5 = 14.25 → 14.
// Ned: two scores, which give no index under either method: 0 under the
//   classic one, "NH" under the World Handicap System.
void WriteFolder(console::ScriptedConsole& sc, Method method) {
  // Each group of three runs blue, white, red. All golfers here play from the white tees, so the
  // middle entries are the ones that count: 70.8, 125 and 72 at home.
  league::WriteHomeCourse(sc.files(), {"Sunny Hills", {"72.1", "70.8", "68.2"}, {"130", "125", "120"},
                                       {"72", "72", "73"}});
  league::WriteCurrentAwayCourse(
      sc.files(), {"01", {"Lake View", {"73.4", "72.5", "69.8"}, {"140", "131", "100"}, {"71", "71", "72"}}});
  // The index of 0 is replaced for Ann below. Ned keeps it under both methods, so his "NH" has to
  // come from the program and not from the file.
  league::GolferRecord ann = RecordOf({"ADAMS", "Adams", "Ann", "W", 0, {85, 88, 90, 83, 95}});
  league::GolferRecord ned = RecordOf({"NEWMAN", "Newman", "Ned", "W", 0, {99, 101}});
  // Gives the posted slots the rating and slope used in the worked figures and leaves empty slots
  // at 0. A slot counts as posted when its score is not 0; date and score are carried over
  // unchanged.
  for (auto* golfer : {&ann, &ned})
    for (auto& slot : golfer->Slots) slot = {slot.ScoreDate, slot.Score, slot.Score ? 70.8f : 0, slot.Score ? 125.0f : 0};
  // The classic index is stored unrounded and is rounded to 10.6 only when shown; the other one is
  // already rounded to a tenth.
  ann.HandicapIndex = method == Method::Classic ? 10.58765f : 11.0f;
  sc.WriteFile(league::kGolferFileName, ann.Encode() + ned.Encode());
  if (method == Method::Whs) sc.WriteFile("Caddora.ini", "[handicap]\nmethod = whs\n");
}

// The texts as they stand on the screen, padding included: four places for the index and two for
// each handicap, so that "  NH" and "NH" fill the same fields as the figures.
struct Shown {
  std::string index, home, away, counted;
};

TEST(BirdprntHandicapMethods, TheBrowseScreenUnderBothMethods) {
  struct Case {
    Method method;
    std::string key;
    Shown shown;
  };
  const Case cases[] = {
      {Method::Classic, "adams", {"10.6", "12", "12", "1"}},
      {Method::Whs, "adams", {"11.0", "11", "14", "1"}},
      {Method::Classic, "newman", {" 0.0", " 0", " 0", "0"}},
      {Method::Whs, "newman", {"  NH", "NH", "NH", "0"}},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteFolder(sc, c.method);
    sc.Type("2" + c.key + "\r");
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
    EXPECT_EQ(sc.Text(4, 30, 19), "USGA HCAP NDX: " + c.shown.index) << c.key;
    EXPECT_EQ(sc.Text(6, 52, 17), "HOME CSE HCAP: " + c.shown.home) << c.key;
    EXPECT_EQ(sc.Text(7, 52, 17), "AWAY CSE HCAP: " + c.shown.away) << c.key;
    EXPECT_EQ(sc.Text(8, 3, 41), "Handicaps are based on  " + c.shown.counted + "  lowest scores.") << c.key;
  }
}

// Runs three printouts per method, each on a console of its own, so that the printer bytes of one
// can't satisfy the checks of another.
TEST(BirdprntHandicapMethods, CardsAndTheScoreListUnderBothMethods) {
  struct Case {
    Method method;
    std::vector<std::string> cardLines, awayLines, listLines;
  };
  const Case cases[] = {
      {Method::Classic,
       {" HOME HANDICAP: --> 12 ", " USGA INDEX:    --> 10.6", " HOME HANDICAP: --> 0 ",
        " USGA INDEX:    -->  0.0"},
       {" AWAY CSE HCAP: --> 12.0", " AWAY CSE HCAP: -->  0.0"},
       {Line({{1, "Adams"}, {18, "Ann"}, {29, "WHITE"}, {47, " 5 "}, {58, " 12 "}, {70, "10.6"}}),
        Line({{1, "Newman"}, {18, "Ned"}, {29, "WHITE"}, {47, " 2 "}, {58, " 0 "}, {70, " 0.0"}})}},
      {Method::Whs,
       {" HOME HANDICAP: --> 11 ", " USGA INDEX:    --> 11.0", " HOME HANDICAP: --> NH",
        " USGA INDEX:    -->   NH"},
       {" AWAY CSE HCAP: --> 14.0", " AWAY CSE HCAP: -->   NH"},
       {Line({{1, "Adams"}, {18, "Ann"}, {29, "WHITE"}, {47, " 5 "}, {58, " 11 "}, {70, "11.0"}}),
        Line({{1, "Newman"}, {18, "Ned"}, {29, "WHITE"}, {47, " 2 "}, {58, " NH"}, {70, "  NH"}})}},
  };
  for (const Case& c : cases) {
    const char* method = c.method == Method::Classic ? "classic" : "whs";
    // Small home cards for everyone: name, date, handicap, index, two blank lines.
    console::ScriptedConsole home;
    WriteFolder(home, c.method);
    home.Type("12s").Press(keys::Enter).Type(" ").Type(" ");
    home.Run(birdprnt::Run);
    std::vector<std::string> lines = Lines(home.PrinterBytes());
    ASSERT_EQ(lines.size(), 12u) << method;
    // Each card takes six lines, so Ann's handicap and index are at 2 and 3 and Ned's at 8 and 9.
    // A figure is followed by a blank, "NH" is not.
    EXPECT_EQ(std::vector<std::string>({lines[2], lines[3], lines[8], lines[9]}), c.cardLines) << method;

    console::ScriptedConsole away;
    WriteFolder(away, c.method);
    away.Type("13 s").Press(keys::Enter).Type(" ").Type(" ");
    away.Run(birdprnt::Run);
    lines = Lines(away.PrinterBytes());
    ASSERT_EQ(lines.size(), 12u) << method;
    // The small away card begins with a blank line and has the course name before the handicap,
    // which puts the handicap at 4 and, six lines on, at 10.
    EXPECT_EQ(std::vector<std::string>({lines[4], lines[10]}), c.awayLines) << method;

    console::ScriptedConsole list;
    WriteFolder(list, c.method);
    list.Type("11").Type("tuesday league\r6/2/92\r").Type(" ").Press(keys::Esc);
    list.Run(birdprnt::Run);
    const std::string printed = list.PrinterBytes();
    // The list has other lines besides the golfers', so each expected line is searched for. Line
    // adds the line end, so a match also proves that nothing follows the index.
    for (const std::string& line : c.listLines)
      EXPECT_NE(printed.find(line), std::string::npos) << method << ": " << line << "\n" << printed;
  }
}

// The keys open the golfer, ask for the record print with P and choose the partial one with p,
// which gives the seven lines of the head.
TEST(BirdprntHandicapMethods, TheRecordPrintUnderBothMethods) {
  struct Case {
    Method method;
    std::string key, index, home;
  };
  const Case cases[] = {
      {Method::Classic, "adams", "10.6", "12"},
      {Method::Whs, "adams", "11.0", "11"},
      {Method::Classic, "newman", " 0.0", " 0"},
      {Method::Whs, "newman", "  NH", "NH"},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteFolder(sc, c.method);
    sc.Type("2" + c.key + "\rPp\r");
    EXPECT_FALSE(sc.Run(birdprnt::Run).has_value());
    std::vector<std::string> lines = Lines(sc.PrinterBytes());
    ASSERT_EQ(lines.size(), 7u) << c.key;
    // Offset 23 is column 24. The label with its blank takes 15 places and the index starts in
    // column 40, so one more blank stands between them, unlike on the screen.
    EXPECT_EQ(lines[1].substr(23, 20), "USGA HCAP NDX:  " + c.index) << c.key;
    EXPECT_EQ(lines[3].substr(51), "HOME CSE HCAP: " + c.home) << c.key;
  }
}

// Parr holds a plus index, -2.3 in the file. WHS, white tees:
//   home -2.3 × 125 / 113 − 1.2 = −3.74 → −4, away −2.3 × 131 / 113 + 1.5 = −1.17 → −1;
//   shown as golfers write them, "+2.3", "+4" and "+1". The classic method
//   keeps the minus: home −2.3 × 125 / 113 = −2.54 → −3, away × 131 / 113 = −2.67 → −3.
TEST(BirdprntHandicapMethods, APlusIndexOnTheScreenAndThePrintouts) {
  struct Case {
    Method method;
    std::string index, home, away, listLine;
  };
  const Case cases[] = {
      {Method::Classic, "-2.3", "-3", "-3", Line({{47, " 5 "}, {58, "-3 "}, {70, "-2.3"}})},
      {Method::Whs, "+2.3", "+4", "+1", Line({{47, " 5 "}, {58, "+4 "}, {70, "+2.3"}})},
  };
  for (const Case& c : cases) {
    const char* method = c.method == Method::Classic ? "classic" : "whs";
    auto writeParr = [&](console::ScriptedConsole& sc) {
      // WriteFolder comes first for the courses and the ini file. The golfer file is then written
      // again with Parr alone, so he is the one golfer in the list.
      WriteFolder(sc, c.method);
      league::GolferRecord parr = RecordOf({"PARR", "Parr", "Pat", "W", 0, {68, 68, 69, 70, 71}});
      for (auto& slot : parr.Slots) slot = {slot.ScoreDate, slot.Score, slot.Score ? 70.8f : 0, slot.Score ? 125.0f : 0};
      // Set by hand and not worked out from the scores: the lowest, 68, would give (68 − 70.8) ×
      // 113 / 125 = −2.53. Seeing 2.3 in the output shows that the stored index is used.
      parr.HandicapIndex = -2.3f;
      sc.WriteFile(league::kGolferFileName, parr.Encode());
    };
    console::ScriptedConsole screen;
    writeParr(screen);
    screen.Type("2parr\rPp\r");
    EXPECT_FALSE(screen.Run(birdprnt::Run).has_value());
    EXPECT_EQ(screen.Text(4, 30, 19), "USGA HCAP NDX: " + c.index) << method;
    EXPECT_EQ(screen.Text(6, 52, 17), "HOME CSE HCAP: " + c.home) << method;
    EXPECT_EQ(screen.Text(7, 52, 17), "AWAY CSE HCAP: " + c.away) << method;
    std::vector<std::string> lines = Lines(screen.PrinterBytes());
    ASSERT_EQ(lines.size(), 7u) << method;
    EXPECT_EQ(lines[1].substr(23, 20), "USGA HCAP NDX:  " + c.index) << method;
    EXPECT_EQ(lines[3].substr(51), "HOME CSE HCAP: " + c.home) << method;

    console::ScriptedConsole list;
    writeParr(list);
    list.Type("11").Type("tuesday league\r6/2/92\r").Type(" ").Press(keys::Esc);
    list.Run(birdprnt::Run);
    // The expected line leaves the name and tee columns blank, so its first 46 characters are
    // dropped and the search covers column 47 to the line end.
    EXPECT_NE(list.PrinterBytes().find(c.listLine.substr(46)), std::string::npos) << method << "\n" << list.PrinterBytes();
  }
}

}  // namespace
