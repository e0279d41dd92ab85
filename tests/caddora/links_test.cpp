// Links planted in a league folder by anyone who may write it, under every
// name the suite writes, each pointing outside: whatever writes that name
// refuses the link by its name or passes it by, and nothing outside changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "caddora/demo_league.h"
#include "console/files.h"
#include "league/backups.h"
#include "league/handicap_method.h"
#include "print/league_printouts.h"
#include "tests/caddora/run_caddora.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Plants a symbolic link in a demo league under one name at a time, runs something that would
// write or read that name, and compares the folder outside before and after. Tree takes the
// picture of the outside folder, Run gives the command's words back, and the table in the test
// pairs each planted name with the message expected. An empty message means that the work succeeds
// and the link is neither followed nor mentioned. The cases share one league, so each clears its
// own link before the next begins.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every entry under the folder, links as links, with the bytes of each file.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    // Links are asked about first because is_directory follows them: a link to a folder would
    // otherwise be noted as a folder.
    if (entry.is_symlink()) tree[name] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory()) tree[name] = "(folder)";
    else tree[name] = Read(entry.path());
  }
  return tree;
}

class LinksInTheLeagueFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(league_);
    fs::create_directories(outside_ / "folder");
    // The demo league starts under the classic method, so "handicap-method whs" has something to
    // change.
    caddora::WriteDemoLeague(league_, league::ClassicHandicapMethod());
    std::ofstream(outside_ / "victim") << "someone else's file\n";
    // A backup's look-alike, for a link inside Backups/.
    fs::create_directories(outside_ / "folder" / "2026-12-01 090000 by hand");
    std::ofstream(outside_ / "folder" / "2026-12-01 090000 by hand" / "LeagData.Ran") << std::string(369, 'x');
    ::setenv("CADDORA_PRINTER", "none", 1);
  }
  // The variable belongs to the whole process and would otherwise reach later tests.
  void TearDown() override { ::unsetenv("CADDORA_PRINTER"); }
  CaddoraResult Run(std::vector<std::string> words) {
    words.insert(words.begin(), {"--league", league_.string()});
    return RunCaddora(words);
  }
  // Declared before league_ and outside_, which take their paths from it while the fixture is
  // built.
  support::ScratchFolder scratch_{"planted"};
  const fs::path league_ = scratch_.path() / "league";
  const fs::path outside_ = scratch_.path() / "outside";
};

TEST_F(LinksInTheLeagueFolder, AreRefusedByNameOrPassedByAndNothingOutsideChanges) {
  const std::string backup = "2026-12-01 090000 by hand";
  struct Case {
    const char* planted;  // in the league folder
    bool toFolder;        // the outside folder, else the outside file
    // Held as a function so that it runs only after the link is planted.
    std::function<std::string()> run;  // what the secretary is told
    std::string said;     // a part of it; empty: it works, the link passed by
  } cases[] = {
      {"Caddora.lock", false, [&] { return Run({"backup"}).err; }, "Caddora.lock there is a link"},
      {"Caddora.ini", false, [&] { return Run({"settings", "backups.keep", "5"}).err; },
       "\"Caddora.ini\" is a link"},
      {"Caddora.ini.new", false, [&] { return Run({"settings", "backups.keep", "5"}).err; }, ""},
      {"LeagData.Ran.new", false, [&] { return Run({"handicap-method", "whs"}).err; }, ""},
      {"LeagData.Ran.journal", false, [&] { return Run({"handicap-method", "whs"}).err; },
       "\"LeagData.Ran.journal\" is a link"},
      {"Caddora.step", false, [&] { return Run({"handicap-method", "whs"}).err; }, "\"Caddora.step\" is a link"},
      {"Backups", true, [&] { return Run({"backup"}).err; }, "\"Backups\" is a link"},
      {"Backups", true, [&] { return Run({"backups"}).err; }, "\"Backups\" is a link"},
      {"Backups/2026-12-01 090000 by hand", true, [&] { return Run({"restore", backup}).err; },
       "no backup named '" + backup + "'"},
      {"Backups/2026-12-01 090000 by hand", true, [&] { return Run({"backups"}).out + Run({"backup"}).err; }, ""},
      {"Printouts", true,
       [&] {
         // Deliver is called directly, and the text it returns is searched in place of a command's
         // error output.
         print::LeaguePrintouts printouts(league_);
         return printouts.Deliver({"STANDINGS\r\n", "Standings", {1992, 7, 4, 10, 30, 0}});
       },
       "Printouts is a link"},
  };
  // Order counts here: create_symlink throws if the name exists, so the Caddora.ini case stands
  // before the runs that may write that file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    // Backups made by an earlier case go, so that "Backups" itself can be planted as a link.
    fs::remove_all(league_ / "Backups");
    // A link inside Backups/ needs a real parent folder.
    if (std::string_view(c.planted).starts_with("Backups/")) fs::create_directories(league_ / "Backups");
    const fs::path target = c.toFolder ? outside_ / "folder" : outside_ / "victim";
    fs::path link = league_ / c.planted;
    if (c.toFolder && link.filename() == backup) {
      // This link points at the look-alike backup itself, so that followed it would pass for a
      // backup of that name.
      fs::create_symlink(target / backup, link);
    } else {
      fs::create_symlink(target, link);
    }
    // Taken after planting and just before the run, so a difference can only come from the run.
    const auto outside = Tree(outside_);
    const std::string said = c.run();
    if (c.said.empty()) {
      EXPECT_EQ(said.find("link"), std::string::npos) << said;
      EXPECT_EQ(said.find(backup), std::string::npos) << "a linked backup is listed: " << said;
    } else {
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
    EXPECT_EQ(Tree(outside_), outside);
    EXPECT_TRUE(fs::is_symlink(link)) << "the link is left as it is";
    // Renaming a planted "LeagData.Ran.new" over the golfer file would turn the league's own file
    // into a link; this catches it.
    EXPECT_FALSE(fs::is_symlink(league_ / "LeagData.Ran"));
    // The same check for the settings file, left out where Caddora.ini is the planted link.
    EXPECT_FALSE(fs::is_symlink(league_ / "Caddora.ini") && std::string_view(c.planted) != "Caddora.ini");
    // Removes the link and not its target, which the next case uses again.
    fs::remove(link);
  }
}

}  // namespace
