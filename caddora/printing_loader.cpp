// The printing commands, each run by the module loaded on first use.
#include "caddora/printing_commands.h"
#include "shell/suite_programs.h"

namespace caddora {

namespace {

int RunInModule(const char* name, Context& context) {
  const auto run = reinterpret_cast<RunPrintingCommand>(shell::SuiteModuleEntry(kPrintingModuleName, kPrintingModuleEntry));
  if (!run) return Fail(context, std::string("the printing module (") + kPrintingModuleName + ") could not be loaded");
  return run(name, context);
}

}  // namespace

int RunPdf(Context& context) { return RunInModule("pdf", context); }
int RunPrint(Context& context) { return RunInModule("print", context); }
int RunPrinter(Context& context) { return RunInModule("printer", context); }

}  // namespace caddora
