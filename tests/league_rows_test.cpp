// The league's rows on a small league, against figures worked out by hand.
#include <gtest/gtest.h>

#include "league/course_rows.h"
#include "league/flights.h"
#include "league/golfer_rows.h"
#include "league/handicap_order.h"
#include "console/text.h"
#include "tests/support/golfers.h"

namespace league {
namespace {

using Handicaps = std::array<std::optional<int>, 3>;
constexpr std::optional<int> kNone;

// Sunny Hills at home: blue 71.4/125, white 70.1/121, red 72.0/119, par 72.
CourseRatings Home() { return {"Sunny Hills", {"71.4", "70.1", "72.0"}, {"125", "121", "119"}, {"72", "72", "72"}}; }
// Brookside away: white 71.0/130, par 72.
CourseRatings Away() { return {"Brookside", {"73.0", "71.0", "70.5"}, {"130", "130", "118"}, {"72", "72", "73"}}; }

GolferRecord Golfer(const std::string& last, const std::string& tee, float index, int scores) {
  return support::RecordOf({.key = last, .last = last, .first = "F", .tee = tee, .index = index,
                            .scoreCount = scores});
}

TEST(GolferRowsTest, IndexesAndCourseHandicapsUnderBothMethods) {
  // Key order: a white tee, a tee that selects none, two scores.
  const std::vector<GolferRecord> golfers{Golfer("ADAMS", "W", 20.0f, 5), Golfer("BAKER", "x", 20.0f, 5),
                                          Golfer("CLARK", "r", 0.0f, 2)};
  struct Expected {
    std::optional<float> index;
    int counted;
    Handicaps tees;  // blue, white, red at home
    std::optional<int> home, away;
  };
  struct Case {
    const HandicapMethod& method;
    Expected rows[3];
  };
  const Case cases[] = {
      // Index × slope ÷ 113, halves to even: 22.12, 21.42, 21.06; away 23.01.
      {ClassicHandicapMethod(),
       {{20.0f, 1, {22, 21, 21}, 21, 23}, {20.0f, 1, {22, 21, 21}, kNone, kNone}, {0.0f, 0, {0, 0, 0}, 0, 0}}},
      // Plus the rating's difference from par: 22.12 - 0.6 = 21.52, 21.42 - 1.9 = 19.52,
      // 21.06; away 23.01 - 1.0 = 22.01. Two scores give no index yet.
      {WorldHandicapMethod(),
       {{20.0f, 1, {22, 20, 21}, 20, 22}, {20.0f, 1, {22, 20, 21}, kNone, kNone},
        {kNone, 0, {kNone, kNone, kNone}, kNone, kNone}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method.Name());
    const std::vector<GolferRow> rows = GolferRows(golfers, c.method, {Home(), Away()});
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].Golfer.LastName);
      EXPECT_EQ(rows[i].Position, int(i) + 1);
      EXPECT_EQ(rows[i].Index, c.rows[i].index);
      EXPECT_EQ(rows[i].CountedScores, c.rows[i].counted);
      EXPECT_EQ(rows[i].TeeCourseHandicaps, c.rows[i].tees);
      EXPECT_EQ(rows[i].HomeCourseHandicap, c.rows[i].home);
      EXPECT_EQ(rows[i].AwayCourseHandicap, c.rows[i].away);
    }
    EXPECT_EQ(rows[0].HomeTee, Tee::White);
    EXPECT_EQ(rows[0].HomeTeeRatings.Slope, 121.0f);
    EXPECT_FALSE(rows[1].HomeTee.has_value());
    EXPECT_EQ(rows[1].HomeTeeRatings.Rating, 0.0f);
    EXPECT_EQ(rows[2].HomeTee, Tee::Red);
  }
}

TEST(GolferRowsTest, ACourseLeftOutGivesNoFigures) {
  const GolferRow row = GolferRowOf(4, Golfer("ADAMS", "W", 20.0f, 5), ClassicHandicapMethod(), {std::nullopt, Away()});
  EXPECT_EQ(row.Position, 4);
  EXPECT_EQ(row.TeeCourseHandicaps, (Handicaps{kNone, kNone, kNone}));
  EXPECT_EQ(row.HomeCourseHandicap, kNone);
  EXPECT_EQ(row.AwayCourseHandicap, 23);
  // The screens and the record print show a tee without ratings as 0, and "NH" without an index.
  EXPECT_EQ(CourseHandicapText(row, row.HomeCourseHandicap, "##"), " 0");
  GolferRow noIndex = row;
  noIndex.Index.reset();
  EXPECT_EQ(CourseHandicapText(noIndex, 23, "##"), "NH");
}

// In file order. Newman and Nolan have fewer than three scores.
const std::vector<GolferRecord> kFileOrder{Golfer("ADAMS", "W", 12.0f, 5),  Golfer("NEWMAN", "W", 0.0f, 1),
                                           Golfer("BAKER", "W", -1.5f, 4),  Golfer("NOLAN", "W", 0.0f, 0),
                                           Golfer("CLARK", "W", 30.2f, 20), Golfer("DAVIS", "W", 12.0f, 3)};

