#pragma once
// A program's own command line: it takes no arguments but --help and
// --version, which are answered before the terminal or any file is touched.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The exit status when the command line was answered (help, version, or a
// wrong argument), or nothing when the program is to run.
std::optional<int> AnswerCommandLine(int argc, char** argv, const char* program);

// The five programs by name ("Birdmain", ...), what each is for in a few
// words, and what --help says of it (its manual page says the same).
std::vector<std::string> ProgramNames();
std::string ProgramSummary(const std::string& program);
std::string ProgramHelp(const std::string& program);

// The program's name as it is started: "birdmain" for Birdmain.
std::string CommandName(std::string_view program);

}  // namespace shell
