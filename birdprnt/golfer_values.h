#pragma once
// What the printouts and the browse screen show of a golfer beyond the
// stored fields: the tee's names, the course handicaps, the slot labels.
#include <optional>
#include <string>
#include <string_view>

#include "console/text.h"
#include "league/course_ratings.h"
#include "league/golfer_file.h"
#include "league/golfer_record.h"
#include "league/handicap_method.h"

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

// The golfer's course handicap from the ratings of the golfer's tee on the
// course; none when the tee selects no ratings, so no golfer gets another's.
// Meaningless for a golfer the method gives no index yet: see NoIndex.
std::optional<int> CourseHandicapOn(const league::HandicapMethod& method,
                                    const league::GolferRecord& golfer,
                                    const league::CourseRatings& course);
// True for a golfer shown as "NH" in place of every handicap.
inline bool NoIndex(const league::HandicapMethod& method, const league::GolferRecord& golfer) {
  return !method.HasIndex(golfer);
}

// "D 1:", "Date20:": the name, the slot number in two places and a colon.
std::string SlotLabel(std::string_view name, int slot);

}  // namespace birdprnt
