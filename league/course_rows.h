#pragma once
// The home course and the away courses as rows, one for each tee.
#include <string>
#include <string_view>
#include <vector>

#include "league/away_course.h"
#include "league/course_ratings.h"
#include "league/handicap_method.h"

namespace league {

struct CourseTeeRow {
  std::string CourseNumber;  // an away course's number as stored; empty at home
  std::string CourseName;    // as stored
  league::Tee Tee = league::Tee::Blue;
  std::string Rating, Slope, Par;  // the texts as typed
  TeeRatings Values;               // the same as numbers (0 for a text that is none)
};

// Blue, white and red, in that order.
std::vector<CourseTeeRow> CourseTeeRows(const CourseRatings& course, std::string_view courseNumber = {});

// Every away course, in the order given, three rows each.
std::vector<CourseTeeRow> AwayCourseRows(const std::vector<AwayCourseRecord>& courses);

}  // namespace league
