// How a command says it failed; the printing module says it the same way.
#include <ostream>

#include "caddora/command.h"

namespace caddora {

int Fail(Context& context, std::string_view message) {
  context.err << "caddora: " << message << "\n";
  return 1;
}

int UsageError(Context& context, std::string_view message) {
  context.err << "caddora: " << message << "\n";
  return 2;
}

}  // namespace caddora
