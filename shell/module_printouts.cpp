/*
 * Gets the delivery object from a loadable module at the first printout, passes later printouts to
 * the same object, and turns a failure into text for the caller.
 */
#include "shell/module_printouts.h"

#include "print/printouts_module.h"
#include "shell/suite_programs.h"

namespace shell {

std::string ModulePrintouts::Deliver(const console::Printout& printout) noexcept {
  try {
    if (!delivery_) {
      const auto make =
          reinterpret_cast<MakeLeaguePrintouts>(SuiteModuleEntry(kPrintoutsModuleName, kPrintoutsModuleEntry));
      if (!make) return "No PDF: the printing module could not be loaded. The printout is in LPT1.PRN.";
      // A factory that throws leaves delivery_ empty, so the next printout tries again.
      delivery_.reset(make(folder_.c_str()));
    }
    return delivery_->Deliver(printout);
  } catch (...) {
    return "The printout could not be handled. It is in LPT1.PRN.";
  }
}

}  // namespace shell
