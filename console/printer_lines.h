#pragma once
// Printer lines built from texts at columns: the one way every printout
// places its texts. A text that does not fit ends the printer line first,
// and so does a column behind the print head.
#include <string_view>

#include "console/console.h"

namespace console {

// The text from the column on; the line goes on unless told to end.
void PrintAt(Console& con, int column, std::string_view text, LineEnd end = kStayOnLine);
// The number in the console's number form (blank or sign before, blank after).
void PrintNumberAt(Console& con, int column, double value, LineEnd end = kStayOnLine);
// Where the print head stands: the text, the number; or on to the next
// print zone, a new line after the last zone.
void PrintOn(Console& con, std::string_view text, LineEnd end = kStayOnLine);
void PrintNumberOn(Console& con, double value, LineEnd end = kStayOnLine);
void PrintNextZone(Console& con);
// A rule: one character repeated, from the column on; ends the line.
void PrintRule(Console& con, int column, int count, char c);
void PrintBlankLines(Console& con, int count);

}  // namespace console
