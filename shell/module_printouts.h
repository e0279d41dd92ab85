#pragma once
// The league's printouts delivered by the printouts module, loaded at the
// first printout and kept for the program's life.
#include <filesystem>
#include <memory>

#include "console/printout.h"

namespace shell {

class ModulePrintouts : public console::PrintoutDelivery {
 public:
  explicit ModulePrintouts(std::filesystem::path leagueFolder) : folder_(std::move(leagueFolder)) {}
  std::string Deliver(const console::Printout& printout) noexcept override;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<console::PrintoutDelivery> delivery_;
};

}  // namespace shell
