// Writes a manual page from the suite's own texts: the companion command's,
// so that 'man caddora' says what 'caddora help' and 'caddora guide' say, or
// a program's, which says what its --help says. The file's name says which.
//
//   make_man caddora.1     make_man birdmain.1
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "caddora/command.h"
#include "shell/command_line.h"
#include "league/settings.h"

namespace {

// Runs the companion command inside this process with an empty input and hands back what it wrote
// to out, so CompanionPage can quote the help and the guide.
std::string Say(std::vector<std::string> words) {
  words.insert(words.begin(), "caddora");
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so the command's name goes in first and words
  // must not change until Main returns.
  for (std::string& word : words) argv.push_back(word.data());
  std::istringstream in;
  std::ostringstream out, err;
  caddora::Main(int(argv.size()), argv.data(), in, out, err);
  return out.str();
}

// Text as roff shows it as it stands: no escapes, no requests.
std::string Verbatim(const std::string& text) {
  // Filling is off between .nf and .fi, which keeps the text's own line breaks.
  std::string page = ".nf\n";
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string escaped;
    // A backslash would start a roff escape; \e prints one, so a\b goes out as a\eb.
    for (char c : line) escaped += c == '\\' ? std::string("\\e") : std::string(1, c);
    // A dot or apostrophe opening a line marks a request. The zero-width \& before it makes it
    // plain text: .ini becomes \&.ini. Put in after the loop, or its own backslash would be
    // escaped too.
    if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\'')) escaped.insert(0, "\\&");
    page += escaped + "\n";
  }
  return page + ".fi\n";
}

std::string Heading(const std::string& command) {
  std::string title = command;
  // The cast matters: toupper is undefined for negative values, which a plain char may hold.
  for (char& c : title) c = char(std::toupper(static_cast<unsigned char>(c)));
  return ".TH " + title + " 1 \"\" \"Caddora " CADDORA_VERSION "\" \"User Commands\"\n";
}

std::string ProgramPage(const std::string& program) {
  std::string command = shell::CommandName(program.c_str());
  std::string help = shell::ProgramHelp(program);
  // Help of a single line without a newline stays whole: npos + 1 is 0, so nothing is erased.
  help.erase(0, help.find('\n') + 1);  // the usage line, which the synopsis is
  return Heading(command) + ".SH NAME\n" + command + " \\- " + shell::ProgramSummary(program) +
         "\n"
         ".SH SYNOPSIS\n"
         ".B " + command + "\n"
         "[\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR]\n"
         ".SH DESCRIPTION\n" + Verbatim(help) +
         ".SH OPTIONS\n"
         ".TP\n.B \\-\\-help\nSays what the program is for, and ends.\n"
         ".TP\n.B \\-\\-version\nSays the version of Caddora, and ends.\n"
         ".SH SEE ALSO\n"
         ".BR caddora (1)\n";
}

std::string CompanionPage() {
  std::string page =
      Heading("caddora") +
      ".SH NAME\n"
      "caddora \\- the companion command of Caddora, a league secretary's suite for golf\n"
      ".SH SYNOPSIS\n"
      ".B caddora\n"
      "[\\fB\\-\\-league\\fR \\fIFOLDER\\fR] \\fICOMMAND\\fR [\\fIARGS\\fR]\n"
      ".SH DESCRIPTION\n"
      "The five programs of the suite (birdmain, birdprnt, birdteam, birdsort and\n"
      "birdaway) run full screen in the league folder they are started in;\n"
      "caddora holds what their screens do not.\n" +
      Verbatim(Say({"help"})) + ".SH COMMANDS\n";
  // Each command gets a subsection of its own, its help passed through Verbatim because it is
  // plain text, while the name stands in the .SS request itself.
  for (const caddora::Command& command : caddora::Commands())
    page += ".SS " + std::string(command.name) + "\n" + Verbatim(std::string(command.help));
  page += ".SH GUIDE\n" + Verbatim(Say({"guide"}));
  page += ".SH ENVIRONMENT\n";
  page += ".TP\n.B XDG_DATA_HOME\nWhere the default league folder is kept: its caddora/league.\n";
  page += ".TP\n.B XDG_CONFIG_HOME\nWhere the user's settings are kept: its caddora/caddora.ini.\n";
  // Settings that no environment variable overrides are passed over.
  for (const league::Setting* setting : league::settings::All)
    if (setting->environment)
      page += ".TP\n.B " + std::string(setting->environment) + "\nOverrides the setting " +
              setting->section + "." + setting->key + " for one run.\n";
  page +=
      ".SH FILES\n"
      ".TP\n.I Caddora.ini\nThe league's settings, in the league folder.\n"
      ".TP\n.I ~/.config/caddora/caddora.ini\nThe user's settings.\n"
      ".TP\n.I ~/.local/share/caddora/league\nThe default league folder.\n";
  page += ".SH SEE ALSO\n";
  std::vector<std::string> programs = shell::ProgramNames();
  // .BR sets its arguments in bold and roman by turns, so the name is bold and the section with
  // its comma is not. The last entry takes no comma.
  for (size_t i = 0; i < programs.size(); ++i)
    page += ".BR " + shell::CommandName(programs[i].c_str()) + " (1)" + (i + 1 < programs.size() ? ",\n" : "\n");
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_man FILE\n";
    return 2;
  }
  // Folder and extension play no part in the choice: man/birdmain.1 gives birdmain.
  std::string name = std::filesystem::path(argv[1]).stem().string();
  std::string page;
  if (name == "caddora") page = CompanionPage();
  // The argument is matched against the command name, but ProgramPage is given the program's own
  // name, from which it derives the command again.
  for (const std::string& program : shell::ProgramNames())
    if (name == shell::CommandName(program.c_str())) page = ProgramPage(program);
  // An empty page means that no name matched. This is settled before the output is opened, so an
  // unknown name neither creates a file nor empties one already there.
  if (page.empty()) {
    std::cerr << "make_man: no page is called " << name << "\n";
    return 2;
  }
  std::ofstream(argv[1], std::ios::binary) << page;
  return 0;
}
