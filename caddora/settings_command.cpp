// caddora settings: every setting, its value in effect and where it comes from.
#include <cstdlib>
#include <ostream>
#include <string>

#include "caddora/command.h"
#include "league/settings.h"

namespace caddora {

namespace {

const league::Setting* SettingNamed(std::string_view name) {
  for (const league::Setting* setting : league::settings::All)
    if (name == std::string(setting->section) + "." + setting->key) return setting;
  return nullptr;
}

// A count of backups is a whole number from 1 up.
bool IsCount(const std::string& text) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  return std::stoi(text) >= 1;
}

int Change(Context& context) {
  const std::string& name = context.args[0];
  const league::Setting* setting = SettingNamed(name);
  if (!setting) return UsageError(context, "no setting '" + name + "'; see 'caddora settings'");
  if (setting->changedBy)
    return UsageError(context, name + " is changed with 'caddora " + setting->changedBy + "'");
  const std::string& value = context.args[1];
  if (setting == &league::settings::BackupsKept && !IsCount(value))
    return UsageError(context, "backups.keep takes a whole number from 1 up");
  league::Settings(context.league).Set(*setting, value);
  context.out << name << " = " << value << "\n";
  return 0;
}

}  // namespace

int RunSettings(Context& context) {
  if (context.args.size() == 2) return Change(context);
  if (!context.args.empty()) return UsageError(context, "settings takes a setting and its value, or nothing");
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
