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
// The text or number straight after what the line holds so far.
void PrintNext(Console& con, std::string_view text, LineEnd end = kStayOnLine);
void PrintNumberNext(Console& con, double value, LineEnd end = kStayOnLine);
// Ends the line the print head is on.
void EndPrintLine(Console& con);
// The print head on to the next print zone; past the last, a new line.
void PrintNextZone(Console& con);
// A rule: one character repeated, from the column on; ends the line.
void PrintRule(Console& con, int column, int count, char c);
void PrintBlankLines(Console& con, int count);

}  // namespace console
