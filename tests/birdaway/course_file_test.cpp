/*
 * Checks the fixed layout of a course record and the index built over the course file. The record
 * tests work on bytes alone, while the index tests write a file, build the index inside a scripted
 * run and then query it after the run has ended.
 */
#include <gtest/gtest.h>

#include "birdaway/birdaway.h"
#include "console/scripted.h"
#include "course_files.h"
#include "league/record_bytes.h"

namespace {

using birdaway_test::Course;
using birdaway_test::WriteCourses;
using league::AwayCourseRecord;

TEST(AwayCourseRecord, EncodesFiftyOneBytesInTheFileLayout) {
  AwayCourseRecord course = Course("01", "Pine Hills", "71.4", "121", "72");
  // Values are cut, not rounded, so 68.95 becomes 68.9, and short ones are padded, so 70 takes two
  // blanks.
  course.Ratings.Rating = {"71.4", "70", "68.95"};  // a longer value is cut to the field
  const std::string bytes = course.Encode();
  EXPECT_EQ(bytes,
            "01 "                    // course number, 3
            "Pine Hills          "   // name, 20
            "71.470  68.9"           // course ratings, 3 x 4
            "121118113"              // slope ratings, 3 x 3
            "727170"                 // pars, 3 x 2
            " ");                    // reserved
  ASSERT_EQ(bytes.size(), 51u);

  // Decoding keeps the padding, which is why encoding again gives the same bytes.
  AwayCourseRecord back = AwayCourseRecord::Decode(bytes);
  EXPECT_EQ(back.CourseNumber, "01 ");
  EXPECT_EQ(back.Ratings.Name, "Pine Hills          ");
  EXPECT_EQ(back.Ratings.Rating[1], "70  ");
  EXPECT_EQ(back.Ratings.Par[2], "70");
  EXPECT_EQ(back.Encode(), bytes);
}

// Builds the index from the file inside a run, as the start-up does.
struct Indexed {
  // The course file lives outside the run, so the tests can still query it once the console and
  // kit made for the run are gone.
  console::ScriptedConsole sc;
  league::CourseFile courses;
  void Index() {
    sc.Run([&](console::Console& con) {
      kit::Kit kit(con, kit::kBirdawayLook);
      league::IndexAwayCourses(con.files(), courses, kit::IndexReport(kit, birdaway::CourseIndexMessages));
      return console::Ending::Exit();
    });
  }
};

TEST(CourseIndex, SortsByCourseNumberAndFindsByTwoCharacterKey) {
  Indexed t;
  WriteCourses(t.sc, {Course("03", "Third"), Course("01", "First"), Course("02", "Second"),
                      Course("123", "Long Number")});
  t.Index();
  ASSERT_EQ(t.courses.Count, 4);
  EXPECT_EQ(t.sc.Text(18, 20, 40), " 4 records have been sorted and Indexed ");
  // 01, 02, 03 are records 2, 3, 1; 123 is keyed "12".
  const int records[] = {2, 3, 1, 4};
  const char* keys[] = {"01", "02", "03", "12"};
  // Positions in the index and record numbers in the file both count from 1.
  for (int position = 1; position <= 4; ++position) {
    EXPECT_EQ(t.courses.index.RecordAt(position), records[position - 1]);
    EXPECT_EQ(t.courses.index[position].Key, keys[position - 1]);
  }
  // The last record read stays in the buffer.
  EXPECT_EQ(t.courses.record.CourseNumber, "123");

  ASSERT_TRUE(t.courses.Find("02"));
  // The stored name keeps its padding, so the expected one is fitted to 20 characters.
  EXPECT_EQ(t.courses.record.Ratings.Name, league::Fit("Second", 20));
  ASSERT_TRUE(t.courses.Find("12"));
  EXPECT_EQ(t.courses.record.CourseNumber, "123");  // stored whole
  // Keys hold two characters, so the full number 123 finds nothing although its course is there.
  EXPECT_FALSE(t.courses.Find("123"));
  EXPECT_FALSE(t.courses.Find("04"));
  // A prefix finds the first matching entry in index order: 01, which is second in the file.
  ASSERT_TRUE(t.courses.FindByPrefix("0"));
  EXPECT_EQ(t.courses.FoundEntry, 1);
  EXPECT_EQ(t.courses.record.Ratings.Name, league::Fit("First", 20));
}

TEST(CourseIndex, EmptyOrMissingFileHasNoCourses) {
  Indexed t;
  t.Index();
  EXPECT_EQ(t.courses.Count, 0);
  EXPECT_EQ(t.sc.Row(18).find("There are no records in the data file"), 21u);
  EXPECT_FALSE(t.courses.Find("01"));
  EXPECT_TRUE(t.sc.files().Exists(league::kAwayCourseFileName));
}

TEST(CourseIndex, GrowsPastFiftyCourses) {
  Indexed t;
  std::vector<AwayCourseRecord> many;
  // Written from 60 down to 1, so the file order is of no help to the sort.
  for (int i = 60; i >= 1; --i) many.push_back(Course(std::to_string(i), "Course"));
  WriteCourses(t.sc, many);
  t.Index();
  ASSERT_EQ(t.courses.Count, 60);
  EXPECT_EQ(t.courses.index.Count(), 60);
  // Keys sort as text with a blank before the digits: "1 " comes before "10", and "9 " is last,
  // after "60".
  EXPECT_EQ(t.courses.index[1].Key, "1 ");
  EXPECT_EQ(t.courses.index[60].Key, "9 ");
  ASSERT_TRUE(t.courses.Find("55"));
  EXPECT_EQ(t.courses.record.CourseNumber, "55 ");
}

}  // namespace
