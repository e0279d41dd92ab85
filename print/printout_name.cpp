/*
 * Makes a printout's title and its PDF's file name. PrintoutTitle splits the screen's title with
 * Words, turns to the first printed line when that yields nothing, and joins the words
 * capitalised. Words keeps only letters and digits, whereas PrintoutFileName puts the title it is
 * given behind the time unchanged.
 */
#include "print/printout_name.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "print/forms.h"

namespace print {

namespace {

// The cast is needed because isalnum is undefined for negative char values.
bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The words of a title written in spaced capitals ("S K E D") or plainly.
std::vector<std::string> Words(std::string_view title) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < title.size()) {
    while (i < title.size() && title[i] == ' ') ++i;
    // Two blanks end a run, so spaced and plain words may stand in one title.
    std::size_t end = title.find("  ", i);
    if (end == std::string_view::npos) end = title.size();
    std::string_view run = title.substr(i, end - i);
    i = end;
    if (run.empty()) continue;
    // Spaced means that every second character is blank: "S K E D" closes up to SKED, while "TEAM
    // LIST" fails at its E and splits at the blank.
    bool spaced = run.size() >= 3;
    for (std::size_t k = 1; k < run.size() && spaced; k += 2) spaced = run[k] == ' ';
    std::string word;
    for (char c : run) {
      if (c == ' ') {
        if (!spaced && !word.empty()) words.push_back(std::move(word)), word.clear();
      } else if (IsLetterOrDigit(c)) {
        word += c;
      }
    }
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

// The first line the printer bytes print that holds a letter or digit, in
// plain ASCII.
std::string FirstPrintedLine(std::string_view bytes) {
  std::string found;
  LayOutForms(bytes, [&](const Form& form) {
    for (const std::u32string& line : form.lines) {
      // Other characters are dropped first, so a line of ruling alone is passed over.
      std::string ascii;
      for (char32_t c : line)
        if (c < 0x80) ascii += char(c);
      for (char c : ascii)
        if (IsLetterOrDigit(c)) {
          found = ascii;
          return false;
        }
    }
    return true;
  });
  return found;
}

// Limits only the fallback; a screen title keeps all its words.
constexpr std::size_t kMostWordsFromALine = 5;

}  // namespace

std::string PrintoutTitle(std::string_view screenTitle, std::string_view bytes) {
  std::vector<std::string> words = Words(screenTitle);
  if (words.empty()) {
    words = Words(FirstPrintedLine(bytes));
    if (words.size() > kMostWordsFromALine) words.resize(kMostWordsFromALine);
  }
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    for (std::size_t k = 0; k < word.size(); ++k)
      word[k] = char(k == 0 ? std::toupper(static_cast<unsigned char>(word[k]))
                            : std::tolower(static_cast<unsigned char>(word[k])));
    // A title of "Print" alone stays. As out is still empty after a skip, "Print Print List" gives
    // "List".
    if (out.empty() && word == "Print" && i + 1 < words.size()) continue;
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out.empty() ? "Printout" : out;
}

std::string PrintoutFileName(std::string_view title, const console::LocalTime& when) {
  char stamp[32];
  // Zero padding keeps the stamp's width even, so names sort by time: 9:05 gives 0905.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d%02d ", when.year, when.month, when.day,
                when.hour, when.minute);
  return stamp + std::string(title) + ".pdf";
}

}  // namespace print
