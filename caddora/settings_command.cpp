// caddora settings: every setting, its value in effect and where it comes from.
#include <cstdlib>
#include <ostream>

#include "caddora/command.h"
#include "league/settings.h"

namespace caddora {

int RunSettings(Context& context) {
  if (!context.args.empty()) return UsageError(context, "settings takes no arguments");
  league::Settings settings(context.league);
  context.out << "league settings: " << league::LeagueSettingsPath(context.league).string() << "\n"
              << "user settings:   " << league::UserSettingsPath().string() << "\n";
  for (const league::Setting* setting : league::settings::All) {
    std::string from = "default";
    const char* override = setting->environment ? std::getenv(setting->environment) : nullptr;
    if (override && *override)
      from = std::string("from ") + setting->environment;
    else if (settings.Stored(*setting))
      from = setting->scope == league::Scope::League ? "league" : "user";
    std::string value = settings.Get(*setting);
    context.out << setting->section << "." << setting->key << " = "
                << (value.empty() ? "(not set)" : value) << "  [" << from << "]\n";
  }
  return 0;
}

}  // namespace caddora
