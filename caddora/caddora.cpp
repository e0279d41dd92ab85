// The command line: global options, then a subcommand and its arguments.
#include <iostream>
#include <string_view>

#include "caddora/command.h"
#include "console/failure.h"
#include "console/folder_lock.h"
#include "console/step_journal.h"
#include "league/leftovers.h"
#include "league/league_folder.h"

namespace caddora {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: caddora [--league FOLDER] COMMAND [ARGS]\n"
    "The companion of the Caddora programs: what their screens do not hold.\n"
    "--league FOLDER (or -C FOLDER) names the league folder; the default is\n"
    "the current folder when it holds a league, else the default league\n"
    "folder ('caddora where' prints it). 'caddora help COMMAND' says what a\n"
    "command does; 'caddora guide' sets up a first league step by step.\n";

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// A step over several files that a kill cut short is finished or undone
// before any command looks at the league; one line says which. A program
// holding the folder is still making that step, and is left to it.
void FinishCutShortStep(Context& context) {
  if (!console::StepLeftUnfinished(context.league)) return;
  const console::FolderLock lock = console::FolderLock::Take(context.league, "caddora");
  if (lock.Refuses()) return;  // the command itself says why
  if (auto outcome = console::FinishInterruptedStep(console::Files(context.league, context.system)))
    context.err << "caddora: " << console::StepOutcomeText(*outcome) << "\n";
}

// What a command or program killed part-way left behind is cleared, under
// the lock, before the command runs.
void ClearLeftovers(Context& context) {
  const console::Files files(context.league, context.system);
  if (!league::HasLeftovers(files)) return;
  const console::FolderLock lock = console::FolderLock::Take(context.league, "caddora");
  if (lock.state() == console::FolderLock::State::Held) league::ClearLeftovers(files);
}

}  // namespace

int RunHelp(Context& context) {
  if (context.args.empty()) {
    context.out << kUsage << "\ncommands:\n";
    for (const Command& command : Commands()) {
      std::string name(command.name);
      name.resize(std::max<std::size_t>(name.size() + 2, 18), ' ');
      context.out << "  " << name << command.summary << "\n";
    }
    return 0;
  }
  const Command* command = FindCommand(context.args[0]);
  if (!command) return UsageError(context, "no command '" + context.args[0] + "'; see 'caddora help'");
  context.out << command->help;
  return 0;
}

int Main(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err,
         console::FileSystem& system) {
  Context context{{}, {}, in, out, err, system};
  int i = 1;
  for (; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--league" || arg == "-C") {
      if (i + 1 == argc) return UsageError(context, std::string(arg) + " needs a folder");
      context.league = argv[++i];
    } else if (IsHelp(arg)) {
      return RunHelp(context);
    } else if (arg == "--version") {
      out << "caddora " CADDORA_VERSION "\n";
      return 0;
    } else {
      break;
    }
  }
  if (i == argc) return RunHelp(context);
  if (context.league.empty())
    context.league = league::HoldsLeague(".") ? fs::path(".") : league::DefaultLeagueFolder();
  const Command* command = FindCommand(argv[i]);
  if (!command)
    return UsageError(context, "'" + std::string(argv[i]) + "' is not a command; see 'caddora help'");
  for (++i; i < argc; ++i) {
    if (IsHelp(argv[i])) {
      out << command->help;
      return 0;
    }
    context.args.push_back(argv[i]);
  }
  try {
    FinishCutShortStep(context);
    ClearLeftovers(context);
    return command->run(context);
  } catch (const console::Failure& failure) {
    return Fail(context, failure.what());
  } catch (const std::exception& error) {
    return Fail(context, error.what());
  }
}

}  // namespace caddora
