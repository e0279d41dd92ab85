// The companion command as a user types it: the status, what it prints and
// what it says on error.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "console/folder_lock.h"
#include "tests/caddora/run_caddora.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the command through RunCaddora with a list of words and compares its exit status, output
// and error text with what a user should see. Each test gets a scratch folder, which serves both
// as the league folder and as the parent of the user's config folder. Status 0 is success, 2 a
// mistake in the words, and 1 a sound request refused because a program has the folder. A
// setting's value comes from the league's file, an environment variable or a default, and a test
// that sets a variable clears it straight after its run.
class CommandLine : public ::testing::Test {
 protected:
  // Points the user's config at an empty folder and clears both variables, so that neither the
  // settings of whoever runs the tests nor a variable left over in the process can change the
  // values expected below.
  void SetUp() override {
    folder_ = scratch_.path();
    fs::create_directories(folder_ / "config");
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    ::unsetenv("CADDORA_PRINTER");
    ::unsetenv("CADDORA_PAPER");
  }
  support::ScratchFolder scratch_{"command-line"};
  fs::path folder_;
};

TEST_F(CommandLine, HelpListsEveryCommandAndEachCommandHasItsOwnHelp) {
  CaddoraResult help = RunCaddora({"help"});
  EXPECT_EQ(help.status, 0);
  // The loop walks the command table itself, so a command added there is checked without a change
  // here. Both spellings, the name with --help and help with the name, must give the table's text
  // exactly.
  for (const caddora::Command& command : caddora::Commands()) {
    EXPECT_NE(help.out.find(std::string(command.name)), std::string::npos) << command.name;
    CaddoraResult own = RunCaddora({std::string(command.name), "--help"});
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(own.out, command.help);
    EXPECT_EQ(RunCaddora({"help", std::string(command.name)}).out, command.help);
  }
  EXPECT_EQ(RunCaddora({}).out, help.out);
}

TEST_F(CommandLine, MistakesGiveOneLineAndAUsageStatus) {
  struct Case {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{"frobnicate"}, "caddora: 'frobnicate' is not a command; see 'caddora help'\n"},
      {{"help", "frobnicate"}, "caddora: no command 'frobnicate'; see 'caddora help'\n"},
      {{"--league"}, "caddora: --league needs a folder\n"},
      {{"settings", "extra"}, "caddora: settings takes a setting and its value, or nothing\n"},
      {{"settings", "backups.kept", "5"}, "caddora: no setting 'backups.kept'; see 'caddora settings'\n"},
      {{"settings", "backups.keep", "0"}, "caddora: backups.keep takes a whole number from 1 up\n"},
      {{"settings", "backups.keep", "ten"}, "caddora: backups.keep takes a whole number from 1 up\n"},
      {{"settings", "handicap.method", "whs"},
       "caddora: handicap.method is changed with 'caddora handicap-method'\n"},
      {{"settings", "printing.printer", "Office"}, "caddora: printing.printer is changed with 'caddora printer'\n"},
  };
  // The error text is compared whole, newline included, so a second line of complaint would fail.
  // Nothing may reach the ordinary output, where a script would take it for a result.
  for (const Case& c : cases) {
    CaddoraResult result = RunCaddora(c.words);
    EXPECT_EQ(result.status, 2) << c.line;
    EXPECT_EQ(result.err, c.line);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(CommandLine, SettingsShowWhereEachValueComesFrom) {
  // The name is in capitals here and mixed case in the other tests: the league's settings must be
  // found under either.
  std::ofstream(folder_ / "CADDORA.INI") << "[handicap]\nmethod = whs\n";
  ::setenv("CADDORA_PRINTER", "Office", 1);
  CaddoraResult result = RunCaddora({"--league", folder_.string(), "settings"});
  ::unsetenv("CADDORA_PRINTER");
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("handicap.method = whs  [league]"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("backups.keep = 30  [default]"), std::string::npos);
  EXPECT_NE(result.out.find("printing.printer = Office  [from CADDORA_PRINTER]"), std::string::npos);
  EXPECT_NE(result.out.find("printing.paper = (not set)  [default]"), std::string::npos);
}

TEST_F(CommandLine, AValueThatCannotBeUsedIsShownBesideTheOneUsedInstead) {
  // Both values are readable but unusable: "wh" names no method and 0 lies below the lowest count
  // of 1. The defaults, classic and 30, apply, and the brackets must say whose value was passed
  // over and why.
  std::ofstream(folder_ / "Caddora.ini") << "[handicap]\nmethod = wh\n[backups]\nkeep = 0\n";
  ::setenv("CADDORA_PAPER", "b5", 1);
  CaddoraResult result = RunCaddora({"--league", folder_.string(), "settings"});
  ::unsetenv("CADDORA_PAPER");
  EXPECT_NE(result.out.find("handicap.method = classic  [default; the league's \"wh\" is not a handicap method "
                            "(classic or whs)]"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("backups.keep = 30  [default; the league's \"0\" is not a whole number from 1 up]"),
            std::string::npos);
  EXPECT_NE(result.out.find("printing.paper = (not set)  [default; CADDORA_PAPER's \"b5\" is not a paper "
                            "(letter or a4)]"),
            std::string::npos);
}

TEST_F(CommandLine, ASettingWithoutACommandOfItsOwnIsChangedHere) {
  const std::string league = folder_.string();
  CaddoraResult changed = RunCaddora({"--league", league, "settings", "backups.keep", "50"});
  EXPECT_EQ(changed.status, 0) << changed.err;
  EXPECT_EQ(changed.out, "backups.keep = 50\n");
  EXPECT_NE(RunCaddora({"--league", league, "settings"}).out.find("backups.keep = 50  [league]"),
            std::string::npos);
  // Refused changes leave the file as it was.
  RunCaddora({"--league", league, "settings", "backups.keep", "0"});
  // This value is a good one, but the setting belongs to another command, so it must be refused
  // before anything is written, just like the 0 above.
  RunCaddora({"--league", league, "settings", "handicap.method", "whs"});
  std::ifstream in(folder_ / "Caddora.ini");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The dotted name splits into a section and a key, so backups.keep becomes keep under [backups].
  // Comparing the whole text also shows that no [handicap] section was added.
  EXPECT_EQ(text, "[backups]\nkeep = 50\n");
}

TEST_F(CommandLine, ASettingIsNotChangedWhileAProgramHasTheFolder) {
  const std::string league = folder_.string();
  {
    // The lock lasts as long as this object, so the inner block decides when the folder is free
    // again. The same change is refused inside the block and succeeds after it.
    console::FolderLock birdmain = console::FolderLock::Take(folder_, "Birdmain");
    ASSERT_EQ(birdmain.state(), console::FolderLock::State::Held);
    CaddoraResult refused = RunCaddora({"--league", league, "settings", "backups.keep", "50"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("is in use by Birdmain"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(folder_ / "Caddora.ini"));
    // Looking is no change.
    EXPECT_EQ(RunCaddora({"--league", league, "settings"}).status, 0);
  }
  EXPECT_EQ(RunCaddora({"--league", league, "settings", "backups.keep", "50"}).status, 0);
}

}  // namespace
