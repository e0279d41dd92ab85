#pragma once
// What a spool of printer bytes looks like on continuous forms: 80 columns at
// 10 characters per inch, 66 lines of 6 per inch to a form.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

inline constexpr int kFormColumns = 80;
inline constexpr int kFormLines = 66;

// One form: its 66 lines as Unicode text, trailing blanks left off.
struct Form {
  std::vector<std::u32string> lines = std::vector<std::u32string>(kFormLines);
  bool operator==(const Form&) const = default;
};

// The forms the bytes fill, as a line printer would: CR back to column 1, LF
// down a line, FF to the top of the next form, Esc "N" n leaves the last n
// lines of every form blank from then on; other control bytes print nothing.
// A line that reaches column 80 goes on at column 1 of the next line. A
// character printed over another hides it unless it is a blank.
std::vector<Form> LayOutForms(std::string_view bytes);
// The same forms one at a time, each handed on as it is filled; laying out
// stops when each gives false.
void LayOutForms(std::string_view bytes, const std::function<bool(const Form&)>& each);

// The forms as UTF-8 text with plain line ends: each form's lines up to its
// last written one, forms one blank line apart.
std::string FormsAsText(const std::vector<Form>& forms);

std::string Utf8(std::u32string_view text);

}  // namespace print
