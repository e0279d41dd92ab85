#include "birdaway/course_form.h"

#include <algorithm>
#include <utility>

#include "console/keys.h"
#include "console/numbers.h"
#include "console/text.h"
#include "league/rating_limits.h"
#include "league/record_bytes.h"

namespace birdaway {

using console::kEndLine;
using console::kStayOnLine;
using league::AwayCourseRecord;

namespace {

namespace w = league::away_width;

struct FormField {
  int row;
  int width;
  const char* label;  // 25 characters: every value starts at column 28
};

// Numbered as the form orders them; entry 0 is unused.
constexpr FormField kFields[] = {
    {0, 0, ""},
    {9, w::CourseNumber, "     AWAY COURSE NUMBER: "},
    {10, w::Name, "    NAME of AWAY COURSE: "},
    {11, w::Rating, " BLUE TEE COURSE RATING: "},
    {12, w::Rating, "WHITE TEE COURSE RATING: "},
    {13, w::Rating, "  RED TEE COURSE RATING: "},
    {14, w::Slope, "  BLUE TEE SLOPE RATING: "},
    {15, w::Slope, " WHITE TEE SLOPE RATING: "},
    {16, w::Slope, "   RED TEE SLOPE RATING: "},
    {17, w::Par, "    BLUE TEE PAR RATING: "},
    {18, w::Par, "   WHITE TEE PAR RATING: "},
    {19, w::Par, "     RED TEE PAR RATING: "},
};
constexpr int kCourseNumberField = 1, kNameField = 2, kLastField = 11;
constexpr int kFirstRatingField = 3, kFirstSlopeField = 6, kFirstParField = 9;
constexpr int kLabelColumn = 3, kValueColumn = 28;

// Help lines both forms show under their first one.
const char* const kSlopeHelp = "Enter SLOPE RATING as a three digit number, as 115, 122, etc.";
const char* const kRatingHelp = "Enter COURSE RATING as a 4 digit number, as 71.4, or 72.0, etc.";
const char* const kParHelp = "Enter PAR RATING as a 2 digit number, as 70, 71, etc.";

// Field 1 to 11 of the buffer.
const std::string& FieldOf(const AwayCourseRecord& course, int order) {
  if (order == kCourseNumberField) return course.CourseNumber;
  if (order == kNameField) return course.Ratings.Name;
  int tee = (order - 3) % 3;
  switch ((order - 3) / 3) {
    case 0: return course.Ratings.Rating[std::size_t(tee)];
    case 1: return course.Ratings.Slope[std::size_t(tee)];
    default: return course.Ratings.Par[std::size_t(tee)];
  }
}
// The same field, for the form to type into.
std::string& FieldOf(AwayCourseRecord& course, int order) {
  return const_cast<std::string&>(FieldOf(std::as_const(course), order));
}

void HelpLines(Birdaway& program, const char* firstLine) {
  console::Console& con = program.kit.con;
  int row = 4;
  for (const char* text : {firstLine, kSlopeHelp, kRatingHelp, kParHelp}) {
    con.MoveCursor(row++, kLabelColumn);
    con.PutText(text, kEndLine);
  }
}

// The field the form goes to after the one just left.
struct NextStep {
  int field;
  bool finished;  // left the last field by Enter or Esc
};

NextStep Next(int field, kit::ExitKey exitKey, int firstField) {
  switch (exitKey) {
    case kit::ExitKey::Up: return {std::max(firstField, field - 1), false};
    case kit::ExitKey::Down: return {std::min(kLastField, field + 1), false};
    case kit::ExitKey::PgUp: return {firstField, false};
    case kit::ExitKey::PgDn: return {kLastField, false};
    case kit::ExitKey::Done: break;
  }
  return field == kLastField ? NextStep{field, true} : NextStep{field + 1, false};
}

// Why a typed value of the field cannot be one, or nullptr. A rating left
// empty (or 0) is one not available, as at the home course.
const char* Refusal(int field, std::string_view text) {
  const bool empty = console::Trim(text).empty();
  const bool zero = !empty && console::IsNumberText(text) && console::TextToNumber(text) == 0;
  if (field >= kFirstRatingField && field < kFirstSlopeField)
    return empty || zero || league::IsCourseRatingText(text) ? nullptr : league::kCourseRatingRange;
  if (field >= kFirstSlopeField && field < kFirstParField)
    return empty || zero || league::IsSlopeRatingText(text) ? nullptr : league::kSlopeRange;
  return nullptr;
}

// Edits one of fields 2 to 11 in place in the buffer; a changed rating the
// rating system does not allow is refused and edited again.
kit::ExitKey EditValue(Birdaway& program, int field) {
  console::Console& con = program.kit.con;
  std::string& value = FieldOf(program.courses.record, field);
  const std::string before = league::TrimRight(value);
  for (;;) {
    std::string text = before;
    con.MoveCursor(kFields[field].row, kValueColumn);
    const kit::ExitKey exitKey = program.kit.EditField(text, kFields[field].width);
    const char* refused = text == before ? nullptr : Refusal(field, text);
    if (!refused) {
      value = league::Fit(text, kFields[field].width);
      return exitKey;
    }
    program.kit.PressAnyKey(refused);
  }
}

// Shows the course being edited with the edit title over the form's.
void ShowForEdit(Birdaway& program) {
  ShowAwayCourse(program);
  program.kit.ShowTitle(" E D I T  C O U R S E  P A R A M E T E R S ");
}

// The edit form on the buffer; "S" writes it to the record of CurrentEntry.
void EditCourse(Birdaway& program) {
  kit::Kit& kit = program.kit;
  int field = kNameField;
  for (;;) {
    if (field == kNameField) ShowForEdit(program);
    NextStep next = Next(field, EditValue(program, field), kNameField);
    field = next.field;
    if (!next.finished) continue;
    const kit::Kit::SaveChoice choice = kit.AskSaveQuitOrEditOn();
    if (choice == kit::Kit::SaveChoice::Quit) return;
    if (choice == kit::Kit::SaveChoice::Save) {
      league::CourseFile& courses = program.courses;
      courses.WriteEntry(courses.CurrentEntry);
      return;
    }
    field = kNameField;
  }
}

// One course of the add form, from the course number to the question:
// refused (back to the add screen), saved, or left without saving.
enum class AddEnd { Refused, Saved, Left };

AddEnd AddOneCourse(Birdaway& program, std::string& lastTyped) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::CourseFile& courses = program.courses;
  kit.ClearWorkArea();
  ShowAddForm(program);
  int field = kCourseNumberField;
  for (;;) {
    kit::ExitKey exitKey;
    if (field == kCourseNumberField) {
      con.MoveCursor(kFields[field].row, kValueColumn);
      std::string text = lastTyped;
      exitKey = kit.EditField(text, kFields[field].width);
      lastTyped = console::UpperText(text);
      if (lastTyped.empty()) {
        kit.PressAnyKey("You MUST enter an AWAY course number.");
        return AddEnd::Refused;
      }
      if (lastTyped[0] == ' ') {
        kit.PressAnyKey("A space is not allowed as the first character");
        return AddEnd::Refused;
      }
      // Stored without trailing blanks: "01 " is the course 01.
      lastTyped = league::TrimRight(lastTyped);
      if (courses.Find(lastTyped)) {
        ShowAwayCourse(program);
        kit.PressAnyKey(" Away Course Number exists - duplicates are not allowed");
        return AddEnd::Refused;
      }
      courses.record.CourseNumber = league::Fit(lastTyped, w::CourseNumber);
    } else {
      exitKey = EditValue(program, field);
    }
    NextStep next = Next(field, exitKey, kCourseNumberField);
    field = next.field;
    if (next.finished) break;
  }

