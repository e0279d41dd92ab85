#pragma once
// A program's own command line: it takes no arguments but --help and
// --version, which are answered before the terminal or any file is touched.
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The exit status when the command line was answered (help, version, or a
// wrong argument), or nothing when the program is to run.
std::optional<int> AnswerCommandLine(int argc, char** argv, const char* program);

// The program's name as it is started: "birdmain" for Birdmain.
std::string CommandName(std::string_view program);

}  // namespace shell
