/*
 * Finds a course by the start of its key and lets the user page through the index from there,
 * editing the course on show. BrowseAwayCourses rebuilds the index, sets CurrentEntry from the
 * typed line and calls ShowCourses, which reads that entry's record into the shared buffer. Entry
 * and buffer must agree, as the edit form saves the buffer to the record of CurrentEntry.
 */
#include "birdaway/birdaway.h"
#include "birdaway/course_form.h"
#include "console/keys.h"
#include "console/text.h"
#include "kit/browse.h"

namespace birdaway {

namespace {

namespace keys = console::keys;

// The browse from the entry at CurrentEntry.
kit::BrowseNext ShowCourses(Birdaway& program) {
  kit::Kit& kit = program.kit;
  league::CourseFile& courses = program.courses;
  const kit::Browse browse{
      .position = courses.CurrentEntry,
      .count = [&] { return courses.Count; },
      .show =
          [&] {
            // Read by the entry's record number: two courses may share a key,
            // and the record shown must be the one a save writes.
            courses.Read(courses.index.RecordAt(courses.CurrentEntry));
            ShowAwayCourse(program);
            kit.CenterText(21, " Press <PgUp> for Previous record, <PgDn> for Next record.");
            kit.CenterText(22, " Press <E>dit to edit AWAY course data.");
            kit.CenterText(23, " Press <Esc> to exit to MAIN MENU.");
          },
      .keys = {{"E",
                [&] {
                  // Edits the buffer that show filled. Quitting the form writes nothing to the
                  // file but leaves the typed values in the buffer.
                  EditAwayCourse(program, FormMode::Edit);
                  return kit::BrowseNext::Stay;
                }}},
  };
  return kit::RunBrowse(kit, browse);
}

}  // namespace

void BrowseAwayCourses(Birdaway& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::CourseFile& courses = program.courses;
  kit.SetColorScheme();
  league::IndexAwayCourses(con.files(), courses, kit::IndexReport(kit, CourseIndexMessages));
  for (;;) {
    kit.ClearWorkArea();
    kit.ShowTitle("   B R O W S E  S O R T  R E C O R D S   ");
    kit.CenterText(4, "Enter the number of course or enter 01 for first record");
    kit.CenterText(5, "Press Carriage Return to Exit this subroutine.");
    con.MoveCursor(7, 7);
    const console::Answer typed = con.AskText("         Key Name: ", {.wholeLine = true});
    // Esc leaves, as the empty line does.
    std::string line = console::UpperText(typed.TextOr(""));
    if (line.empty()) return;
    // The prefix search comes first: 01 opens a course whose key starts with 01 if there is one,
    // and only otherwise means the first entry. Other text without a match ends the browse.
    if (courses.FindByPrefix(line))
      courses.CurrentEntry = courses.FoundEntry;
    else if (line == "01")
      courses.CurrentEntry = 1;
    else
      return;
    if (ShowCourses(program) == kit::BrowseNext::Leave) return;
  }
}

}  // namespace birdaway
