#pragma once
// The league's website kept up to date by the programs: with site.auto on,
// a program that ends after changing a file the site is made from rebuilds
// it, and a rebuild that fails is said at the next start.
#include <filesystem>
#include <optional>
#include <string>

#include "console/file_system.h"

namespace shell {

// In the league folder while the last rebuild has failed: what went wrong.
inline constexpr const char* kSiteFailedName = "Site.failed";

class SiteUpkeep {
 public:
  // Notes the files the site is made from as the program starts.
  explicit SiteUpkeep(std::filesystem::path league);
  // What went wrong with the last rebuild, while it stands failed.
  std::optional<std::string> LastFailure() const;
  // As the program ends: rebuilds when it is on and one of those files
  // changed, and notes the failure or clears it. Gives the failure.
  std::optional<std::string> AtEnd(console::FileSystem& system);

 private:
  std::filesystem::path league_;
  std::string before_;
};

}  // namespace shell
