#pragma once
// A file of printer bytes read whole, for turning into a PDF or text.
#include <filesystem>
#include <string>

namespace print {

// Throws std::runtime_error with a plain reason when it cannot be read.
std::string ReadSpoolFile(const std::filesystem::path& path);

}  // namespace print
