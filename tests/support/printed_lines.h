#pragma once
// Printer bytes as a test expects them: lines of texts at columns.
#include <string>
#include <utility>
#include <vector>

namespace support {

// A printed line: each text from its column, then CR LF.
inline std::string Line(const std::vector<std::pair<int, std::string>>& parts) {
  std::string line;
  for (const auto& [column, text] : parts) {
    if (line.size() < std::size_t(column - 1)) line.resize(std::size_t(column - 1), ' ');
    line += text;
  }
  return line + "\r\n";
}

inline std::string Rule(int length, char c = '=', int column = 1) {
  return Line({{column, std::string(std::size_t(length), c)}});
}

inline std::string Blank(int count = 1) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "\r\n";
  return lines;
}

// The printer's bytes as lines, without their line ends; a last line
// without one is kept too.
inline std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

}  // namespace support
