#pragma once
// The print service (CUPS): its destinations, and PDF jobs sent to one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "print/paper.h"

namespace print {

struct Destination {
  std::string name;
  bool isDefault = false;
};

// What the print service offers now; empty when it is not running, which
// running (when given) tells apart from a service with no printers.
std::vector<Destination> Destinations(bool* running = nullptr);

// Whether one of them is the printer of that name.
bool Offers(const std::vector<Destination>& destinations, const std::string& printer);

// What a printer setting asks for: "none" (PDFs only), "default" (the print
// service's default), a destination's name, or nothing set, which is the
// default when the service has one and none otherwise.
struct PrinterChoice {
  enum class Kind { Unset, None, Default, Named } kind = Kind::Unset;
  std::string name;  // for Named
  static PrinterChoice Of(std::string_view setting);
  bool operator==(const PrinterChoice&) const = default;
};

struct SendResult {
  bool sent = false;
  std::string printer;  // the destination used, when one was found
  int job = 0;
  std::string reason;   // in plain words, when not sent
};

// The destination the choice names now; nothing for PDFs only.
std::optional<std::string> DestinationFor(const PrinterChoice& choice, std::string* reason);

// One job of one PDF document on the destination, asking for the paper its
// pages are laid on; fill hands the document over piece by piece. A failure
// of fill (what it throws) cancels the job and is its reason.
SendResult SendPdf(const std::string& destination, const std::string& title, const console::FileFill& fill,
                   Paper paper);

}  // namespace print
