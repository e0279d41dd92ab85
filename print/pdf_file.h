#pragma once
// A PDF file written as it is made: numbered objects handed on in pieces of
// a bounded size, streams deflated, the cross-reference table at the end.
#include <zlib.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace print {

class PdfFile {
 public:
  explicit PdfFile(const console::ByteSink& write);
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // A number for an object written later, in any order.
  int NewObject();
  void Object(int number, std::string_view body);
  // A stream object: its dictionary's entries besides the length and filter.
  void Stream(int number, std::string_view entries, std::string_view data);
  // The cross-reference table and trailer; everything handed on.
  void Finish(int catalog, int info);

 private:
  void Begin(int number);
  void Flush();
  const console::ByteSink& write_;
  std::string pending_;
  std::size_t written_ = 0;  // before pending_
  std::vector<std::size_t> offsets_{0};
  z_stream zip_{};
  std::string deflated_;
};

}  // namespace print
