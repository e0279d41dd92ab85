/*
 * Locates the suite's other programs, data folders and modules relative to the running executable,
 * so that a moved installation still finds them, with paths fixed at build time as further places
 * to look.
 */
#include "shell/suite_programs.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>

#include "shell/command_line.h"

namespace shell {

std::filesystem::path ProgramFolder(const char* argv0) {
  char self[PATH_MAX];
  // readlink writes no terminating zero, so one byte of the buffer is held back for it.
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    return std::filesystem::path(self).parent_path();
  }
  return std::filesystem::absolute(argv0).parent_path();
}

std::vector<std::filesystem::path> ShippedFolders(const char* argv0) {
  std::vector<std::filesystem::path> folders = {ProgramFolder(argv0) / ".." / "share" / "caddora"};
#ifdef CADDORA_DATA_DIR
  folders.push_back(CADDORA_DATA_DIR);
#endif
#ifdef CADDORA_SOURCE_DATA_DIR
  folders.push_back(CADDORA_SOURCE_DATA_DIR);
#endif
  return folders;
}

// Below the programs' folder as the build and the installation lay it out;
// where it was installed, when the programs were copied elsewhere.
void* SuiteModuleEntry(const char* moduleName, const char* entryName) {
  const std::filesystem::path places[] = {
      ProgramFolder() / ".." / CADDORA_MODULE_SUBDIR / moduleName,
      std::filesystem::path(CADDORA_MODULE_DIR) / moduleName,
  };
  for (const std::filesystem::path& place : places) {
    // The first module that opens decides: when it lacks the entry the result is null and the
    // second place is not tried. The handle is never closed, because the returned address is valid
    // only while the module stays loaded.
    if (void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL)) return ::dlsym(module, entryName);
  }
  return nullptr;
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
