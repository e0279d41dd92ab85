#pragma once
// Birdaway: the away course database and the choice of the current away course.
#include "league/course_file.h"
#include "console/console.h"
#include "console/ending.h"
#include "kit/index_report.h"
#include "kit/kit.h"

namespace birdaway {

// Everything Birdaway keeps while it runs.
struct Birdaway {
  explicit Birdaway(console::Console& console) : kit(console, kit::kBirdawayLook) {}
  kit::Kit kit;
  league::CourseFile courses;
};

// Row 18 while the course file is indexed.
inline const kit::IndexMessages CourseIndexMessages{
    .sorting = "Sorting by Course Name and building the Index..."};

// Start-up, then the menu until the user leaves or hands over.
console::Ending Run(console::Console& console);

// The menu loop, on a program already started.
console::Ending AwayCourseMenu(Birdaway& program);

// The course form: "ADD" loops over new courses; "EDIT" edits the course in
// the buffer and may write it back to the record of entry CurrentEntry.
enum class FormMode { Add, Edit };
void EditAwayCourse(Birdaway& program, FormMode mode);

// The table of courses, then the choice of the current away course.
void ViewSelectAwayCourse(Birdaway& program);

// One course at a time, from the index, with its edit form.
void BrowseAwayCourses(Birdaway& program);

}  // namespace birdaway
