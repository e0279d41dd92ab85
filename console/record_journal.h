#pragma once
// The journal of a record written in place: before the write, the bytes it
// replaces (and the file's length) go to a small file beside the data file
// and reach the disk; after the write the journal is removed. A journal
// found when the file is opened means the write may be torn: its old bytes
// are put back, so the record is whole, old or new, never a mix. A journal
// that is itself torn was never followed by a write and is dropped.
#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "console/file_system.h"

namespace console {

// The journal's name beside a data file: LeagData.Ran.journal.
std::filesystem::path JournalPath(const std::filesystem::path& dataFile);

// Keeps the bytes from `at` that a write is about to replace, and the
// file's length before it; on disk when this returns. Fails as the file
// operations do, leaving no journal.
void KeepJournal(FileSystem& system, const std::filesystem::path& journal, off_t at, off_t length,
                 std::string_view oldBytes);

// Puts back what a journal kept into the open data file and removes the
// journal. Gives false when there was no whole journal to use.
bool RollBack(FileSystem& system, int fd, const std::filesystem::path& journal);

}  // namespace console
