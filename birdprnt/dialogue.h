#pragma once
// The pieces of dialogue every printing screen shares.
#include <functional>
#include <string>
#include <string_view>

#include "birdprnt/birdprnt.h"

namespace birdprnt {

using console::PutAt;

// Walks the index in KeyName order with CurrentEntry, reading each entry's
// own record into the buffer (two entries may share a key) and printing it, until the end or until Esc is seen
// at the one poll before a golfer. False when Esc stopped it.
bool PrintForEachGolfer(Birdprnt& program, const std::function<void()>& printGolfer);

}  // namespace birdprnt
