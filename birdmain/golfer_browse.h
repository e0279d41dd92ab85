#pragma once
// What the score browse and the personnel browse share: the prompt for the
// first characters of a KeyName, and paging through the index with wrap.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "birdmain/birdmain.h"

namespace birdmain {

// The prompt screen under the title: true with CurrentEntry at the golfer
// asked for, false when the user leaves with an empty answer.
bool AskForGolfer(Birdmain& program, std::string_view title);

// The golfer at CurrentEntry into the buffer (FoundEntry there too).
bool ReadCurrentGolfer(Birdmain& program);

// Past the last golfer is the first, before the first the last.
void WrapCurrentEntry(league::GolferFile& golfers);

// A browse screen: the golfer asked for is shown with three help lines;
// PgUp and PgDn page with wrap and Esc goes back to the menu. Any other key
// goes to the screen's own keys, which answer true to go on browsing and
// false to ask for a golfer again.
void BrowseGolfers(Birdmain& program, std::string_view title, void (*show)(Birdmain&),
                   const std::array<const char*, 3>& help,
                   const std::function<bool(const std::string& key)>& screenKeys);

}  // namespace birdmain
