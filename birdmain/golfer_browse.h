#pragma once
// What the score browse and the personnel browse share: the prompt for the
// first characters of a KeyName, and paging through the index with wrap.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "birdmain/birdmain.h"
#include "kit/browse.h"

namespace birdmain {

// The prompt screen under the title: true with CurrentEntry at the golfer
// asked for, false when the user leaves with an empty answer.
bool AskForGolfer(Birdmain& program, std::string_view title);

// A browse screen: the golfer asked for is shown with three help lines;
// PgUp and PgDn page with wrap and Esc goes back to the menu. The screen's
// own keys say where the browse goes next; any other key asks for a golfer
// again.
void BrowseGolfers(Birdmain& program, std::string_view title, void (*show)(Birdmain&),
                   const std::array<const char*, 3>& help,
                   std::vector<std::pair<std::string, std::function<kit::BrowseNext()>>> keys);

}  // namespace birdmain
