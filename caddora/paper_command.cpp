// caddora paper: the paper the printouts are laid on.
#include <ostream>

#include "caddora/command.h"
#include "league/settings.h"
#include "print/paper.h"

namespace caddora {

// With no argument the paper in effect is told and nothing is stored; with one, the choice is
// checked before Set is called, so an unknown size leaves the setting as it was.
int RunPaper(Context& context) {
  league::Settings settings(context.league);
  const league::Setting& setting = league::settings::Paper;
  if (context.args.empty()) {
    std::string chosen = settings.Get(setting);
    // Text that names no paper, an empty value included, still gets a paper from ChosenPaper; the
    // note then says where that size came from.
    bool named = print::PaperNamed(chosen).has_value();
    context.out << print::NameOf(print::ChosenPaper(chosen))
                << (named ? "" : " (the system's paper size)") << "\n";
    return 0;
  }
  if (context.args.size() > 1) return UsageError(context, "paper takes one size: letter, a4 or default");
  std::string value = context.args[0];
  if (value == "default") {
    // The word default is handed to Set as an empty value, not as a word.
    value.clear();
  } else if (auto paper = print::PaperNamed(value)) {
    value = print::NameOf(*paper);
  } else {
    return UsageError(context, "unknown paper '" + value + "'; choose letter, a4 or default");
  }
  settings.Set(setting, value);
  context.out << "paper: " << print::NameOf(print::ChosenPaper(value))
              << (value.empty() ? " (the system's paper size)" : "") << "\n";
  return 0;
}

}  // namespace caddora
