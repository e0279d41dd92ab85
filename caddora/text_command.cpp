// caddora text: a file of printer bytes as plain UTF-8 text.
#include <ostream>

#include "caddora/command.h"
#include "print/forms.h"
#include "print/spool_file.h"

namespace caddora {

int RunText(Context& context) {
  if (context.args.size() != 1) return UsageError(context, "text needs one file; see 'caddora text --help'");
  context.out << print::FormsAsText(print::LayOutForms(print::ReadSpoolFile(context.args[0])));
  return 0;
}

}  // namespace caddora
