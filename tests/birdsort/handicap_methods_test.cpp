// Golfers without an index yet ("NH" under the World Handicap System) in
// the handicap order, the browse, the list of all handicaps and the flights.
#include <gtest/gtest.h>

#include "birdsort/birdsort.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "console/text.h"
#include "league/record_bytes.h"
#include "tests/support/golfers.h"

using console::Ending;
namespace keys = console::keys;

namespace {

struct Golfer {
  std::string last;
  float index;
  int scores;
};

// In file order. Newman and Nolan have fewer than three scores.
const std::vector<Golfer> kGolfers{{"ADAMS", 12.0f, 5}, {"NEWMAN", 0.0f, 1}, {"BAKER", -1.5f, 4},
                                   {"NOLAN", 0.0f, 0},  {"CLARK", 30.2f, 20}, {"DAVIS", 12.0f, 3}};

void WriteLeague(console::ScriptedConsole& sc, bool whs) {
  std::string bytes;
  for (const Golfer& g : kGolfers)
    bytes += support::RecordOf({.key = g.last, .last = g.last, .first = "F", .index = g.index, .scoreCount = g.scores})
                 .Encode();
  sc.WriteFile(league::kGolferFileName, bytes);
  if (whs) sc.WriteFile("Caddora.ini", "[handicap]\nmethod = whs\n");
}

// The handicap and last name of each golfer line of a flight list, and
// each group heading's letter, in printed order.
std::string Flights(const std::string& printed) {
  std::string seen;
  std::size_t start = 0;
  for (std::size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = printed.substr(start, end - start);
    if (line.find("* * * Group - ") != std::string::npos) seen += std::string("|") + line[35] + ":";
    else if (line.size() > 22 && line[22] != ' ' && line.find("LAST NAME") == std::string::npos &&
             line[0] != '=' && line[0] != '-')
      seen += " " + console::Trim(line.substr(2, 6)) + " " + console::Trim(line.substr(22, 15));
  }
  return seen;
}

TEST(BirdsortHandicapMethods, GolfersWithoutAnIndexComeAfterEveryGolferWithOne) {
  struct Case {
    bool whs;
    std::string browsed;
  };
  const Case cases[] = {
      // Equal indexes keep file order; the classic method sorts 0 as 0.
      {false, "-1.50 BAKER|0.00 NEWMAN|0.00 NOLAN|12.00 ADAMS|12.00 DAVIS|30.20 CLARK|"},
      // A plus index is shown as golfers write it under WHS only.
      {true, "+1.50 BAKER|12.00 ADAMS|12.00 DAVIS|30.20 CLARK|NH NEWMAN|NH NOLAN|"},
  };
  for (const Case& c : cases) {
    std::string browsed;
    for (int position = 1; position <= 6; ++position) {
      console::ScriptedConsole sc;
      WriteLeague(sc, c.whs);
      sc.Type("3");
      for (int i = 1; i < position; ++i) sc.Press(keys::PgDn);
      sc.Run(birdsort::Run);
      browsed += console::Trim(sc.Text(7, 21, 6)) + " " + console::Trim(sc.Text(9, 22, 15)) + "|";
    }
    EXPECT_EQ(browsed, c.browsed);
  }
}

TEST(BirdsortHandicapMethods, TheLastFlightTakesTheGolfersWithoutAnIndex) {
  struct Case {
    std::string flights;
    std::string printed;
  };
  // Four golfers have an index. Three flights of four: A ends at 4 \ 3 + 1 = 2,
  // B at 8 \ 3 + 1 = 3; two flights of four: two each. The last flight then
  // takes Newman and Nolan as well. Baker's plus index prints as "+1.50".
  const Case cases[] = {
      {"3\r", "|A: +1.50 BAKER 12.00 ADAMS|B: 12.00 DAVIS|C: 30.20 CLARK NH NEWMAN NH NOLAN"},
      {"2\r", "|A: +1.50 BAKER 12.00 ADAMS|B: 12.00 DAVIS 30.20 CLARK NH NEWMAN NH NOLAN"},
  };
  for (const Case& c : cases) {
    console::ScriptedConsole sc;
    WriteLeague(sc, true);
    sc.Type("m" + c.flights + "pine\r05-01-92\r");
    if (c.flights == "3\r") sc.Type("x");
    sc.Press(keys::Enter).Press(keys::Esc).Press(keys::Esc);
    EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit());
    EXPECT_EQ(Flights(sc.PrinterBytes()), c.printed) << c.flights;
  }
}

TEST(BirdsortHandicapMethods, TheListOfAllHandicapsEndsWithTheGolfersWithoutAnIndex) {
  console::ScriptedConsole sc;
  WriteLeague(sc, true);
  sc.Type("ppine\r05-01-92\rx").Press(keys::Enter).Press(keys::Esc);
  EXPECT_EQ(sc.Run(birdsort::Run), Ending::Exit());
  const std::string printed = sc.PrinterBytes();
  // The third line of golfers: Newman and Nolan, "NH" in the picture's six places.
  const std::string third = " " + std::string("    NH") + "   " + league::Fit("NEWMAN", 15) + "  " +
                            league::Fit("F", 10) + "    " + "    NH" + "   " + league::Fit("NOLAN", 15) +
                            "  " + league::Fit("F", 10) + "\r\n";
  EXPECT_NE(printed.find("CLARK            F         \r\n" + third), std::string::npos) << printed;
  EXPECT_LT(printed.find("CLARK"), printed.find("NEWMAN"));
}

}  // namespace
