#pragma once
// The away-course file, AwCseDat.Ran, indexed by the first two characters
// of the course number.
#include "league/away_course.h"
#include "league/record_file.h"

namespace league {

inline constexpr RecordFileFormat kAwayCourseFile{kAwayCourseFileName, kAwayCourseRecordLength, 0,
                                                  kCourseKeyWidth};

using CourseFile = RecordFile<AwayCourseRecord, kAwayCourseFile>;

// (Re)opens AwCseDat.Ran, counts and indexes it; the last record read stays
// in the buffer.
inline void IndexAwayCourses(const console::Files& files, CourseFile& courses, const IndexProgress& progress) {
  IndexRecords(files, courses, progress);
}

}  // namespace league
