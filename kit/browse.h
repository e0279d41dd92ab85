#pragma once
// The browse loop every program pages through its records with: the entry
// on show, PgUp and PgDn stepping through the index with wrap (past the
// last is the first, before the first the last), Esc leaving, and a table
// of the browse's own keys for the rest.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/kit.h"

namespace kit {

// Where a browse goes after a key.
enum class BrowseNext {
  Stay,      // the same browse, the entry shown again
  AskAgain,  // back to the question for where to start
  Leave,     // out of the browse
};

struct Browse {
  // The index position on show, 1 to count().
  int& position;
  std::function<int()> count;
  // Reads the record of the entry at position (the entry's own record, never
  // one found by its key, which two entries may share) and shows it with
  // the help lines.
  std::function<void()> show;
  // The browse's own keys, and what any other key does.
  std::vector<std::pair<std::string, std::function<BrowseNext()>>> keys;
  std::function<BrowseNext(const std::string& key)> otherKey = [](const std::string&) {
    return BrowseNext::AskAgain;
  };
  // Paging empties the work area first; a screen that draws all of it
  // itself need not.
  bool clearOnPage = true;
  // With nothing to browse the browse leaves at once.
  bool leaveWhenEmpty = true;
};

// Runs the browse until a key sends it back to its question or out;
// Esc is Leave.
BrowseNext RunBrowse(Kit& kit, const Browse& browse);

}  // namespace kit
