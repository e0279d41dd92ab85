#pragma once
// Runs the companion command as a user types it, and keeps what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "caddora/command.h"

struct CaddoraResult {
  int status;
  std::string out, err;
};

inline CaddoraResult RunCaddora(std::vector<std::string> words, const std::string& input = {},
                                console::FileSystem& system = console::SystemFileSystem()) {
  words.insert(words.begin(), "caddora");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  std::istringstream in(input);
  std::ostringstream out, err;
  int status = caddora::Main(int(argv.size()), argv.data(), in, out, err, system);
  return {status, out.str(), err.str()};
}
