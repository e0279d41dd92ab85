/*
 * Turns a stream of printer bytes into pages of text by moving a print position over lines and
 * columns. LayOutForms reads the bytes in order and steers one Carriage, which fills a single
 * form, trims it, hands it to the callback, then clears and reuses it. A callback that keeps a
 * form must therefore copy it, as the vector overload does.
 */
#include "print/forms.h"

#include <cstdint>
#include <optional>

#include "console/cp437.h"

namespace print {

namespace {

constexpr char kEsc = 27, kCr = 13, kLf = 10, kFf = 12;

void TrimLine(std::u32string& line) {
  auto end = line.find_last_not_of(U' ');
  line.resize(end == std::u32string::npos ? 0 : end + 1);
}

// Hands each form on as it is filled, so a long printout is never held whole.
class Carriage {
 public:
  explicit Carriage(const std::function<bool(const Form&)>& each) : each_(each) {}
  bool stopped() const { return stopped_; }
  void Finish() {
    // A form left blank at the end was only fed, not printed on.
    if (current_ && written_) Hand();
  }

  void Print(std::uint8_t code) {
    // The wrap waits for the next character, so 80 characters followed by CR and LF move down one
    // line, not two.
    if (column_ >= kFormColumns) {
      column_ = 0;
      LineFeed();
    }
    std::u32string& line = Current().lines[std::size_t(line_)];
    char32_t glyph = console::Cp437ToUnicode(code);
    if (line.size() == std::size_t(column_)) {
      line.push_back(glyph);
    } else {
      // After a line feed without a carriage return the line can be shorter than the column: at
      // column_ 5 an empty line grows to 6 characters, blank up to the new one.
      if (line.size() < std::size_t(column_)) line.resize(std::size_t(column_) + 1, U' ');
      if (glyph != U' ') line[std::size_t(column_)] = glyph;
    }
    // Spaces count as well, so a last form holding only spaces is still handed on.
    written_ = true;
    ++column_;
  }
  void CarriageReturn() { column_ = 0; }
  void LineFeed() {
    Current();
    // With 6 lines skipped, the feed from index 59 gives 60 and ends the form; the column is kept.
    if (++line_ >= kFormLines - skip_) NextForm();
  }
  void FormFeed() {
    NextForm();
    column_ = 0;
  }
  // A count of 66 or more would leave no line to print on, so it turns the skip off.
  void SkipOverPerforation(int lines) { skip_ = lines < kFormLines ? lines : 0; }

 private:
  void NextForm() {
    Current();
    Hand();
    // The next form in the same lines, their room kept.
    for (std::u32string& line : current_->lines) line.clear();
    written_ = false;
    line_ = 0;
  }
  void Hand() {
    for (std::u32string& line : current_->lines) TrimLine(line);
    if (!stopped_ && !each_(*current_)) stopped_ = true;
  }
  Form& Current() {
    if (!current_) current_.emplace();
    return *current_;
  }
  const std::function<bool(const Form&)>& each_;
  std::optional<Form> current_;
  bool written_ = false;  // anything on the current form
  bool stopped_ = false;
  int line_ = 0, column_ = 0, skip_ = 0;
};

}  // namespace

void LayOutForms(std::string_view bytes, const std::function<bool(const Form&)>& each) {
  Carriage carriage(each);
  for (std::size_t i = 0; i < bytes.size() && !carriage.stopped(); ++i) {
    auto code = static_cast<std::uint8_t>(bytes[i]);
    if (code >= 32) {
      carriage.Print(code);
    } else if (code == kCr) {
      carriage.CarriageReturn();
    } else if (code == kLf) {
      carriage.LineFeed();
    } else if (code == kFf) {
      carriage.FormFeed();
    } else if (code == kEsc && i + 1 < bytes.size() && bytes[i + 1] == 'N') {
      if (i + 2 < bytes.size()) carriage.SkipOverPerforation(static_cast<std::uint8_t>(bytes[i + 2]));
      // Steps over the count too, which would otherwise be taken as a character or control code.
      i += 2;
    }
  }
  if (!carriage.stopped()) carriage.Finish();
}

std::vector<Form> LayOutForms(std::string_view bytes) {
  std::vector<Form> forms;
  LayOutForms(bytes, [&](const Form& form) {
    forms.push_back(form);
    return true;
  });
  return forms;
}

std::string Utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) console::AppendUtf8(c, out);
  return out;
}

std::string FormsAsText(const std::vector<Form>& forms) {
  std::string out;
  for (std::size_t f = 0; f < forms.size(); ++f) {
    const auto& lines = forms[f].lines;
    // A blank form adds only its separator, so page breaks still show.
    std::size_t used = lines.size();
    while (used > 0 && lines[used - 1].empty()) --used;
    if (f > 0) out += '\n';
    for (std::size_t i = 0; i < used; ++i) out += Utf8(lines[i]) + '\n';
  }
  return out;
}

}  // namespace print
