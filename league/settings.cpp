/*
 * Reads and changes settings kept as ini text, in one file for the league and one for the user.
 * Settings picks the file by the setting's scope and reads it afresh at each call, so no value is
 * cached. IniText does the parsing: it cuts its text into lines, follows which section each line
 * stands in and compares names exactly, case included. A change edits that text, which is then
 * written back whole.
 */
#include "league/settings.h"

#include <cstdlib>
#include <vector>

#include "console/files.h"

namespace league {

namespace fs = std::filesystem;

namespace {

std::string_view Trim(std::string_view text) {
  // The carriage return counts as a blank, so a file with CRLF line ends gives the same names and
  // values as one with LF.
  const char* blanks = " \t\r";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

bool IsComment(std::string_view line) { return line.empty() || line[0] == ';' || line[0] == '#'; }

// The section a header line opens, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  // The size test comes first because front() and back() need a line that is not empty.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return Trim(line.substr(1, line.size() - 2));
}

struct KeyLine {
  std::string_view key, value;
};

std::optional<KeyLine> KeyOf(std::string_view line) {
  if (IsComment(line)) return std::nullopt;
  // Only the first equals sign splits the line: a = b=c has the key a and the value b=c.
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// The lines are views into the given text, without their line feeds, and hold only while that text
// stays unchanged. A line feed at the very end adds no empty line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A settings file not there yet reads as empty.
std::string ReadWhole(const fs::path& path) { return console::ReadFileBytes(path).value_or(""); }

}  // namespace

IniText::IniText(std::string text) : text_(std::move(text)) {}

std::optional<std::string> IniText::Get(std::string_view section, std::string_view key) const {
  std::string_view current;
  for (std::string_view raw : Lines(text_)) {
    std::string_view line = Trim(raw);
    if (auto opened = SectionOf(line)) {
      current = *opened;
    } else if (auto found = KeyOf(line); found && current == section && found->key == key) {
      // The first match ends the search, here as in Set, so of a repeated key the same line is
      // read and changed.
      return std::string(found->value);
    }
  }
  return std::nullopt;
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry = std::string(key) + " = " + std::string(value);
  std::string_view current;
  bool inSection = false;
  std::size_t sectionEnd = std::string::npos;  // where a new key of the section goes
  std::size_t offset = 0;
  for (std::string_view raw : Lines(text_)) {
    std::size_t next = offset + raw.size() + 1;
    std::string_view line = Trim(raw);
    if (auto opened = SectionOf(line)) {
      current = *opened;
      inSection = current == section;
      if (inSection) sectionEnd = std::min(next, text_.size());
    } else if (inSection) {
      if (auto found = KeyOf(line); found && found->key == key) {
        bool crlf = !raw.empty() && raw.back() == '\r';
        // The line feed lies outside raw and stays; a carriage return lies inside it and has to be
        // put back. The views from Lines no longer hold after this, so the loop must not go on.
        text_.replace(offset, raw.size(), entry + (crlf ? "\r" : ""));
        return;
      }
      if (!line.empty()) sectionEnd = std::min(next, text_.size());
    }
    offset = next;
  }
  if (!text_.empty() && text_.back() != '\n') text_ += '\n';
  if (sectionEnd == std::string::npos) {
    text_ += "[" + std::string(section) + "]\n" + entry + "\n";
  } else {
    text_.insert(std::min(sectionEnd, text_.size()), entry + "\n");
  }
}

fs::path LeagueSettingsPath(const fs::path& leagueFolder) {
  // Any case on disk names the same file, as for the data files.
  return console::Files(leagueFolder).Resolve(kLeagueSettingsName);
}

fs::path UserSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path base;
  // An empty variable counts as unset, here and for HOME; with neither, the path starts at the
  // current folder.
  if (config && *config) {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : ".") / ".config";
  }
  return base / "caddora" / "caddora.ini";
}

// Only a pointer to the file system is kept, so the one passed in must outlive this object.
Settings::Settings(fs::path leagueFolder, console::FileSystem& system)
    : leagueFolder_(std::move(leagueFolder)), system_(&system) {}

fs::path Settings::PathFor(const Setting& setting) const {
  return setting.scope == Scope::League ? LeagueSettingsPath(leagueFolder_) : UserSettingsPath();
}

std::optional<std::string> Settings::Stored(const Setting& setting) const {
  return IniText(ReadWhole(PathFor(setting))).Get(setting.section, setting.key);
}

std::string Settings::Get(const Setting& setting) const {
  if (setting.environment) {
    const char* value = std::getenv(setting.environment);
    if (value && *value) return value;
  }
  // A key with nothing after its equals sign is still stored: "keep =" gives an empty text, not
  // the fallback 30.
  return Stored(setting).value_or(setting.fallback);
}

std::string Settings::TextWith(const Setting& setting, std::string_view value) const {
  IniText ini(ReadWhole(PathFor(setting)));
  ini.Set(setting.section, setting.key, value);
  return ini.Text();
}

void Settings::Set(const Setting& setting, std::string_view value) {
  fs::path path = PathFor(setting);
  const std::string text = TextWith(setting, value);
  // The folder may not exist before a user's first setting is stored, and the file cannot be
  // written without it.
  console::MakeFolders(path.parent_path(), *system_);
  console::WriteFileAtomically(path, text, *system_);
}

}  // namespace league
