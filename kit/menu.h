#pragma once
// The menu loop every program chooses with: the menu drawn, a key, and the
// choice it belongs to from a table of {keys, action}; a key of no choice
// gets the menu's own answer, the beep and "Wrong Number !" unless the
// menu gives another.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/ending.h"
#include "kit/kit.h"

namespace kit {

// Where a menu goes after a choice.
struct MenuNext {
  enum class Kind {
    Redraw,      // the menu drawn again for the next key
    KeepScreen,  // the next key with the screen as it stands (a notice said why)
    Leave,       // out of the menu
  };
  Kind kind = Kind::Redraw;
  // Leaving: how the program ends, or nothing to go back to the caller.
  std::optional<console::Ending> ending;

  static MenuNext Redraw() { return {}; }
  static MenuNext KeepScreen() { return {Kind::KeepScreen, std::nullopt}; }
  static MenuNext Back() { return {Kind::Leave, std::nullopt}; }
  static MenuNext End(console::Ending ending) { return {Kind::Leave, std::move(ending)}; }
};

struct MenuChoice {
  std::vector<std::string> keys;  // as WaitMenuKey gives them: "1", "S", Esc
  std::function<MenuNext()> action;
};

// The action of a choice that does its work and shows the menu again.
inline std::function<MenuNext()> ThenRedraw(std::function<void()> work) {
  return [work = std::move(work)] {
    work();
    return MenuNext::Redraw();
  };
}

struct Menu {
  std::function<void()> draw;
  std::vector<MenuChoice> choices;
  // What a key of no choice does; none: Kit::WrongKey, then the menu again.
  std::function<MenuNext()> otherKey = nullptr;
};

// Runs the menu until a choice leaves it; gives the ending it left with.
std::optional<console::Ending> RunMenu(Kit& kit, const Menu& menu);

}  // namespace kit
