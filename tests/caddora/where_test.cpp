// caddora where: the league folder named, else the current one when it
// holds a league, else the default one in the user's data folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/caddora/run_caddora.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class Where : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_.path();
    fs::create_directories(root_ / "empty");
    fs::create_directories(root_ / "club");
    std::ofstream(root_ / "club" / "LEAGDATA.RAN");  // any case
    was_ = fs::current_path();
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  }
  void TearDown() override {
    fs::current_path(was_);
  }
  std::string WhereIn(const fs::path& folder, std::vector<std::string> words) {
    fs::current_path(folder);
    CaddoraResult result = RunCaddora(words);
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
  }
  support::ScratchFolder scratch_{"where"};
  fs::path root_, was_;
};

TEST_F(Where, NamedElseCurrentElseDefault) {
  const std::string data = (root_ / "data" / "caddora").string();
  EXPECT_EQ(WhereIn(root_ / "club", {"where"}), (root_ / "club").string() + "\n");
  EXPECT_EQ(WhereIn(root_ / "empty", {"where"}), data + "/league\n");
  EXPECT_EQ(WhereIn(root_ / "club", {"-C", "../empty", "where"}), (root_ / "empty").string() + "\n");
  EXPECT_EQ(WhereIn(root_ / "club", {"where", "--default"}), data + "/league\n");
  EXPECT_EQ(WhereIn(root_ / "club", {"where", "--demo"}), data + "/demo\n");

  // Without XDG_DATA_HOME, or with a relative one, the data folder is in HOME.
  ::setenv("HOME", (root_ / "home").c_str(), 1);
  ::setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(WhereIn(root_ / "empty", {"where"}), (root_ / "home/.local/share/caddora/league").string() + "\n");
  EXPECT_EQ(RunCaddora({"where", "--elsewhere"}).status, 2);
}

}  // namespace
