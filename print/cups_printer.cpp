/*
 * Lists the printers CUPS offers, settles which one a setting means and sends it a PDF as one job.
 * SendPdf creates the job, streams the document piece by piece as the fill produces it, and
 * cancels the job if a later step fails. Failures come back as a sentence made by Reason from the
 * CUPS client's last error, so Reason has to run before another CUPS call replaces that error.
 */
#include "print/cups_printer.h"

#include <cups/cups.h>

#include <stdexcept>

namespace print {

namespace {

// The service's last answer in words a secretary can act on.
std::string Reason(const std::string& printer) {
  const char* text = cupsLastErrorString();
  // Copied at once, because the call to Destinations below asks CUPS again and may replace the
  // message.
  std::string said = text && *text ? text : "unknown error";
  switch (cupsLastError()) {
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL: {
      // The client answers so also for a printer the running service does
      // not have: asked again, the service tells the two apart.
      bool running = false;
      std::vector<Destination> offered = Destinations(&running);
      if (!running) return "the print service (CUPS) is not running";
      // With no printer named, as when DestinationFor looks for a default, there is no name to
      // report missing.
      if (!printer.empty() && !Offers(offered, printer)) return "there is no printer named " + printer;
      return "the print service says: " + said;
    }
    case IPP_STATUS_ERROR_NOT_FOUND:
      return "there is no printer named " + printer;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return printer + " is not accepting jobs";
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return "printing on " + printer + " is not allowed";
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
      return printer + " does not take PDF documents";
    default:
      return "the print service says: " + said;
  }
}

}  // namespace

bool Offers(const std::vector<Destination>& destinations, const std::string& printer) {
  for (const Destination& d : destinations)
    if (d.name == printer) return true;
  return false;
}

std::vector<Destination> Destinations(bool* running) {
  cups_dest_t* dests = nullptr;
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  // An empty list alone does not mean the service is down: it may run without printers, so the
  // error decides.
  if (running) *running = count > 0 || cupsLastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  std::vector<Destination> out;
  // CUPS also lists saved instances, sets of options for a printer, as entries of their own;
  // skipping them leaves one entry per printer. The names are copied before the list is freed.
  for (int i = 0; i < count; ++i)
    if (!dests[i].instance) out.push_back({dests[i].name, dests[i].is_default != 0});
  cupsFreeDests(count, dests);
  return out;
}

PrinterChoice PrinterChoice::Of(std::string_view setting) {
  if (setting.empty()) return {};
  // The words none and default are taken, in exactly this spelling, so a printer with such a name
  // cannot be chosen by it.
  if (setting == "none") return {Kind::None, ""};
  if (setting == "default") return {Kind::Default, ""};
  return {Kind::Named, std::string(setting)};
}

std::optional<std::string> DestinationFor(const PrinterChoice& choice, std::string* reason) {
  switch (choice.kind) {
    case PrinterChoice::Kind::None:
      return std::nullopt;
    case PrinterChoice::Kind::Named:
      // The name is not checked against the service here; an unknown one shows up when SendPdf
      // creates the job.
      return choice.name;
    case PrinterChoice::Kind::Unset:
    case PrinterChoice::Kind::Default:
      break;
  }
  const char* found = cupsGetDefault2(CUPS_HTTP_DEFAULT);
  if (found) return std::string(found);
  // Nothing chosen and no default: PDFs only, which is no failure.
  if (reason && choice.kind == PrinterChoice::Kind::Default) {
    *reason = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? Reason("")
                                                                       : "the print service has no default printer";
  }
  return std::nullopt;
}

SendResult SendPdf(const std::string& destination, const std::string& title, const console::FileFill& fill,
                   Paper paper) {
  SendResult result;
  result.printer = destination;
  cups_option_t* options = nullptr;
  int count = cupsAddOption("media", paper == Paper::A4 ? "A4" : "Letter", 0, &options);
  int job = cupsCreateJob(CUPS_HTTP_DEFAULT, destination.c_str(), title.c_str(), count, options);
  cupsFreeOptions(count, options);
  // CUPS numbers jobs from 1 and answers 0 on failure; there is then no job to cancel.
  if (job <= 0) {
    result.reason = Reason(destination);
    return result;
  }
  // Thrown from inside the fill to stop it at the first refused piece. It is no std::exception,
  // which keeps a refusal by the service apart from an error of the fill itself, whose own message
  // becomes the reason.
  struct Refused {};  // the service stopped taking the document
  std::string failed;
  bool written =
      cupsStartDocument(CUPS_HTTP_DEFAULT, destination.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
      HTTP_STATUS_CONTINUE;
  if (written) {
    try {
      fill([](std::string_view piece) {
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, piece.data(), piece.size()) != HTTP_STATUS_CONTINUE)
          throw Refused{};
      });
    } catch (const Refused&) {
      written = false;
    } catch (const std::exception& error) {
      written = false;
      failed = error.what();
    }
  }
  ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, destination.c_str());
  // Status codes below this one are the successful ones; the redirections and errors lie from here
  // up.
  if (!written || finished >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
    // The reason is taken before the cancelling, which is a request of its own and would replace
    // the last error. Cancelling keeps a half-sent document from staying in the queue.
    result.reason = failed.empty() ? Reason(destination) : failed;
    cupsCancelJob2(CUPS_HTTP_DEFAULT, destination.c_str(), job, 0);
    return result;
  }
  result.sent = true;
  result.job = job;
  return result;
}

}  // namespace print
