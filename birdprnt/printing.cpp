/*
 * Builds the printouts' lines from two console steps, a tab to a column and then a text or number.
 */
#include "birdprnt/printing.h"

#include <string>

namespace birdprnt {

void PrintAt(console::Console& con, int column, std::string_view text, bool endLine) {
  con.PrinterTab(column);
  con.PrinterText(text, endLine);
}

void PrintNumberAt(console::Console& con, int column, double value, bool endLine) {
  con.PrinterTab(column);
  con.PrinterNumber(value, endLine);
}

void PrintRule(console::Console& con, int column, int count, char c) {
  // The count must not be negative: the cast to size_t would turn it into a huge length.
  PrintAt(con, column, std::string(std::size_t(count), c), console::kEndLine);
}

void PrintBlankLines(console::Console& con, int count) {
  for (int i = 0; i < count; ++i) con.PrinterText("", console::kEndLine);
}

}  // namespace birdprnt
