// The companion command maps FreeType and CUPS only for the commands that
// print: the others start without them.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

namespace {

// What the dynamic loader maps for a program or module.
std::string LibrariesOf(const std::string& program) {
  std::string libraries;
  if (FILE* ldd = ::popen(("ldd '" + program + "' 2>&1").c_str(), "r")) {
    char line[512];
    while (::fgets(line, sizeof line, ldd)) libraries += line;
    ::pclose(ldd);
  }
  return libraries;
}

TEST(PrintingModule, TheCommandStartsWithoutFreeTypeOrCupsAndTheModuleHasThem) {
  const std::string command = LibrariesOf(CADDORA_PROGRAM);
  ASSERT_NE(command.find("libc.so"), std::string::npos) << command;
  EXPECT_EQ(command.find("libfreetype"), std::string::npos) << command;
  EXPECT_EQ(command.find("libcups"), std::string::npos) << command;
  const std::string module = LibrariesOf(PRINTING_MODULE);
  EXPECT_NE(module.find("libfreetype"), std::string::npos) << module;
  EXPECT_NE(module.find("libcups"), std::string::npos) << module;
}

}  // namespace
