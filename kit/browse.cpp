/*
 * Each round shows one entry, waits for a key, then pages or runs the key's action, until an
 * answer other than Stay ends the browse.
 */
#include "kit/browse.h"

#include "console/keys.h"

namespace kit {

BrowseNext RunBrowse(Kit& kit, const Browse& browse) {
  namespace keys = console::keys;
  for (;;) {
    if (browse.leaveWhenEmpty && browse.count() == 0) return BrowseNext::Leave;
    browse.show();
    const std::string key = kit.WaitMenuKey();
    if (key == keys::Esc) return BrowseNext::Leave;
    if (key == keys::PgDn || key == keys::PgUp) {
      if (browse.clearOnPage) kit.ClearWorkArea();
      browse.position += key == keys::PgDn ? 1 : -1;
    } else {
      BrowseNext next = BrowseNext::Stay;
      bool known = false;
      for (const auto& [name, action] : browse.keys) {
        if (name != key) continue;
        next = action();
        known = true;
        break;
      }
      if (!known) next = browse.otherKey(key);
      if (next != BrowseNext::Stay) return next;
    }
    // The count is taken again because an action may have changed it: position 5 of 4 goes to 1,
    // and PgUp from 1 gives 0, which becomes the count.
    const int count = browse.count();
    if (browse.position > count) browse.position = 1;
    if (browse.position < 1) browse.position = count;
  }
}

}  // namespace kit
