// caddora print: a file of printer bytes sent to the chosen printer as a PDF.
#include <ostream>

#include "caddora/printing_commands.h"
#include "league/settings.h"
#include "print/cups_printer.h"
#include "print/forms.h"
#include "print/paper.h"
#include "print/pdf.h"
#include "print/spool_file.h"

namespace caddora::printing {

// Each step needs the one before: the printer is settled first, so that without one the file is
// neither read nor drawn, and the bytes are in hand before SendPdf is called.
int RunPrint(Context& context) {
  if (context.args.size() != 1) return UsageError(context, "print needs one file; see 'caddora print --help'");
  const std::filesystem::path file = context.args[0];
  league::Settings settings(context.league);
  std::string reason;
  std::optional<std::string> destination =
      print::DestinationFor(print::PrinterChoice::Of(settings.Get(league::settings::Printer)), &reason);
  // An empty reason here stands for no choice made, and the user is pointed to the command that
  // makes one; otherwise the reason is told as it was given.
  if (!destination)
    return Fail(context, reason.empty() ? "no printer is chosen; see 'caddora printer'" : reason);
  const print::Paper paper = print::ChosenPaper(settings.Get(league::settings::Paper));
  const std::string title = file.filename().string();
  const std::string spool = print::ReadSpoolFile(file);
  // The pages are drawn straight into the sink SendPdf hands over, with no PDF file named here.
  // The same paper goes to the drawing and to the job, so the two agree on the size.
  print::SendResult sent = print::SendPdf(
      *destination, title,
      [&](const console::ByteSink& write) { print::WritePrinterBytesPdf(spool, paper, title, write); }, paper);
  if (!sent.sent) return Fail(context, "not sent to " + *destination + ": " + sent.reason);
  context.out << "sent " << title << " to " << sent.printer << " (job " << sent.job << ")\n";
  return 0;
}

}  // namespace caddora::printing
