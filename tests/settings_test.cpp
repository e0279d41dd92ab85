// Settings files are edited by hand too: what the suite changes, it changes
// without disturbing anything else in them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/settings.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using league::IniText;

// Both sections have a method, so a search by key alone would give "wrong" for the handicap.
// Blanks around key and value are dropped, a commented line is no key, and a missing section gives
// the same nullopt as a missing key.
TEST(IniText, ReadsTheKeyOfItsOwnSectionOnly) {
  IniText ini("; league notes\n[printing]\nmethod = wrong\n[handicap]\n  method =  whs \n# x = y\n");
  EXPECT_EQ(ini.Get("handicap", "method"), "whs");
  EXPECT_EQ(ini.Get("printing", "method"), "wrong");
  EXPECT_EQ(ini.Get("handicap", "x"), std::nullopt);
  EXPECT_EQ(ini.Get("backups", "keep"), std::nullopt);
}

// A known key is replaced on its own line and a new one goes after the last filled line of its
// section, before the blank line. The file's CRLF is kept, and a last line without an end gets one
// before a new section follows.
TEST(IniText, SettingAValueKeepsCommentsUnknownKeysAndLineEnds) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"", "[handicap]\nmethod = whs\n"},
      {"; mine\n[handicap]\nmethod = classic\nfuture = 1\n",
       "; mine\n[handicap]\nmethod = whs\nfuture = 1\n"},
      {"[handicap]\r\nmethod=classic\r\n", "[handicap]\r\nmethod = whs\r\n"},
      {"[handicap]\nfuture = 1\n\n[other]\nmethod = x\n",
       "[handicap]\nfuture = 1\nmethod = whs\n\n[other]\nmethod = x\n"},
      {"[other]\nkey = 1", "[other]\nkey = 1\n[handicap]\nmethod = whs\n"},
  };
  for (const Case& c : cases) {
    IniText ini(c.before);
    ini.Set("handicap", "method", "whs");
    EXPECT_EQ(ini.Text(), c.after) << c.before;
    EXPECT_EQ(ini.Get("handicap", "method"), "whs");
  }
}

// Keeps the tests away from the settings of whoever runs them: the user's file is looked for in
// the scratch folder, and a printer set in the environment, which would override the stored one,
// is cleared.
class SettingsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.path();
    // The config folder is left out, so that a test can see whether the suite makes it.
    fs::create_directories(folder_ / "league");
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    ::unsetenv("CADDORA_PRINTER");
  }
  // A missing file reads as empty text.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  support::ScratchFolder scratch_{"settings"};
  fs::path folder_;
};

// Reading a setting must not create its file or folder.
TEST_F(SettingsFiles, AFolderWithoutTheFileGivesTheFallbacksAndStaysUntouched) {
  league::Settings settings(folder_ / "league");
  EXPECT_EQ(settings.Get(league::settings::HandicapMethod), "classic");
  EXPECT_EQ(settings.Get(league::settings::BackupsKept), "30");
  EXPECT_EQ(settings.Get(league::settings::Printer), "");
  EXPECT_TRUE(fs::is_empty(folder_ / "league"));
  EXPECT_FALSE(fs::exists(folder_ / "config"));
}

TEST_F(SettingsFiles, EachSettingIsStoredInItsOwnFile) {
  league::Settings settings(folder_ / "league");
  settings.Set(league::settings::HandicapMethod, "whs");
  settings.Set(league::settings::Printer, "Office");
  EXPECT_EQ(Read(folder_ / "league" / "Caddora.ini"), "[handicap]\nmethod = whs\n");
  EXPECT_EQ(Read(folder_ / "config" / "caddora" / "caddora.ini"), "[printing]\nprinter = Office\n");
  // A new object has only the file to read from, so this shows that the value was stored and not
  // just remembered.
  EXPECT_EQ(league::Settings(folder_ / "league").Get(league::settings::HandicapMethod), "whs");
}

TEST_F(SettingsFiles, TheEnvironmentOverridesAUserSettingForOneRun) {
  league::Settings settings(folder_ / "league");
  settings.Set(league::settings::Printer, "Office");
  ::setenv("CADDORA_PRINTER", "none", 1);
  EXPECT_EQ(settings.Get(league::settings::Printer), "none");
  EXPECT_EQ(settings.Stored(league::settings::Printer), "Office");
  ::unsetenv("CADDORA_PRINTER");
  // The same object sees the variable come and go, so the environment is looked at on each Get and
  // not once at the start.
  EXPECT_EQ(settings.Get(league::settings::Printer), "Office");
}

TEST_F(SettingsFiles, TheLeagueFileIsFoundInAnyCase) {
  std::ofstream(folder_ / "league" / "CADDORA.INI") << "[backups]\nkeep = 5\n";
  league::Settings settings(folder_ / "league");
  EXPECT_EQ(settings.Get(league::settings::BackupsKept), "5");
  // The change has to go to the file found, not to a second one named Caddora.ini beside it.
  settings.Set(league::settings::BackupsKept, "7");
  EXPECT_EQ(Read(folder_ / "league" / "CADDORA.INI"), "[backups]\nkeep = 7\n");
}

}  // namespace