  courses.record.Reserved.assign(std::size_t(w::Reserved), ' ');
  // Fields passed over (PgDn) still hold the course the form started from:
  // the question is asked over every value that would go into the file.
  for (int shown = kCourseNumberField; shown <= kLastField; ++shown) {
    con.MoveCursor(kFields[shown].row, kValueColumn);
    kit.PutFieldText(league::Fit(FieldOf(std::as_const(courses.record), shown), kFields[shown].width));
  }
  kit.BlankRows(21, 23, 1, 80);
  kit.CenterText(21, "Is this correct and ready to put in file?  (Y/N)");
  if (kit.WaitKeyShowClock() == "N") return AddEnd::Left;
  courses.Append();
  con.MoveCursor(23, 1);
  con.PutText(std::string(80, ' '), kEndLine);
  kit.CenterText(23, "ADDing the record and re-sorting the index...");
  con.MoveCursor(23, 63, true, 0, 13);
  courses.SortKeyIndex();
  kit.ClearWorkArea();
  return AddEnd::Saved;
}

}  // namespace

void ShowAddForm(Birdaway& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  kit.SetColorScheme();
  HelpLines(program, "If a SLOPE RATING is not available, please enter 113.");
  con.MoveCursor(8, kLabelColumn);
  con.PutText("Enter COURSE NUMBER as 01, 02, 10, 11. Last number was: ", kStayOnLine);
  con.PutText(league::Fit(program.courses.record.CourseNumber, w::CourseNumber), kEndLine);
  for (int field = kCourseNumberField; field <= kLastField; ++field) {
    con.MoveCursor(kFields[field].row, kLabelColumn);
    con.PutText(kFields[field].label, kEndLine);
  }
}

void ShowAwayCourse(Birdaway& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const AwayCourseRecord& course = program.courses.record;
  kit.SetColorScheme();
  kit.ShowTitle("E D I T  A W A Y  C O U R S E  D A T A");
  con.MoveCursor(4, 2);
  con.PutText(std::string(78, ' '), kEndLine);
  HelpLines(program, "If a SLOPE RATING is not available, enter 113 as slope rating.");
  kit.DrawRule(8);
  for (int field = kCourseNumberField; field <= kLastField; ++field) {
    con.MoveCursor(kFields[field].row, kLabelColumn);
    con.PutText(kFields[field].label, kStayOnLine);
    con.PutText(league::Fit(FieldOf(course, field), kFields[field].width), kEndLine);
  }
}

void EditAwayCourse(Birdaway& program, FormMode mode) {
  if (mode == FormMode::Edit) {
    EditCourse(program);
    return;
  }
  kit::Kit& kit = program.kit;
  // The course number last typed, for as long as this visit lasts.
  std::string lastTyped;
  for (;;) {
    kit.ClearWorkArea();
    kit.ShowTitle("     A D D  O R   E D I T  R E C O R D S   ");
    kit.CenterText(4, "Press <Enter> to add or edit a record");
    kit.CenterText(5, "Press <Esc> to return to Main Menu");
    if (kit.WaitKeyShowClock() == console::keys::Esc) return;
    if (AddOneCourse(program, lastTyped) == AddEnd::Left) return;
  }
}

}  // namespace birdaway
