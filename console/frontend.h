#pragma once
// What a console draws on, reads keys from and tells the time by. The
// terminal and the scripted test console are the two kinds.
#include <optional>
#include <string>

#include "console/screen.h"

namespace console {

struct LocalTime {
  int year = 1992, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;
};

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Brings the display up to date with the screen.
  virtual void Show(const Screen& screen) = 0;
  // Waits up to timeoutMs for a key without using the processor; 0 only looks.
  virtual std::optional<std::string> ReadKey(int timeoutMs) = 0;
  virtual void Beep() = 0;
  virtual void Tone(int hertz, int ticks) = 0;
  virtual bool IsMonochrome() const = 0;
  virtual LocalTime Now() = 0;
};

}  // namespace console
