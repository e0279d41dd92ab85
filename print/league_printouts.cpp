#include "print/league_printouts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "console/failure.h"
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
  std::error_code error;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, error)); ++n)
    path = folder / PrintoutFileName(title + " " + std::to_string(n), when);
  return path;
}

// What became of the PDF file and of the job.
struct Outcome {
  std::string saved;    // the PDF's name in the league folder, when saved
  std::filesystem::path savedPath;
  std::string unsaved;  // why not, otherwise
  std::optional<SendResult> sent;  // none when no printer is chosen
  std::string unsent;   // why no job, when a printer was asked for
};

// The PDF drawn straight into its new file, page by page. A PDF that
// cannot be drawn at all throws RenderError.
void Save(console::FileSystem& system, const std::filesystem::path& league, const std::string& title,
          const console::LocalTime& when, const console::FileFill& pdf, Outcome& outcome) {
  try {
    const std::filesystem::path folder = league / kPrintoutsFolder;
    console::MakeOwnFolder(folder, kPrintoutsFolder, system);
    const std::filesystem::path path = FreeName(folder, title, when);
    console::WriteFileAtomically(path, pdf, system);
    outcome.saved = std::string(kPrintoutsFolder) + "/" + path.filename().string();
    outcome.savedPath = path;
  } catch (const RenderError&) {
    throw;
  } catch (const console::NotAFolder&) {
    outcome.unsaved = std::string(kPrintoutsFolder) + " is a file";
  } catch (const console::LinkRefused&) {
    outcome.unsaved = std::string(kPrintoutsFolder) + " is a link";
  } catch (const std::exception& error) {
    outcome.unsaved = error.what();
  }
}

// The saved PDF's bytes read back a piece at a time (the kernel's cache
// still holds them), so the job never needs the PDF in memory.
void ReadBack(const std::filesystem::path& path, const console::ByteSink& write) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("the PDF cannot be read back: " + std::string(std::strerror(errno)));
  struct Closed {
    int fd;
    ~Closed() { ::close(fd); }
  } closed{fd};
  std::string piece(256 * 1024, '\0');
  for (;;) {
    const ssize_t got = ::read(fd, piece.data(), piece.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error("the PDF cannot be read back: " + std::string(std::strerror(errno)));
    if (got == 0) return;
    write(std::string_view(piece.data(), std::size_t(got)));
  }
}

// The job takes the saved PDF; without one, the PDF is drawn again straight
// into the job.
void Send(const std::string& setting, const std::string& title, const console::FileFill& pdf, Paper paper,
          Outcome& outcome) {
  std::optional<std::string> destination = DestinationFor(PrinterChoice::Of(setting), &outcome.unsent);
  if (!destination) return;
  const std::filesystem::path saved = outcome.savedPath;
  outcome.sent = saved.empty() ? SendPdf(*destination, title, pdf, paper)
                               : SendPdf(*destination, title, [&](const console::ByteSink& write) {
                                   ReadBack(saved, write);
                                 }, paper);
  if (!outcome.sent->sent) outcome.unsent = outcome.sent->reason;
}

std::string NoticeOf(const Outcome& o) {
  const std::string folder = std::string(kPrintoutsFolder) + "/";
  const bool printed = o.sent && o.sent->sent;
  const std::string sentTo = printed ? "Sent to " + o.sent->printer : "";
  if (!o.saved.empty()) {
    if (printed) return FitNotice({sentTo + ". PDF: " + o.saved, sentTo + ". The PDF is in " + folder + "."});
    if (!o.unsent.empty())
      return FitNotice({"Not printed: " + o.unsent + ". PDF kept: " + o.saved,
                        "Not printed: " + o.unsent + ". The PDF is in " + folder + ".",
                        "Not printed. The PDF is kept in " + folder + "."});
    return FitNotice({"PDF saved: " + o.saved, "PDF saved in " + folder + "."});
  }
  const std::string unsaved = "The PDF could not be saved (" + o.unsaved + ")";
  if (printed) return FitNotice({sentTo + ". " + unsaved + ".", sentTo + "; no PDF saved."});
  if (!o.unsent.empty())
    return FitNotice({unsaved + " and not printed: " + o.unsent + ". See LPT1.PRN.",
                      "Not printed and no PDF saved. The printout is in LPT1.PRN."});
  return FitNotice({unsaved + ". The printout is in LPT1.PRN.", "No PDF saved. See LPT1.PRN."});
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
    // Read at each printout, so a choice made meanwhile counts at once.
    league::Settings settings(folder_);
    const Paper paper = ChosenPaper(settings.Get(league::settings::Paper));
    const console::FileFill pdf = [&](const console::ByteSink& write) {
      WritePrinterBytesPdf(printout.bytes, paper, title, write);
    };
    Outcome outcome;
    try {
      Save(*system_, folder_, title, printout.began, pdf, outcome);
    } catch (const RenderError& error) {
      return FitNotice({"No PDF: " + std::string(error.what()) + ". The printout is in LPT1.PRN.",
                        "No PDF could be made. The printout is in LPT1.PRN."});
    }
    Send(settings.Get(league::settings::Printer), title, pdf, paper, outcome);
    return NoticeOf(outcome);
  } catch (...) {
    return "The printout could not be handled. It is in LPT1.PRN.";
  }
}

}  // namespace print
