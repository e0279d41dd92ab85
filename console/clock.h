#pragma once
// The date and time of day, as the console shows them: what a backup is
// stamped with, without the rest of the console.
#include <string>

namespace console {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string TodayText() = 0;  // mm-dd-yyyy
  virtual std::string ClockText() = 0;  // hh:mm:ss
};

}  // namespace console
