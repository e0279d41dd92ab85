#pragma once
// The ExitKeys of EditField the forms move between their fields by.
namespace birdteam::exit_key {
constexpr int Done = 0;  // Enter or Esc
constexpr int Up = 72;
constexpr int PgUp = 73;
constexpr int Down = 80;
constexpr int PgDn = 81;
}  // namespace birdteam::exit_key
