#pragma once
// What the printouts and the browse screen show of a golfer beyond the
// stored fields: the tee's names and the slot labels.
#include <string>
#include <string_view>

#include "console/text.h"
#include "league/course_ratings.h"
#include "league/golfer_record.h"

namespace birdprnt {

using console::Trim;
using console::TrimLeft;
using console::UpperText;

// TeeType upper-cased, one character, a blank kept.
std::string TeeLetter(const league::GolferRecord& golfer);
// "BLUE", "WHITE" or "RED"; empty for a tee that selects no ratings.
std::string TeeWord(const league::GolferRecord& golfer);
// The list's tee column: the tee word, "NONE" for a blank tee and the
// letter itself for any other.
std::string TeeName(const league::GolferRecord& golfer);

// "D 1:", "Date20:": the name, the slot number in two places and a colon.
std::string SlotLabel(std::string_view name, int slot);

}  // namespace birdprnt
