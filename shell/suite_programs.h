#pragma once
// The suite's programs start one another, and the companion command starts
// Birdmain, from the folder the running program's file lies in: the build's
// or the installed one, wherever that is.
#include <filesystem>
#include <string_view>
#include <vector>

namespace shell {

// The folder of the running program's file; argv0's when the system cannot say.
std::filesystem::path ProgramFolder(const char* argv0 = "");

// The folders the files the suite ships (the match schedules) are read
// from when the league folder has no copy of its own: beside the installed
// programs, the installed data folder, the source tree's.
std::vector<std::filesystem::path> ShippedFolders(const char* argv0 = "");

// The entry of the suite's module of that file name (in its libexec
// folder), loaded on first use and kept for the process's life; none when
// the module or the entry is not there.
void* SuiteModuleEntry(const char* moduleName, const char* entryName);

// The suite program of that name beside the running one: .../birdmain for Birdmain.
std::filesystem::path SuiteProgram(std::string_view name, const char* argv0 = "");

// Replaces this process by the program, with no arguments; returns only
// when it could not be started, errno saying why.
void StartSuiteProgram(const std::filesystem::path& program);

}  // namespace shell
