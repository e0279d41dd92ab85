// caddora settings: every setting, its value in effect and where it comes from.
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "caddora/command.h"
#include "console/folder_lock.h"
#include "league/backups.h"
#include "league/handicap_method.h"
#include "league/settings.h"
#include "print/paper.h"

namespace caddora {

namespace {

// The name must match section, dot and key exactly, as in backups.keep. The pointer returned is to
// the shared setting itself, not a copy, which the comparisons by address in Unusable and Change
// rely on.
const league::Setting* SettingNamed(std::string_view name) {
  for (const league::Setting* setting : league::settings::All)
    if (name == std::string(setting->section) + "." + setting->key) return setting;
  return nullptr;
}

// Why a value given for a setting cannot be used, or nothing when it can.
std::optional<std::string> Unusable(const league::Setting& setting, const std::string& value) {
  // Settings are told apart by address, so the caller must pass the object from league::settings;
  // a copy would match no test and any value would pass as usable.
  if (&setting == &league::settings::BackupsKept && !league::BackupsCount(value))
    return "is not a whole number from 1 up";
  if (&setting == &league::settings::HandicapMethod && !league::HandicapMethodNamed(value))
    return "is not a handicap method (classic or whs)";
  // An empty paper is no error: it is what 'caddora paper default' sets.
  if (&setting == &league::settings::Paper && !value.empty() && !print::PaperNamed(value))
    return "is not a paper (letter or a4)";
  return std::nullopt;
}

int Change(Context& context) {
  const std::string& name = context.args[0];
  const league::Setting* setting = SettingNamed(name);
  if (!setting) return UsageError(context, "no setting '" + name + "'; see 'caddora settings'");
  // A setting with a command of its own is turned away here, so that whatever that command checks
  // or converts is not passed by.
  if (setting->changedBy)
    return UsageError(context, name + " is changed with 'caddora " + setting->changedBy + "'");
  const std::string& value = context.args[1];
  if (setting == &league::settings::BackupsKept && Unusable(*setting, value))
    return UsageError(context, "backups.keep takes a whole number from 1 up");
  // The league's file is not changed under a program or another command
  // that has the folder, and may write it too.
  std::optional<console::FolderLock> lock;
  // Only a setting of league scope needs the folder lock. The lock is declared outside this block
  // so that it is still held when Set writes below.
  if (setting->scope == league::Scope::League) {
    lock.emplace(console::FolderLock::Take(context.league, "caddora settings"));
    if (lock->Refuses()) return Fail(context, lock->RefusalText(context.league));
  }
  league::Settings(context.league, context.system).Set(*setting, value);
  context.out << name << " = " << value << "\n";
  return 0;
}

}  // namespace

int RunSettings(Context& context) {
  // Two arguments change a setting and none lists them; one alone, or more than two, is a usage
  // error.
  if (context.args.size() == 2) return Change(context);
  if (!context.args.empty()) return UsageError(context, "settings takes a setting and its value, or nothing");
  league::Settings settings(context.league);
  context.out << "league settings: " << league::LeagueSettingsPath(context.league).string() << "\n"
              << "user settings:   " << league::UserSettingsPath().string() << "\n";
  for (const league::Setting* setting : league::settings::All) {
    std::string from = "default";
    const char* override = setting->environment ? std::getenv(setting->environment) : nullptr;
    // The source is worked out in order: the environment, then a stored value, then the default. A
    // variable that is set but empty counts as not set.
    if (override && *override)
      from = std::string("from ") + setting->environment;
    else if (settings.Stored(*setting))
      from = setting->scope == league::Scope::League ? "league" : "user";
    std::string value = settings.Get(*setting);
    // A value that cannot be used is shown beside the one used instead.
    if (std::optional<std::string> why = Unusable(*setting, value)) {
      // Names the owner of the rejected value by the same order as above, before the value is
      // replaced by the fallback. A league setting backups.keep stored as 0 would show its
      // fallback with the note: default; the league's "0" is not a whole number from 1 up. The
      // stored value itself is left alone.
      std::string whose = override && *override ? std::string(setting->environment) + "'s"
                          : setting->scope == league::Scope::League ? "the league's"
                                                                    : "your";
      from = "default; " + whose + " \"" + value + "\" " + *why;
      value = setting->fallback;
    }
    context.out << setting->section << "." << setting->key << " = "
                << (value.empty() ? "(not set)" : value) << "  [" << from << "]\n";
  }
  return 0;
}

}  // namespace caddora
