#include "console/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/failure.h"
#include "console/file_system.h"
#include "console/files.h"
#include "console/numbers.h"

namespace console {

namespace {

constexpr int kWidth = 80;
constexpr int kZone = 14;
constexpr int kLastZone = 71;  // zones start at 1, 15, 29, 43, 57 and 71

// About a page of a list: few writes, little memory.
constexpr std::size_t kSpoolBatchBytes = 64 * 1024;

class SpoolPrinter : public PrinterPort {
 public:
  explicit SpoolPrinter(const Files& files) : files_(files) {}
  ~SpoolPrinter() override {
    try {
      Flush();
    } catch (const std::exception&) {
      // Nothing is left to say it to; the printout's own copy is whole.
    }
    if (fd_ >= 0) files_.system().Close(fd_);
  }
  void Send(std::string_view bytes) override {
    if (fd_ < 0) {
      fd_ = files_.system().Open(files_.Resolve(kPrinterSpoolName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (fd_ < 0) FailToWrite(errno, kPrinterSpoolName);
    }
    pending_ += bytes;
    if (pending_.size() >= kSpoolBatchBytes) Flush();
  }
  void Flush() override {
    // The batch goes whether or not it all fits: a failure is said once.
    std::string batch = std::move(pending_);
    pending_.clear();
    WriteAll(files_.system(), fd_, batch);
  }

 private:
  const Files& files_;
  int fd_ = -1;
  std::string pending_;
};

int PrintableLength(std::string_view text) {
  int n = 0;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 32) ++n;
  return n;
}

}  // namespace

std::unique_ptr<PrinterPort> MakeSpoolPrinter(const Files& files) {
  return std::make_unique<SpoolPrinter>(files);
}

void Printer::Send(std::string_view bytes) { port_.Send(bytes); }

void Printer::EndLine() {
  Send("\r\n");
  column_ = 1;
}

void Printer::Text(std::string_view text, LineEnd endLine) {
  int length = PrintableLength(text);
  if (column_ > 1 && length > kWidth - column_ + 1) EndLine();
  std::string out;
  for (char c : text) {
    auto code = static_cast<unsigned char>(c);
    if (code >= 32) {
      if (column_ > kWidth) {  // a text longer than the line goes on below
        out += "\r\n";
        column_ = 1;
      }
      ++column_;
    } else if (code == '\r') {
      column_ = 1;
    }
    out += c;
  }
  if (!out.empty()) Send(out);
  if (endLine == kEndLine) EndLine();
}

void Printer::Number(double value, LineEnd endLine) { Text(NumberToText(value) + " ", endLine); }

void Printer::Tab(int column) {
  if (column < 1) column = 1;
  if (column_ > column || (column == 1 && column_ > 1)) EndLine();
  if (column_ < column) {
    Send(std::string(std::size_t(column - column_), ' '));
    column_ = column;
  }
}

void Printer::NextZone() {
  int next = ((column_ - 1) / kZone + 1) * kZone + 1;
  if (next > kLastZone) {
    EndLine();
    return;
  }
  Send(std::string(std::size_t(next - column_), ' '));
  column_ = next;
}

}  // namespace console
