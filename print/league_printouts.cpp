#include "print/league_printouts.h"

#include <optional>

#include "console/files.h"
#include "console/screen.h"
#include "league/settings.h"
#include "print/cups_printer.h"
#include "print/forms.h"
#include "print/paper.h"
#include "print/pdf.h"
#include "print/printout_name.h"

namespace print {

namespace {

// A name not yet taken in the folder: a second printout in the same minute
// gets " 2" and so on.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& title,
                               const console::LocalTime& when) {
  std::filesystem::path path = folder / PrintoutFileName(title, when);
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder / PrintoutFileName(title + " " + std::to_string(n), when);
  return path;
}

}  // namespace

std::string FitNotice(std::initializer_list<std::string> notices) {
  for (const std::string& notice : notices)
    if (int(notice.size()) < console::kColumns) return notice;
  std::string last = *(notices.end() - 1);
  return last.substr(0, console::kColumns - 1);
}

std::string LeaguePrintouts::Deliver(const console::Printout& printout) noexcept {
  try {
    const std::string title = PrintoutTitle(printout.title, printout.bytes);
    league::Settings settings(folder_);
    const Paper paper = ChosenPaper(settings.Get(league::settings::Paper));

    std::string pdf;
    try {
      pdf = RenderPdf(LayOutForms(printout.bytes), paper, title);
    } catch (const std::exception& error) {
      return FitNotice({"No PDF: " + std::string(error.what()) + ". The printout is in LPT1.PRN.",
                        "No PDF could be made. The printout is in LPT1.PRN."});
    }
    std::string saved, failed;
    try {
      const std::filesystem::path folder = folder_ / kPrintoutsFolder;
      std::filesystem::create_directories(folder);
      const std::filesystem::path path = FreeName(folder, title, printout.began);
      console::WriteFileAtomically(path, pdf);
      saved = std::string(kPrintoutsFolder) + "/" + path.filename().string();
    } catch (const std::filesystem::filesystem_error& error) {
      failed = error.code().message();
    } catch (const std::exception& error) {
      failed = error.what();
    }

    std::string reason;
    std::optional<std::string> destination =
        DestinationFor(PrinterChoice::Of(settings.Get(league::settings::Printer)), &reason);
    std::optional<SendResult> sent;
    if (destination) {
      sent = SendPdf(*destination, title, pdf, paper);
      if (!sent->sent) reason = sent->reason;
    }
    const bool printed = sent && sent->sent;
    const std::string where = printed ? "Sent to " + sent->printer : "";
    if (saved.empty()) {
      const std::string noPdf = "The PDF could not be saved (" + failed + ")";
      if (printed) return FitNotice({where + ". " + noPdf + ".", where + "; no PDF saved."});
      if (!reason.empty())
        return FitNotice({noPdf + " and not printed: " + reason + ". See LPT1.PRN.",
                          "Not printed and no PDF saved. The printout is in LPT1.PRN."});
      return FitNotice({noPdf + ". The printout is in LPT1.PRN.", "No PDF saved. See LPT1.PRN."});
    }
    if (printed)
      return FitNotice({where + ". PDF: " + saved, where + ". The PDF is in " + kPrintoutsFolder + "/."});
    if (!reason.empty())
      return FitNotice({"Not printed: " + reason + ". PDF kept: " + saved,
                        "Not printed: " + reason + ". The PDF is in " + kPrintoutsFolder + "/.",
                        "Not printed. The PDF is kept in " + std::string(kPrintoutsFolder) + "/."});
    return FitNotice({"PDF saved: " + saved, std::string("PDF saved in ") + kPrintoutsFolder + "/."});
  } catch (...) {
    return "The printout could not be handled. It is in LPT1.PRN.";
  }
}

}  // namespace print
