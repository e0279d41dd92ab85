// The companion command as a user types it: the status, what it prints and
// what it says on error.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tests/caddora/run_caddora.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.path();
    fs::create_directories(folder_ / "config");
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    ::unsetenv("CADDORA_PRINTER");
  }
  support::ScratchFolder scratch_{"command-line"};
  fs::path folder_;
};

TEST_F(CommandLine, HelpListsEveryCommandAndEachCommandHasItsOwnHelp) {
  CaddoraResult help = RunCaddora({"help"});
  EXPECT_EQ(help.status, 0);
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
      {{"settings", "extra"}, "caddora: settings takes no arguments\n"},
  };
  for (const Case& c : cases) {
    CaddoraResult result = RunCaddora(c.words);
    EXPECT_EQ(result.status, 2) << c.line;
    EXPECT_EQ(result.err, c.line);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(CommandLine, SettingsShowWhereEachValueComesFrom) {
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

}  // namespace
