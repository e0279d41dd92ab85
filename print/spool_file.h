#pragma once
// A file of printer bytes read whole, for turning into a PDF or text.
#include <filesystem>
#include <string>

namespace print {

// Fails (console::Failure) naming the file and why when it cannot be read.
std::string ReadSpoolFile(const std::filesystem::path& path);

}  // namespace print
