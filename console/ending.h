#pragma once
// How a program's run ended. Only main acts on it, so a test sees a
// hand-over without one happening.
#include <string>

namespace console {

struct Ending {
  // Failed: a file or printer failure ended the program the orderly way.
  enum class Kind { Exit, HandOver, Failed };
  Kind kind = Kind::Exit;
  std::string program;  // the suite program to start, for a hand-over
  std::string failure;  // the failure's text

  static Ending Exit() { return {}; }
  static Ending HandOver(std::string name) { return {Kind::HandOver, std::move(name), ""}; }
  static Ending Failed(std::string text) { return {Kind::Failed, "", std::move(text)}; }
  bool operator==(const Ending&) const = default;
};

// The suite's program names.
namespace programs {
inline constexpr const char* Birdmain = "Birdmain";
inline constexpr const char* Birdprnt = "Birdprnt";
inline constexpr const char* Birdteam = "Birdteam";
inline constexpr const char* Birdsort = "Birdsort";
inline constexpr const char* Birdaway = "Birdaway";
}  // namespace programs

}  // namespace console
