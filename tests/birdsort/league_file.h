#pragma once
// A league folder's golfer file made of just the fields Birdsort reads.
#include <string>
#include <vector>

#include "console/scripted.h"
#include "league/golfer_record.h"

namespace birdsort_test {

struct Golfer {
  std::string lastName, firstName;
  float handicap;
};

inline std::string GolferFileBytes(const std::vector<Golfer>& golfers) {
  std::string bytes;
  for (const Golfer& g : golfers) {
    league::GolferRecord record;
    record.KeyName = g.lastName + g.firstName;
    record.LastName = g.lastName;
    record.FirstName = g.firstName;
    record.HandicapIndex = g.handicap;
    record.TeeType = "W";
    bytes += record.Encode();
  }
  return bytes;
}

inline void WriteGolfers(console::ScriptedConsole& sc, const std::vector<Golfer>& golfers) {
  sc.WriteFile(league::kGolferFileName, GolferFileBytes(golfers));
}

}  // namespace birdsort_test
