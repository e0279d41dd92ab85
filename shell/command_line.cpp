/*
 * Answers a program's command line from one table of program names and summaries. The name and
 * summary lookups read that table, the help text is put together from the summary and the
 * lower-case command name, and the answering function prints the help, the version or an error and
 * gives the exit status.
 */
#include "shell/command_line.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/ending.h"

namespace shell {

namespace {

struct About {
  const char* program;
  const char* summary;
};

// The order here is the order ProgramNames gives.
constexpr About kAbout[] = {
    {console::programs::Birdmain, "golfers, scores, handicap indexes, the home course (start here)"},
    {console::programs::Birdprnt, "printed score lists, handicap cards and labels, tee-time sheets"},
    {console::programs::Birdteam, "the team league: configuration, teams, match points, standings"},
    {console::programs::Birdsort, "golfers in handicap order, handicap lists and flights"},
    {console::programs::Birdaway, "the away courses and the choice of the current one"},
};

}  // namespace

std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const About& about : kAbout) names.push_back(about.program);
  return names;
}

// Matched by exact text, capitals included, so a name in CommandName's lower-case form finds
// nothing and gives an empty text.
std::string ProgramSummary(const std::string& program) {
  for (const About& about : kAbout)
    if (program == about.program) return about.summary;
  return "";
}

std::string ProgramHelp(const std::string& program) {
  return "usage: " + CommandName(program.c_str()) + " [--help | --version]\n" + program + ": " +
         ProgramSummary(program) +
         ".\n"
         "\n"
         "One of the five programs of Caddora, a league secretary's suite for golf.\n"
         "It runs full screen in a terminal of at least 80 columns by 25 rows and\n"
         "keeps the league in the current folder: start it in the league folder.\n"
         "The five programs start one another from their menus. The companion\n"
         "command 'caddora' holds the rest: 'caddora help', 'man caddora'.\n";
}

std::string CommandName(std::string_view program) {
  std::string name(program);
  // Through unsigned char, since tolower is undefined for a negative char other than EOF.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Only the first argument is looked at: "--help x" still prints the help and gives 0.
std::optional<int> AnswerCommandLine(int argc, char** argv, const char* program) {
  if (argc < 2) return std::nullopt;
  std::string_view arg = argv[1];
  if (arg == "--help" || arg == "-h") {
    std::fputs(ProgramHelp(program).c_str(), stdout);
    return 0;
  }
  if (arg == "--version") {
    std::printf("%s (Caddora) %s\n", CommandName(program).c_str(), CADDORA_VERSION);
    return 0;
  }
  // To stderr with status 2, so a script can tell a wrong argument from an answered one.
  std::fprintf(stderr, "%s: '%s' is not an option; see '%s --help'\n", CommandName(program).c_str(),
               argv[1], CommandName(program).c_str());
  return 2;
}

}  // namespace shell
