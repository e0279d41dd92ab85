#pragma once
// The notice for a menu option whose screen this version does not have.
#include "kit/kit.h"

namespace birdmain {

inline void NotBuiltYet(kit::Kit& kit) {
  kit.PressAnyKey("This option is not available in this version");
}

}  // namespace birdmain
