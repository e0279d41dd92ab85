#pragma once
// What a test asks of the screen: a text at a place, centred on a row, or
// anywhere at all.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace support
