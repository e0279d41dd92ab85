#pragma once
// One printout: everything one print action sends, from its first byte until
// the program next waits for a menu key or ends. The spool file receives the
// bytes as they come; a delivery, when there is one, gets each printout whole.
#include <string>

#include "console/frontend.h"

namespace console {

struct Printout {
  std::string bytes;
  std::string title;  // of the screen on show when it began; may be empty
  LocalTime began;
};

class PrintoutDelivery {
 public:
  virtual ~PrintoutDelivery() = default;
  // Puts the printout where it is meant to go; gives the one line that says
  // where it went. Never throws: a failure is said in that line.
  virtual std::string Deliver(const Printout& printout) noexcept = 0;
};

}  // namespace console
