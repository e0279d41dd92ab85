#pragma once
// The printouts' delivery as a module the programs load at their first
// printout, so that a program that prints nothing never maps FreeType, CUPS and
// what they bring.
#include "console/printout.h"

// The module's file, in the suite's libexec folder, and the one function it
// offers: a new delivery for the league folder, the caller's to delete.
inline constexpr const char* kPrintoutsModuleName = "printouts.so";
inline constexpr const char* kPrintoutsModuleEntry = "caddora_league_printouts";
using MakeLeaguePrintouts = console::PrintoutDelivery* (*)(const char* leagueFolder);
