#pragma once
// The pieces of dialogue every printing screen shares.
#include <functional>
#include <string>
#include <string_view>

#include "birdprnt/birdprnt.h"

namespace birdprnt {

using console::PutAt;

// A typed answer. Esc on an empty line answers nothing: an Esc character
// never reaches the paper as a printer command.
std::string AskReply(console::Console& con, std::string_view prompt, console::AskForm form = {});

// Walks the index in KeyName order with CurrentEntry, reading each golfer
// into the buffer and then printing it, until the end or until Esc is seen
// at the one poll before a golfer. False when Esc stopped it.
bool PrintForEachGolfer(Birdprnt& program, const std::function<void()>& printGolfer);

}  // namespace birdprnt
