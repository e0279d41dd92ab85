#include "shell/suite_programs.h"

#include <limits.h>
#include <unistd.h>

#include <string>

#include "shell/command_line.h"

namespace shell {

std::filesystem::path ProgramFolder(const char* argv0) {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    return std::filesystem::path(self).parent_path();
  }
  return std::filesystem::absolute(argv0).parent_path();
}

std::filesystem::path SuiteProgram(std::string_view name, const char* argv0) {
  return ProgramFolder(argv0) / CommandName(name);
}

void StartSuiteProgram(const std::filesystem::path& program) {
  std::string text = program.string();
  char* args[] = {text.data(), nullptr};
  ::execv(text.c_str(), args);
}

}  // namespace shell
