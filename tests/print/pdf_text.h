#pragma once
// A PDF's text read back as pdftotext lays it out: one list of lines a page,
// the sheet's margin taken off.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "print/paper.h"
#include "print/pdf.h"

inline std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

using PageLines = std::vector<std::vector<std::string>>;

// Each page's lines through its last non-blank one, trailing blanks off.
inline PageLines PdfText(const std::filesystem::path& pdf, print::Paper paper) {
  std::string text = CommandOutput("pdftotext -layout -fixed " +
                                   std::to_string(print::ColumnPitch(paper)) + " '" +
                                   pdf.string() + "' - 2>&1");
  PageLines pages(1);
  std::string line;
  for (char c : text) {
    if (c == '\f') {
      pages.emplace_back();
    } else if (c == '\n') {
      pages.back().push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (pages.back().empty()) pages.pop_back();  // after the last page's feed
  std::size_t margin = std::string::npos;
  for (auto& page : pages)
    for (auto& l : page) {
      l.erase(l.find_last_not_of(' ') + 1);
      if (!l.empty()) margin = std::min(margin, l.find_first_not_of(' '));
    }
  for (auto& page : pages) {
    for (auto& l : page) l.erase(0, std::min(margin, l.size()));
    while (!page.empty() && page.back().empty()) page.pop_back();
  }
  return pages;
}
