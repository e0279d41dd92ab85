#pragma once
// The site's folder on disk: each file replaced crash-safely only when its
// bytes change, and the files of an earlier build that this one has not
// written removed, found in the list each build keeps of what it wrote.
// Nothing else in the folder is touched.
#include <filesystem>
#include <functional>
#include <vector>

#include "console/file_system.h"
#include "site/league_site.h"

namespace site {

// The list of what the site wrote, in its folder.
inline constexpr const char* kWrittenListName = ".caddora-site";

struct FolderReport {
  int pages = 0, downloads = 0;  // written or already as they should be
  int changed = 0, removed = 0;
};

// Writes the files the layout gives the sink, then removes the stale ones.
FolderReport WriteSiteFolder(const std::filesystem::path& folder,
                             const std::function<void(const std::function<void(SiteFile&&)>& sink)>& layOut,
                             console::FileSystem& system);

}  // namespace site
