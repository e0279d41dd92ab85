#pragma once
// What a printout is called: the screen's title in plain words, and its PDF's
// file name, "2026-12-23 2134 Standings.pdf".
#include <string>
#include <string_view>

#include "console/frontend.h"

namespace print {

// "  P R I N T  S T A N D I N G S  /  S K E D " gives "Standings Sked": the
// spaced capitals closed up, the words capitalised, a leading "Print" and
// signs left out. With no title on screen, the first words the printout
// prints; "Printout" when there are none.
std::string PrintoutTitle(std::string_view screenTitle, std::string_view bytes = {});

std::string PrintoutFileName(std::string_view title, const console::LocalTime& when);

}  // namespace print
