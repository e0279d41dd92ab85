// caddora printer: the printer the printouts are sent to.
#include <ostream>

#include "caddora/printing_commands.h"
#include "league/settings.h"
#include "print/cups_printer.h"

namespace caddora::printing {

namespace {

// The choice as it stands with the printers the service offers now (none
// looked at when it is not running).
std::string Describe(const print::PrinterChoice& choice, bool running,
                     const std::vector<print::Destination>& offered) {
  using Kind = print::PrinterChoice::Kind;
  // None and Named return from inside the switch; Default and Unset leave it, to be resolved
  // together below.
  switch (choice.kind) {
    case Kind::None:
      return "none (printouts are kept as PDFs only)";
    case Kind::Named:
      // A printer removed since it was chosen.
      if (running && !print::Offers(offered, choice.name))
        return choice.name + " (the print service has no printer of that name now: printouts are kept " +
               "as PDFs only until another is chosen)";
      return choice.name;
    case Kind::Default:
    case Kind::Unset:
      break;
  }
  std::string reason;
  std::optional<std::string> now = print::DestinationFor(choice, &reason);
  // Default and Unset are resolved by the same call and differ only in this wording. What follows
  // it is the printer found, else the reason none was, else a plain note that there is no default.
  std::string what = choice.kind == Kind::Default ? "default" : "not chosen";
  if (now) return what + " (now " + *now + ", the print service's default)";
  if (!reason.empty()) return what + " (" + reason + ")";
  return what + " (no default printer: printouts are kept as PDFs only)";
}

}  // namespace

int RunPrinter(Context& context) {
  league::Settings settings(context.league);
  const league::Setting& setting = league::settings::Printer;
  // Checked before the print service is asked for its printers.
  if (context.args.size() > 1) return UsageError(context, "printer takes one name, default or none");
  bool running = true;
  // The flag tells a stopped service from a running one that has no printers; both the listing and
  // the refusals below word the two cases differently.
  std::vector<print::Destination> destinations = print::Destinations(&running);
  if (context.args.empty()) {
    if (!running) context.out << "The print service (CUPS) is not running.\n";
    else if (destinations.empty()) context.out << "The print service (CUPS) offers no printers.\n";
    for (const print::Destination& d : destinations)
      context.out << (d.isDefault ? "* " : "  ") << d.name << (d.isDefault ? "  (default)" : "") << "\n";
    context.out << "chosen: " << Describe(print::PrinterChoice::Of(settings.Get(setting)), running, destinations)
                << "\n";
    return 0;
  }
  const std::string& name = context.args[0];
  // These two words are choices in themselves and are not looked up, so they can be set while the
  // print service is stopped. Any other name must be among the printers offered now.
  if (name != "default" && name != "none") {
    bool known = print::Offers(destinations, name);
    // Tested ahead of the plain refusal, since with the service stopped a missing name does not
    // mean there is no such printer.
    if (!known && !running)
      return Fail(context, "cannot look for a printer named " + name + ": the print service (CUPS) is not running");
    if (!known)
      return Fail(context, "there is no printer named " + name +
                               (destinations.empty() ? " (the print service offers none)"
                                                     : "; 'caddora printer' lists them"));
  }
  settings.Set(setting, name);
  // Described from the name just given, with the list already fetched above, so the service is not
  // asked for its printers again here.
  context.out << "chosen: " << Describe(print::PrinterChoice::Of(name), running, destinations) << "\n";
  return 0;
}

}  // namespace caddora::printing
