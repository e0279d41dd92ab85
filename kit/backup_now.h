#pragma once
// A program's backup before a destructive step, stamped by the console's
// clock (the scripted console's in the tests).
#include <filesystem>
#include <optional>
#include <string_view>

#include "console/console.h"

namespace kit {

// The backup's folder, or nothing when the league holds no data yet.
std::optional<std::filesystem::path> BackupNow(console::Console& con, std::string_view reason);

}  // namespace kit
