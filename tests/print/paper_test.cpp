// The paper a printout is laid on when none is chosen: found as libpaper finds it.
#include "print/paper.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace print {
namespace {

TEST(Paper, TheSystemsPaperComesFromTheVariableThenTheFilesInTurn) {
  char name[] = "/tmp/caddora-paper-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(name);
  std::ofstream(folder / "papersize") << "# the user's\n\n  letter \n";
  std::ofstream(folder / "conf") << "a4\n";
  ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  ::unsetenv("PAPERCONF");
  ::setenv("PAPERSIZE", "A4", 1);
  EXPECT_EQ(SystemPaper(), Paper::A4);
  ::setenv("PAPERSIZE", "tabloid", 1);  // not one of ours: the files decide
  EXPECT_EQ(SystemPaper(), Paper::Letter);
  ::setenv("PAPERCONF", (folder / "conf").c_str(), 1);
  EXPECT_EQ(SystemPaper(), Paper::A4);
  EXPECT_EQ(ChosenPaper("letter"), Paper::Letter);
  EXPECT_EQ(ChosenPaper(""), Paper::A4);
  ::unsetenv("PAPERSIZE");
  ::unsetenv("PAPERCONF");
  ::unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace print
