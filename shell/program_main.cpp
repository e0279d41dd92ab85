// A real program's start and end: its command line, the terminal, the
// current folder as the league folder, the spool printer and the printouts'
// PDFs and print jobs, the closing line
// naming that folder, and the hand-over to a sibling program.
#include "shell/program_main.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "console/folder_lock.h"
#include "console/step_notice.h"
#include "console/terminal.h"
#include "shell/command_line.h"
#include "shell/site_upkeep.h"
#include "shell/module_printouts.h"
#include "shell/suite_programs.h"

namespace shell {

using console::Console;
using console::Ending;
using console::FolderLock;
using console::kEndLine;

namespace {

int StartProgram(const char* argv0, const std::string& name) {
  const std::filesystem::path program = SuiteProgram(name, argv0);
  StartSuiteProgram(program);
  std::fprintf(stderr, "Caddora could not start %s (%s): %s\n", name.c_str(), program.c_str(),
               std::strerror(errno));
  return 1;
}

void SayLocksUnsupported(Console& console) {
  console.ClearScreen();
  console.PutText("This league folder cannot be locked: make sure no one else uses it while", kEndLine);
  console.PutText("Caddora runs here.", kEndLine);
  console.PutText("Press any key to continue", kEndLine);
  console.WaitKey();
}

// One line on the restored terminal, so the secretary knows where the
// league just worked on lives.
void SaySiteFailed(Console& console, const std::string& failure) {
  console.ClearScreen();
  console.PutText("The league's website was not brought up to date when the last program", kEndLine);
  console.PutText("ended: " + failure.substr(0, failure.find('\n')).substr(0, 70), kEndLine);
  console.PutText("It is tried again when a program ends after a change, or run: caddora site", kEndLine);
  console.PutText("Press any key to continue", kEndLine);
  console.WaitKey();
}

void SayLeagueFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (!error) std::printf("League folder: %s\n", folder.c_str());
}

}  // namespace

int ProgramMain(int argc, char** argv, const char* program, const console::ProgramBody& body) {
  if (auto status = AnswerCommandLine(argc, argv, program)) return *status;
  if (auto problem = console::TerminalProblem()) {
    std::fprintf(stderr, "%s: %s\n", CommandName(program).c_str(), problem->c_str());
    return 1;
  }
  const char* argv0 = argv[0];
  Ending ending;
  std::optional<std::string> siteFailure;
  // Taken before anything else, so a second copy touches no file.
  FolderLock lock = FolderLock::Take(".", program);
  if (lock.Refuses()) {
    std::fprintf(stderr, "%s\n", lock.RefusalText(".").c_str());
    return 1;
  }
  try {
    console::Files files(".");
    for (const std::filesystem::path& folder : ShippedFolders(argv0)) files.AddReadOnlyFolder(folder);
    auto printer = console::MakeSpoolPrinter(files);
    ModulePrintouts printouts(files.folder());
    console::TerminalFrontend terminal;
    Console console(terminal, files, *printer);
    console.SetPrintoutDelivery(&printouts);
    // Ending, however it ends, finishes the printout under way.
    struct EndPrintoutLast {
      Console& console;
      ~EndPrintoutLast() {
        try {
          console.EndPrintout();
        } catch (const std::exception&) {
          // Ending on a failure already: the printout's copy is delivered
          // whole even when the spool takes no more.
        }
      }
    } endPrintoutLast{console};
    if (lock.state() == FolderLock::State::Unsupported && !lock.UnsupportedSaidBefore())
      SayLocksUnsupported(console);
    // Before anything reads the league: a step a kill cut short.
    console::FinishCutShortStep(console);
    SiteUpkeep site(files.folder());
    if (const std::optional<std::string> failure = site.LastFailure()) SaySiteFailed(console, *failure);
    ending = console::RunProgram(console, body);
    // A spool that fails at the last bytes is said like any failure.
    console.EndPrintout();
    if (ending.kind != Ending::Kind::Failed) siteFailure = site.AtEnd(files.system());
  } catch (const console::Interrupted& interrupted) {
    // The terminal is restored by now; end as the signal would have.
    SayLeagueFolder();
    std::fflush(stdout);
    ::signal(interrupted.signal, SIG_DFL);
    ::raise(interrupted.signal);
    return 128 + interrupted.signal;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Caddora stopped: %s\n", error.what());
    SayLeagueFolder();
    return 1;
  }
  if (siteFailure) std::fprintf(stderr, "The league's website was not rebuilt: %s\n", siteFailure->c_str());
  if (ending.kind == Ending::Kind::HandOver) {
    lock.HandOver();
    // Back here only when the program could not be started.
    const int status = StartProgram(argv0, ending.program);
    SayLeagueFolder();
    return status;
  }
  // A script must tell a failure from a normal end.
  if (ending.kind == Ending::Kind::Failed)
    std::fprintf(stderr, "%s: %s\n", CommandName(program).c_str(), ending.failure.c_str());
  SayLeagueFolder();
  return ending.kind == Ending::Kind::Failed ? 1 : 0;
}

}  // namespace shell
