#pragma once
// The suite's settings: a league's in Caddora.ini in the league folder
// (shared by everyone who uses that folder), a user's in caddora.ini in the
// user's configuration folder. A folder without the file behaves as if every
// setting had its fallback value.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "console/file_system.h"

namespace league {

// An ini text: [section] headers and key = value lines. Comments, blank
// lines and keys this version does not know are kept as they were.
class IniText {
 public:
  explicit IniText(std::string text = {});
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

enum class Scope { League, User };

struct Setting {
  Scope scope;
  const char* section;
  const char* key;
  const char* environment;  // overrides the stored value for one run; may be null
  const char* fallback;
  // The companion command that changes it, doing what goes with the change;
  // null where `caddora settings` sets it.
  const char* changedBy;
};

// Every setting the suite knows.
namespace settings {
inline constexpr Setting HandicapMethod{Scope::League, "handicap", "method", nullptr, "classic",
                                        "handicap-method"};
inline constexpr Setting BackupsKept{Scope::League, "backups", "keep", nullptr, "30", nullptr};
inline constexpr Setting Printer{Scope::User, "printing", "printer", "CADDORA_PRINTER", "", "printer"};
inline constexpr Setting Paper{Scope::User, "printing", "paper", "CADDORA_PAPER", "", "paper"};
// In the order `caddora settings` shows them.
inline constexpr const Setting* All[] = {&HandicapMethod, &BackupsKept, &Printer, &Paper};
}  // namespace settings

inline constexpr const char* kLeagueSettingsName = "Caddora.ini";

std::filesystem::path LeagueSettingsPath(const std::filesystem::path& leagueFolder);
// $XDG_CONFIG_HOME/caddora/caddora.ini, else ~/.config/caddora/caddora.ini.
std::filesystem::path UserSettingsPath();

class Settings {
 public:
  explicit Settings(std::filesystem::path leagueFolder, console::FileSystem& system = console::SystemFileSystem());

  // The value in effect: the environment's override, else the stored value,
  // else the fallback.
  std::string Get(const Setting& setting) const;
  std::optional<std::string> Stored(const Setting& setting) const;
  // Stores the value at once, replacing the file crash-safely.
  void Set(const Setting& setting, std::string_view value);
  // The text of the setting's file with the value stored, for a change
  // that is part of a step over several files.
  std::string TextWith(const Setting& setting, std::string_view value) const;

 private:
  std::filesystem::path PathFor(const Setting& setting) const;
  std::filesystem::path leagueFolder_;
  console::FileSystem* system_;
};

}  // namespace league
