#include "shell/module_printouts.h"

#include <dlfcn.h>

#include "print/printouts_module.h"
#include "shell/suite_programs.h"

namespace shell {

namespace {

// The module below the programs' folder as the build and the installation
// lay it out; where it was installed, when the programs were copied elsewhere.
MakeLeaguePrintouts LoadModule() {
  const std::filesystem::path places[] = {
      ProgramFolder() / ".." / CADDORA_MODULE_SUBDIR / kPrintoutsModuleName,
      std::filesystem::path(CADDORA_MODULE_DIR) / kPrintoutsModuleName,
  };
  for (const std::filesystem::path& place : places) {
    if (void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL))
      return reinterpret_cast<MakeLeaguePrintouts>(::dlsym(module, kPrintoutsModuleEntry));
  }
  return nullptr;
}

}  // namespace

std::string ModulePrintouts::Deliver(const console::Printout& printout) noexcept {
  try {
    if (!delivery_) {
      MakeLeaguePrintouts make = LoadModule();
      if (!make) return "No PDF: the printing module could not be loaded. The printout is in LPT1.PRN.";
      delivery_.reset(make(folder_.c_str()));
    }
    return delivery_->Deliver(printout);
  } catch (...) {
    return "The printout could not be handled. It is in LPT1.PRN.";
  }
}

}  // namespace shell
