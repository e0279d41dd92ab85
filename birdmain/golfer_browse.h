#pragma once
// What the score browse and the personnel browse share: the prompt for the
// first characters of a KeyName, and paging through the index with wrap.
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

}  // namespace birdmain