// The last names and indexes ("NH" for none) of rows, in order.
std::string Names(const std::vector<HandicapRow>& rows) {
  std::string names;
  for (const HandicapRow& row : rows)
    names += " " + console::Trim(row.LastName) + "@" + std::to_string(row.RecordNumber) + ":" +
             IndexText(row.Index, "##.#");
  return names;
}

TEST(HandicapOrderRowsTest, TiesKeepFileOrderAndGolfersWithoutAnIndexComeLast) {
  const std::vector<HandicapRow> classic = HandicapOrder(kFileOrder, ClassicHandicapMethod());
  EXPECT_EQ(Names(classic),
            " BAKER@3:-1.5 NEWMAN@2: 0.0 NOLAN@4: 0.0 ADAMS@1:12.0 DAVIS@6:12.0 CLARK@5:30.2");
  const std::vector<HandicapRow> whs = HandicapOrder(kFileOrder, WorldHandicapMethod());
  EXPECT_EQ(Names(whs), " BAKER@3:-1.5 ADAMS@1:12.0 DAVIS@6:12.0 CLARK@5:30.2 NEWMAN@2:  NH NOLAN@4:  NH");
  for (std::size_t i = 0; i < whs.size(); ++i) EXPECT_EQ(whs[i].Position, int(i) + 1);
  EXPECT_EQ(GolfersWithIndex(whs), 4);
  EXPECT_TRUE(HandicapOrder({}, WorldHandicapMethod()).empty());
}

TEST(FlightsTest, TheLastFlightTakesTheGolfersWithoutAnIndex) {
  const std::vector<HandicapRow> whs = HandicapOrder(kFileOrder, WorldHandicapMethod());
  // Three indexed golfers and one without, in five flights: ends 1, 2, 2, 3, then all.
  const std::vector<HandicapRow> fewer{whs[0], whs[1], whs[3], whs[4]};
  struct {
    const std::vector<HandicapRow>& order;
    int flights;
    std::vector<std::string> golfers;
  } cases[] = {
      // Four with an index in two: two each; the second takes Newman and Nolan.
      {whs, 2, {" BAKER@3:-1.5 ADAMS@1:12.0", " DAVIS@6:12.0 CLARK@5:30.2 NEWMAN@2:  NH NOLAN@4:  NH"}},
      // In three: 4 / 3 + 1 = 2, 8 / 3 + 1 = 3.
      {whs, 3, {" BAKER@3:-1.5 ADAMS@1:12.0", " DAVIS@6:12.0", " CLARK@5:30.2 NEWMAN@2:  NH NOLAN@4:  NH"}},
      {fewer, 5, {" BAKER@3:-1.5", " ADAMS@1:12.0", "", " CLARK@5:30.2", " NEWMAN@2:  NH"}},
      {{}, 2, {"", ""}},
  };
  for (const auto& c : cases) {
    const std::vector<Flight> flights = Flights(c.order, c.flights);
    std::vector<std::string> golfers;
    std::string letters;
    for (const Flight& flight : flights) {
      golfers.push_back(Names(flight.Golfers));
      letters += flight.Letter;
      EXPECT_EQ(flight.Number, int(letters.size()));
    }
    EXPECT_EQ(golfers, c.golfers) << c.flights << " flights of " << c.order.size();
    EXPECT_EQ(letters, std::string("ABCDE").substr(0, std::size_t(c.flights)));
  }
}

TEST(CourseRowsTest, OneRowForEachTee) {
  const std::vector<CourseTeeRow> home = CourseTeeRows(Home());
  ASSERT_EQ(home.size(), 3u);
  EXPECT_EQ(home[0].Tee, Tee::Blue);
  EXPECT_EQ(home[1].Tee, Tee::White);
  EXPECT_EQ(home[1].Rating, "70.1");
  EXPECT_EQ(home[1].Values.Rating, 70.1f);
  EXPECT_EQ(home[2].Values.Slope, 119.0f);
  EXPECT_EQ(home[2].Values.Par, 72);
  EXPECT_EQ(home[0].CourseNumber, "");

  AwayCourseRecord first{"01 ", Away()}, second{"02 ", {"Elm Creek", {"", "68.0", ""}, {"", "", ""}, {"", "70", ""}}};
  const std::vector<CourseTeeRow> away = AwayCourseRows({first, second});
  ASSERT_EQ(away.size(), 6u);
  EXPECT_EQ(away[0].CourseNumber, "01 ");
  EXPECT_EQ(away[4].CourseName, "Elm Creek");
  EXPECT_EQ(away[4].Tee, Tee::White);
  EXPECT_EQ(away[4].Values.Rating, 68.0f);
  EXPECT_EQ(away[4].Values.Slope, 0.0f);  // none typed
  EXPECT_EQ(away[3].Rating, "");
}

}  // namespace
}  // namespace league
