/*
 * Builds away course records from a few strings, writes them as the away course file of a scripted
 * console, and cuts single records back out of that file's bytes.
 */
#pragma once
// Away course files laid down for a test, as Birdaway would have written them.
#include <string>
#include <vector>

#include "console/scripted.h"
#include "league/away_course.h"
#include "tests/support/record_files.h"

namespace birdaway_test {

// Only the first tee's figures can be set. The table rows expected in the view tests spell out the
// fixed second and third ones too, so changing those breaks the tests.
inline league::AwayCourseRecord Course(std::string number, std::string name,
                                       std::string rating = "71.4", std::string slope = "121",
                                       std::string par = "72") {
  league::AwayCourseRecord course;
  course.CourseNumber = number;
  course.Ratings.Name = name;
  course.Ratings.Rating = {rating, "70.2", "68.9"};
  course.Ratings.Slope = {slope, "118", "113"};
  course.Ratings.Par = {par, "71", "70"};
  return course;
}

inline void WriteCourses(const console::ScriptedConsole& sc,
                         const std::vector<league::AwayCourseRecord>& courses) {
  support::WriteRecords(sc, league::kAwayCourseFileName, courses);
}

inline std::string CourseRecord(const console::ScriptedConsole& sc, int recordNumber) {
  // Records lie back to back and count from 1: record 3 starts at 2 * kAwayCourseRecordLength.
  return sc.ReadFile(league::kAwayCourseFileName)
      .substr(std::size_t(recordNumber - 1) * league::kAwayCourseRecordLength,
              league::kAwayCourseRecordLength);
}

}  // namespace birdaway_test
