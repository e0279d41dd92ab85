#pragma once
// What Birdmain's screen tests share: a scripted console over a league folder
// with the course files and golfers a test needs, and ways to run the whole
// program or one screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "birdmain/birdmain.h"
#include "console/keys.h"
#include "console/scripted.h"
#include "kit/index_report.h"
#include "league/course_ratings.h"
#include "league/golfer_record.h"
#include "tests/support/golfers.h"
#include "tests/support/record_files.h"
#include "tests/support/screen_checks.h"

namespace birdmain::testing {

namespace keys = console::keys;

// Sunny Hills: 70.1/121 white, 71.4/125 blue, 72.0/119 red.
inline league::CourseRatings SunnyHills() {
  return {"Sunny Hills", {"71.4", "70.1", "72.0"}, {"125", "121", "119"}, {"72", "72", "72"}};
}

inline league::CurrentAwayCourse Brookside() {
  return {"01", {"Brookside", {"73.0", "71.0", "70.5"}, {"130", "113", "118"}, {"72", "71", "73"}}};
}

// A golfer as the personnel form leaves one: every field filled, no scores.
inline league::GolferRecord Golfer(const std::string& key, const std::string& last,
                                   const std::string& first, const std::string& tee = "W") {
  return support::RecordOf({.key = key,
                            .last = last,
                            .first = first,
                            .tee = tee,
                            .entryDate = "07-04-92",
                            .street = "1 " + last + " Lane",
                            .cityStateZip = "Springfield, IL 62701",
                            .phone = "555-0100"});
}

// Scores at one course rating and slope, newest first; sets the count.
inline void PostScores(league::GolferRecord& g, const std::vector<int>& scores, float rating,
                       float slope) {
  support::PostScores(g, scores, {.firstDate = 3032, .rating = rating, .slope = slope});
}

inline league::GolferRecord Decoded(const league::GolferRecord& g) {
  return league::GolferRecord::Decode(g.Encode());
}

class BirdmainTest : public ::testing::Test {
 protected:
  console::ScriptedConsole sc;

  void WriteCourses() {
    league::WriteHomeCourse(sc.files(), SunnyHills());
    league::WriteCurrentAwayCourse(sc.files(), Brookside());
  }
  void WriteGolfers(const std::vector<league::GolferRecord>& golfers) {
    support::WriteRecords(sc, league::kGolferFileName, golfers);
  }
  std::vector<league::GolferRecord> ReadGolfers() const {
    return support::ReadRecords<league::GolferRecord>(sc, league::kGolferFileName, league::kGolferRecordLength);
  }

  // The whole program from its start.
  std::optional<console::Ending> RunBirdmain() { return sc.Run(birdmain::Run); }

  // One screen routine on a started program (golfers indexed).
  std::optional<console::Ending> RunScreen(const std::function<void(Birdmain&)>& screen) {
    return sc.Run([&](console::Console& con) {
      Birdmain program(con);
      league::IndexGolfers(con.files(), program.golfers, kit::IndexReport(program.kit));
      screen(program);
      return console::Ending::Exit();
    });
  }

  std::string Row(int row) const { return sc.Row(row); }
  // The screen text at a place, as long as the text expected there.
  std::string At(int row, int column, const std::string& expected) const {
    return sc.Text(row, column, int(expected.size()));
  }
  bool RowHas(int row, const std::string& text) const {
    return sc.Row(row).find(text) != std::string::npos;
  }
  bool ScreenHas(const std::string& text) const { return support::Shows(sc, text); }

 public:
  // Typed text and Enter.
  BirdmainTest& Line(const std::string& text) {
    sc.Type(text).Press(keys::Enter);
    return *this;
  }
};

}  // namespace birdmain::testing
