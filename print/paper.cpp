/*
 * Settles which sheet to print on from a setting, the environment, papersize files or the locale.
 * Each source must match one of the two known papers; one that does not is passed over for the
 * next, and Letter is the last resort. A papersize file that is missing or has no word gives an
 * empty name, which matches no paper, so the search simply goes on.
 */
#include "print/paper.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace print {

namespace {

std::string Lower(std::string_view text) {
  std::string out;
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast.
  for (char c : text) out += char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The first word of a papersize file that is not in a comment.
std::string PapersizeFile(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    auto hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    auto start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos) continue;
    auto end = line.find_first_of(" \t\r", start);
    // When the word runs to the end of the line, end is npos and substr stops at the last
    // character.
    return line.substr(start, end - start);
  }
  return "";
}

std::optional<Paper> LocalePaper() {
  // The empty name takes the locale from the environment and leaves the program's own locale
  // unchanged.
  locale_t locale = ::newlocale(LC_PAPER_MASK, "", locale_t(0));
  if (!locale) return std::nullopt;
  // glibc gives the width in millimetres: 216 for Letter, 210 for A4.
  auto width = reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_WIDTH, locale));
  ::freelocale(locale);
  if (width == 216) return Paper::Letter;
  if (width == 210) return Paper::A4;
  return std::nullopt;
}

}  // namespace

PaperSize SizeOf(Paper paper) {
  // A4 is 210 by 297 mm, and 210 / 25.4 * 72 gives 595.28 points.
  if (paper == Paper::A4) return {595.28, 841.89};
  return {612, 792};
}

const char* NameOf(Paper paper) { return paper == Paper::A4 ? "a4" : "letter"; }

std::optional<Paper> PaperNamed(std::string_view name) {
  std::string lower = Lower(name);
  if (lower == "letter") return Paper::Letter;
  if (lower == "a4") return Paper::A4;
  return std::nullopt;
}

Paper SystemPaper() {
  const char* variable = std::getenv("PAPERSIZE");
  if (variable && *variable)
    if (auto paper = PaperNamed(variable)) return *paper;
  // Where libpaper looks: the user's file, then the system's.
  const char* conf = std::getenv("PAPERCONF");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::vector<std::string> files;
  if (conf && *conf) files.push_back(conf);
  // HOME counts only when XDG_CONFIG_HOME is unset or empty.
  if (config && *config) files.push_back(std::string(config) + "/papersize");
  else if (home && *home) files.push_back(std::string(home) + "/.config/papersize");
  files.push_back("/etc/papersize");
  for (const std::string& file : files)
    if (auto paper = PaperNamed(PapersizeFile(file))) return *paper;
  return LocalePaper().value_or(Paper::Letter);
}

Paper ChosenPaper(std::string_view setting) {
  return PaperNamed(setting).value_or(SystemPaper());
}

}  // namespace print
