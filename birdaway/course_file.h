#pragma once
// AwCseDat.Ran as Birdaway keeps it while it runs: the file open, its index
// by the course number's first two characters, the count, the browse
// position and the one record buffer every screen reads into and writes from.
#include <string_view>

#include "console/files.h"
#include "kit/kit.h"
#include "league/away_course.h"
#include "league/key_index.h"

namespace birdaway {

struct CourseFile {
  console::RandomFile file;
  league::KeyIndex CourseIndex{league::kCourseKeyWidth};
  int AwayCourseCount = 0;
  int CurrentCourse = 0;
  league::AwayCourseRecord record;

  // (Re)opens the file and counts its records; the index is left alone.
  void Reopen(const console::Files& files);
  // Record n of the file into the buffer.
  void ReadCourse(int recordNumber);
  // The buffer as record n of the file; on disk when this returns.
  void WriteCourse(int recordNumber);
  // Appends the buffer as a new course and puts it in the index, unsorted.
  void AppendCourse();
  void SortCourseIndex() { CourseIndex.Sort(); }
  // True and the course read into the buffer, or false with it unchanged;
  // FoundEntry is where the search stopped.
  bool FindCourse(std::string_view courseNumber);
  bool FindCourseByPrefix(std::string_view prefix);
  void Close() { file.Close(); }
  // The CourseIndex entry where the last search stopped.
  int FoundEntry = 0;
};

// (Re)opens AwCseDat.Ran, counts and indexes it with the row-18 messages;
// the last record read stays in the buffer.
void IndexAwayCourses(kit::Kit& kit, CourseFile& courses);

}  // namespace birdaway
