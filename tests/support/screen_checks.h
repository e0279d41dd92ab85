#pragma once
// What a test asks of the screen: a text at a place, centred on a row, or
// anywhere at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/scripted.h"

namespace support {

// The text as CenterText puts it on the row.
inline std::string Centered(const console::ScriptedConsole& sc, int row, const std::string& text) {
  return sc.Text(row, (80 - int(text.size())) / 2 + 1, int(text.size()));
}

// The text is on the screen from that row and column.
inline ::testing::AssertionResult ShowsAt(const console::ScriptedConsole& sc, int row, int column,
                                          const std::string& text) {
  std::string there = sc.Text(row, column, int(text.size()));
  if (there == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " column " << column << " shows \"" << there
                                       << "\", not \"" << text << "\"";
}

inline ::testing::AssertionResult ShowsCentered(const console::ScriptedConsole& sc, int row,
                                                const std::string& text) {
  return ShowsAt(sc, row, (80 - int(text.size())) / 2 + 1, text);
}

inline bool Shows(const console::ScriptedConsole& sc, const std::string& text) {
  return sc.ScreenText().find(text) != std::string::npos;
}

// Columns from to to of a row.
struct Cells {
  int row, from, to;
};

// Every cell of the screen shows fg on bg, but the cells of the fields given,
// which show white on black as a field left by the editor does.
inline ::testing::AssertionResult InColours(console::ScriptedConsole& sc, int fg, int bg,
                                            const std::vector<Cells>& fields = {}) {
  std::string wrong;
  int wrongCells = 0;
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= console::kColumns; ++column) {
      bool inField = false;
      for (const Cells& f : fields) inField = inField || (f.row == row && column >= f.from && column <= f.to);
      const console::Cell& cell = sc.console().screen().At(row, column);
      const int wantFg = inField ? 7 : fg, wantBg = inField ? 0 : bg;
      if (cell.fg == wantFg && cell.bg == wantBg) continue;
      if (++wrongCells <= 5)
        wrong += " (" + std::to_string(row) + "," + std::to_string(column) + ") " + std::to_string(cell.fg) + " on " +
                 std::to_string(cell.bg) + ";";
    }
  }
  if (wrongCells == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrongCells << " cells in other colours, first:" << wrong << "\n"
                                       << sc.ScreenText();
}

// Queues a browse's paging: what it shows first, then after PgDn, PgDn
// again (past the last: the first) and PgUp (before the first: the last),
// each taken into pages where the browse waits for its next key.
inline void PageThrough(console::ScriptedConsole& sc, std::vector<std::string>& pages,
                        std::function<std::string()> shown) {
  auto look = [&sc, &pages, shown] { sc.Check([&pages, shown] { pages.push_back(shown()); }); };
  look();
  for (const std::string& key : {console::keys::PgDn, console::keys::PgDn, console::keys::PgUp}) {
    sc.Press(key);
    look();
  }
}

}  // namespace support
