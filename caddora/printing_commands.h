#pragma once
// The subcommands that draw PDFs or talk to the print service. They live in
// a module of their own, loaded when one of them runs, so that every other
// command starts without FreeType, CUPS and what they bring.
#include "caddora/command.h"

namespace caddora {

inline constexpr const char* kPrintingModuleName = "printing_commands.so";
inline constexpr const char* kPrintingModuleEntry = "caddora_printing_command";
// Runs the named printing command ("pdf", "print", "printer"); its exit status.
using RunPrintingCommand = int (*)(const char* name, Context& context);

namespace printing {
int RunPdf(Context& context);
int RunPrint(Context& context);
int RunPrinter(Context& context);
}  // namespace printing

}  // namespace caddora
