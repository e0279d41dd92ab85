/*
 * Places texts and numbers on the printer line by passing each call on to the console; no position
 * is kept here, so where a text lands depends on what was printed before.
 */
#include "console/printer_lines.h"

#include <string>

namespace console {

void PrintAt(Console& con, int column, std::string_view text, LineEnd end) {
  con.PrinterTab(column);
  con.PrinterText(text, end);
}

void PrintNumberAt(Console& con, int column, double value, LineEnd end) {
  con.PrinterTab(column);
  con.PrinterNumber(value, end);
}

void PrintNext(Console& con, std::string_view text, LineEnd end) { con.PrinterText(text, end); }

void PrintNumberNext(Console& con, double value, LineEnd end) { con.PrinterNumber(value, end); }

void EndPrintLine(Console& con) { con.PrinterText("", kEndLine); }

void PrintNextZone(Console& con) { con.PrinterNextZone(); }

// The count must not be negative: as a size, -1 turns into a huge length and building the string
// throws.
void PrintRule(Console& con, int column, int count, char c) {
  PrintAt(con, column, std::string(std::size_t(count), c), kEndLine);
}

void PrintBlankLines(Console& con, int count) {
  for (int i = 0; i < count; ++i) EndPrintLine(con);
}

}  // namespace console
