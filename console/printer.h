#pragma once
// The line printer: 80 columns, CR LF line ends, print zones of 14 columns.
#include <memory>
#include <string>
#include <string_view>

#include "console/line_end.h"

namespace console {

// Where the printer's bytes go.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual void Send(std::string_view bytes) = 0;
  // Everything sent so far reaches its place.
  virtual void Flush() {}
};

// The first parallel printer is this spool file in the league folder; every
// printout is appended to it.
inline constexpr const char* kPrinterSpoolName = "LPT1.PRN";

class Files;
// Appends to the spool file, many sends to a write: what was sent is in the
// file once Flush returns (the console flushes before it draws the screen or
// waits for a key, and at the end of each printout). The file is opened at
// the first send, so a folder that refuses it refuses the first byte.
std::unique_ptr<PrinterPort> MakeSpoolPrinter(const Files& files);

class Printer {
 public:
  explicit Printer(PrinterPort& port) : port_(port) {}

  void Text(std::string_view text, LineEnd endLine);
  void Number(double value, LineEnd endLine);  // console number form and a blank
  void Tab(int column);
  void NextZone();
  int column() const { return column_; }

 private:
  void EndLine();
  void Send(std::string_view bytes);
  PrinterPort& port_;
  int column_ = 1;
};

}  // namespace console
