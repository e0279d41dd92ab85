/*
 * Runs a menu in two loops: the outer one draws it, the inner one takes further keys without a
 * redraw while the answer is KeepScreen.
 */
#include "kit/menu.h"

#include <algorithm>

namespace kit {

namespace {

MenuNext Choose(Kit& kit, const Menu& menu, const std::string& key) {
  // The first choice that lists the key wins, so a key listed twice runs only the earlier action.
  for (const MenuChoice& choice : menu.choices)
    if (std::find(choice.keys.begin(), choice.keys.end(), key) != choice.keys.end())
      return choice.action();
  if (menu.otherKey) return menu.otherKey();
  kit.WrongKey();
  return MenuNext::Redraw();
}

}  // namespace

std::optional<console::Ending> RunMenu(Kit& kit, const Menu& menu) {
  for (;;) {
    menu.draw();
    MenuNext next = MenuNext::KeepScreen();
    while (next.kind == MenuNext::Kind::KeepScreen) next = Choose(kit, menu, kit.WaitMenuKey());
    if (next.kind == MenuNext::Kind::Leave) return next.ending;
  }
}

}  // namespace kit
