#pragma once
// Printer lines built from texts at columns. A text that does not fit ends
// the printer line first, and so does a column behind the print head.
#include <string_view>

#include "console/console.h"

namespace birdprnt {

// The text from the column on.
void PrintAt(console::Console& con, int column, std::string_view text,
             bool endLine = console::kStayOnLine);
// The number in the console's number form (blank or sign before, blank after).
void PrintNumberAt(console::Console& con, int column, double value,
                   bool endLine = console::kStayOnLine);
// A line of one character repeated, from the column on; ends the line.
void PrintRule(console::Console& con, int column, int count, char c);
void PrintBlankLines(console::Console& con, int count);

}  // namespace birdprnt
