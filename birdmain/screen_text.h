#pragma once
// Small helpers of Birdmain's screens: writing at a place, upper-casing a
// field for show, typed numbers as whole numbers, and the texts more than one
// screen uses.
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/numbers.h"
#include "console/text.h"

namespace birdmain {

using console::PutAt;
using console::UpperText;

inline void BlanksAt(console::Console& con, int row, int column, int count) {
  PutAt(con, row, column, std::string(std::size_t(count), ' '));
}

// A typed number as a 16-bit whole number of the record (halves to even);
// none when it does not fit.
inline std::optional<int> WholeNumberOf(double value) {
  if (!(value >= -32768.5 && value < 32767.5)) return std::nullopt;
  return console::RoundToWhole(value);
}

// The tee questions' default: an empty answer, and Esc, mean the white tee.
inline const char* const kDefaultTee = "W";
inline std::string TeeAnswer(std::string answer) {
  answer = UpperText(answer);
  return answer.empty() ? kDefaultTee : answer;
}

namespace texts {
inline const char* const BrowseScoresTitle = "   B R O W S E  S C O R E   R E C O R D S   ";
inline const char* const BackToBrowseTitle = "  B R O W S E  S C O R E  R E C O R D S  ";
inline const char* const TeeOptions = "Tee Options are B for Blue, W for White and R for Red.";
inline const char* const SlopeAdvice = "Enter 113 below for slope rating if slope is not used at course.";
inline const char* const KeyNameNotFound = "That Key Name was not Found";
inline const char* const PressEnterToContinue = "Press Enter or CR to continue.";
inline const char* const SetCoursesFirst = "Set the home and away courses first: option 1";
inline const char* const NoHomeCourseYet = "No home course has been entered yet: option 1";
}  // namespace texts

}  // namespace birdmain
