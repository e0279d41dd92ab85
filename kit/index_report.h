#pragma once
// The row-18 messages every program shows while it builds an index at start.
#include <functional>
#include <string>

#include "kit/kit.h"

namespace kit {

struct IndexMessages {
  std::string sorting = "Sorting by Key Name and building the Index...";
  std::string empty = "There are no records in the data file";
  // After the count, at this column once the index is built.
  int doneColumn = 20;
  std::string done = "records have been sorted and Indexed";
};

// A progress callback for an index build (count, done) that draws the messages.
std::function<void(long, bool)> IndexReport(Kit& kit, IndexMessages messages = {});

}  // namespace kit
