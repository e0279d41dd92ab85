#pragma once
// The companion command's subcommands, in the style of git: `caddora NAME
// [ARGS]`. Each is one small file; this is the table they are found in.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "console/file_system.h"

namespace caddora {

// What a subcommand runs with.
struct Context {
  std::vector<std::string> args;  // after the subcommand's name
  std::filesystem::path league;   // the league folder
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  console::FileSystem& system;  // every change to the league's files goes through it
};

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for `caddora help`
  std::string_view help;     // the whole of `caddora NAME --help`
  int (*run)(Context&);
};

// Every subcommand, in the order `caddora help` lists them.
const std::vector<Command>& Commands();
const Command* FindCommand(std::string_view name);

// Runs the command line; returns the exit status.
int Main(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err,
         console::FileSystem& system = console::SystemFileSystem());

// One line on the error stream; the status for a failure (1) or a command
// line that does not fit the command (2).
int Fail(Context& context, std::string_view message);
int UsageError(Context& context, std::string_view message);

int RunHelp(Context& context);
int RunSettings(Context& context);
int RunHandicapMethod(Context& context);
int RunBackups(Context& context);
int RunBackup(Context& context);
int RunRestore(Context& context);
int RunPaper(Context& context);
int RunPdf(Context& context);
int RunText(Context& context);
int RunPrinter(Context& context);
int RunPrint(Context& context);
int RunWhere(Context& context);
int RunGuide(Context& context);
int RunDemo(Context& context);
int RunExport(Context& context);
int RunImport(Context& context);
int RunHistory(Context& context);

}  // namespace caddora
