/*
 * Exports the module's entry under an unmangled name, so it can be looked up by
 * kPrintoutsModuleEntry.
 */
#include "print/printouts_module.h"

#include "print/league_printouts.h"

extern "C" __attribute__((visibility("default"))) console::PrintoutDelivery* caddora_league_printouts(
    const char* leagueFolder) {
  return new print::LeaguePrintouts(leagueFolder);
}
