// The printing commands' module: its one entry runs one of them. A failure
// is said here, inside the module that raised it.
#include <exception>
#include <string_view>

#include "caddora/printing_commands.h"

extern "C" __attribute__((visibility("default"))) int caddora_printing_command(const char* name,
                                                                               caddora::Context& context) {
  using namespace caddora;
  try {
    const std::string_view command = name;
    if (command == "pdf") return printing::RunPdf(context);
    if (command == "print") return printing::RunPrint(context);
    if (command == "printer") return printing::RunPrinter(context);
    return Fail(context, "the printing module has no command '" + std::string(command) + "'");
  } catch (const std::exception& error) {
    return Fail(context, error.what());
  }
}
