/*
 * Builds a PDF in pending_ and hands it to write_ each time an object or table entry brings it to
 * kPiece bytes. NewObject reserves a number, Object or Stream writes that object and records where
 * it starts, and Finish turns the recorded offsets into the cross-reference table, so each
 * reserved number must be written before Finish. Offsets count from the start of the file:
 * written_ plus what is still pending.
 */
#include "print/pdf_file.h"

#include <charconv>
#include <cstdio>

#include "print/pdf.h"

namespace print {

namespace {

// Handed on in pieces about this large, so a long printout's PDF is never
// held whole.
constexpr std::size_t kPiece = 256 * 1024;

void Append(std::string& out, std::size_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

// The sink is kept by reference, so it must outlive this object.
PdfFile::PdfFile(const console::ByteSink& write) : write_(write) {
  // The fastest level: the text compresses well at any level, and a
  // league's printout is thousands of pages.
  if (deflateInit(&zip_, Z_BEST_SPEED) != Z_OK) throw RenderError("no memory for compressing the PDF");
  // The size is checked only after an object is appended, hence the room beyond kPiece.
  pending_.reserve(kPiece + 64 * 1024);
  pending_ += "%PDF-1.5\n%\xb5\xed\xae\xfb\n";
}

PdfFile::~PdfFile() { deflateEnd(&zip_); }

int PdfFile::NewObject() {
  offsets_.push_back(0);
  return int(offsets_.size() - 1);
}

void PdfFile::Begin(int number) {
  // Taken before the number is appended, because the table must point at the object's first byte.
  offsets_[std::size_t(number)] = written_ + pending_.size();
  Append(pending_, std::size_t(number));
  pending_ += " 0 obj\n";
}

void PdfFile::Object(int number, std::string_view body) {
  Begin(number);
  pending_ += body;
  pending_ += "\nendobj\n";
  if (pending_.size() >= kPiece) Flush();
}

void PdfFile::Stream(int number, std::string_view entries, std::string_view data) {
  // One deflate state serves every stream; the reset also zeroes total_out, which gives the length
  // below.
  deflateReset(&zip_);
  // With deflateBound's room a single Z_FINISH call can finish the stream.
  deflated_.resize(deflateBound(&zip_, uLong(data.size())));
  zip_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zip_.avail_in = uInt(data.size());
  zip_.next_out = reinterpret_cast<Bytef*>(deflated_.data());
  zip_.avail_out = uInt(deflated_.size());
  if (deflate(&zip_, Z_FINISH) != Z_STREAM_END) throw RenderError("the PDF could not be compressed");
  deflated_.resize(zip_.total_out);
  Begin(number);
  pending_ += "<< /Length ";
  Append(pending_, deflated_.size());
  pending_ += " /Filter /FlateDecode ";
  pending_ += entries;
  pending_ += " >>\nstream\n";
  pending_ += deflated_;
  pending_ += "\nendstream\nendobj\n";
  if (pending_.size() >= kPiece) Flush();
}

void PdfFile::Finish(int catalog, int info) {
  // Fixed before the table is appended; flushes inside the loop move bytes from pending_ to
  // written_.
  const std::size_t xref = written_ + pending_.size();
  pending_ += "xref\n0 ";
  Append(pending_, offsets_.size());
  pending_ += "\n0000000000 65535 f \n";
  for (std::size_t i = 1; i < offsets_.size(); ++i) {
    // An entry is exactly 20 bytes, ten digits of offset first, and the 21st char here holds the
    // terminating null.
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_[i]);
    pending_.append(entry, 20);
    if (pending_.size() >= kPiece) Flush();
  }
  pending_ += "trailer\n<< /Size ";
  Append(pending_, offsets_.size());
  pending_ += " /Root ";
  Append(pending_, std::size_t(catalog));
  pending_ += " 0 R /Info ";
  Append(pending_, std::size_t(info));
  pending_ += " 0 R >>\nstartxref\n";
  Append(pending_, xref);
  pending_ += "\n%%EOF\n";
  Flush();
}

void PdfFile::Flush() {
  if (pending_.empty()) return;
  write_(pending_);
  written_ += pending_.size();
  pending_.clear();
}

}  // namespace print
