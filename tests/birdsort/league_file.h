/*
 * Turns a short list of names and handicaps into golfer records and writes their bytes as the
 * league's golfer file. GolferFileBytes can also be called alone, to compare a file after a run
 * with what was written before it.
 */
#pragma once
// A league folder's golfer file made of just the fields Birdsort reads.
#include <string>
#include <vector>

#include "console/scripted.h"
#include "league/golfer_record.h"
#include "tests/support/golfers.h"
#include "tests/support/record_files.h"

namespace birdsort_test {

struct Golfer {
  std::string lastName, firstName;
  float handicap;
};

inline std::string GolferFileBytes(const std::vector<Golfer>& golfers) {
  std::vector<league::GolferRecord> records;
  // The key is the last and first name joined with nothing between them, and the records keep the
  // order of the list.
  for (const Golfer& g : golfers)
    records.push_back(support::RecordOf({.key = g.lastName + g.firstName,
                                         .last = g.lastName,
                                         .first = g.firstName,
                                         .index = g.handicap,
                                         .scoreCount = support::kBlankScoreCount}));
  return support::RecordBytes(records);
}

inline void WriteGolfers(console::ScriptedConsole& sc, const std::vector<Golfer>& golfers) {
  sc.WriteFile(league::kGolferFileName, GolferFileBytes(golfers));
}

}  // namespace birdsort_test
