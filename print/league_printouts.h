#pragma once
// Where a program's printouts go: a PDF in the league's Printouts folder,
// and one job on the chosen printer.
#include <filesystem>

#include "console/file_system.h"
#include "console/printout.h"
#include "league/league_folder.h"

namespace print {

class LeaguePrintouts : public console::PrintoutDelivery {
 public:
  explicit LeaguePrintouts(std::filesystem::path leagueFolder,
                           console::FileSystem& system = console::SystemFileSystem())
      : folder_(std::move(leagueFolder)), system_(&system) {}
  std::string Deliver(const console::Printout& printout) noexcept override;

 private:
  std::filesystem::path folder_;
  console::FileSystem* system_;
};

inline constexpr const char* kPrintoutsFolder = league::kPrintoutsFolderName;

// The first of the notices, most telling first, that fits on one screen row.
std::string FitNotice(std::initializer_list<std::string> notices);

}  // namespace print
