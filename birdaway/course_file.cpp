/*
 * Keeps the course file, its index and one record buffer together. A search goes from a key to an
 * index entry and from there to a record number, and the record read replaces the buffer; writes
 * take whatever the buffer holds. IndexAwayCourses renews file, index and count, while Reopen
 * renews only the file and the count.
 */
#include "birdaway/course_file.h"

#include "console/failure.h"
#include "kit/index_report.h"
#include "league/record_index.h"

namespace birdaway {

using league::AwayCourseRecord;

void CourseFile::Reopen(const console::Files& files) {
  file.Close();
  file = files.OpenRandom(league::kAwayCourseFileName, league::kAwayCourseRecordLength);
  long count = file.RecordCount();
  // Checked while still a long, before the count is narrowed to int.
  if (count > league::kMostRecords) throw console::Failure(league::kTooManyRecords);
  AwayCourseCount = int(count);
}

void CourseFile::ReadCourse(int recordNumber) {
  record = AwayCourseRecord::Decode(file.ReadRecord(recordNumber));
}

void CourseFile::WriteCourse(int recordNumber) { file.WriteRecord(recordNumber, record.Encode()); }

// With 12 courses the buffer becomes record 13. Count and index change only after the write, so a
// write that throws leaves both as they were.
void CourseFile::AppendCourse() {
  if (AwayCourseCount >= league::kMostRecords) throw console::Failure(league::kTooManyRecords);
  int recordNumber = AwayCourseCount + 1;
  WriteCourse(recordNumber);
  AwayCourseCount = recordNumber;
  CourseIndex.Add(recordNumber, record.CourseNumber.substr(0, league::kCourseKeyWidth));
}

bool CourseFile::FindCourse(std::string_view courseNumber) {
  const league::IndexSearch search = CourseIndex.Find(courseNumber);
  FoundEntry = search.stoppedAt;
  // Zero means no match and returns before the buffer is touched; FoundEntry is already set by
  // then.
  if (search.found == 0) return false;
  ReadCourse(CourseIndex.RecordAt(search.found));
  return true;
}

bool CourseFile::FindCourseByPrefix(std::string_view prefix) {
  const league::IndexSearch search = CourseIndex.FindByPrefix(prefix);
  FoundEntry = search.stoppedAt;
  if (search.found == 0) return false;
  ReadCourse(CourseIndex.RecordAt(search.found));
  return true;
}

void IndexAwayCourses(kit::Kit& kit, CourseFile& courses) {
  // Closed first because the assignment below opens the new file before it replaces the old one.
  courses.file.Close();
  courses.file = kit.con.files().OpenRandom(league::kAwayCourseFileName,
                                            league::kAwayCourseRecordLength);
  kit::IndexMessages messages;
  messages.sorting = "Sorting by Course Name and building the Index...";
  courses.AwayCourseCount = int(league::BuildIndex(
      courses.file, courses.CourseIndex, kit::IndexReport(kit, messages),
      [](std::string_view bytes) { return bytes.substr(0, league::kCourseKeyWidth); }, {},
      [&](std::string_view bytes) { courses.record = AwayCourseRecord::Decode(bytes); }));
}

}  // namespace birdaway
