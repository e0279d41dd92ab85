/*
 * Turns a golfer's stored tee type and a slot number into the short texts the printouts show.
 */
#include "birdprnt/golfer_values.h"

#include "league/handicap.h"
#include "league/record_bytes.h"

namespace birdprnt {

std::string TeeLetter(const league::GolferRecord& golfer) {
  return UpperText(golfer.TeeType.substr(0, 1));
}

std::string TeeWord(const league::GolferRecord& golfer) {
  return league::TeeWord(league::TeeOf(golfer.TeeType));
}

std::string TeeName(const league::GolferRecord& golfer) {
  std::string word = TeeWord(golfer);
  if (!word.empty()) return word;
  std::string letter = TeeLetter(golfer);
  // Trim serves the test alone: a blank or missing letter gives "NONE", while any other letter is
  // returned as it is.
  return Trim(letter).empty() ? "NONE" : letter;
}

std::string SlotLabel(std::string_view name, int slot) {
  std::string number = std::to_string(slot);
  if (number.size() < 2) number = " " + number;
  return std::string(name) + number + ":";
}

}  // namespace birdprnt
