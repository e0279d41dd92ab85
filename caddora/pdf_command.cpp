// caddora pdf: a file of printer bytes drawn as the forms would look.
#include <ostream>

#include "caddora/printing_commands.h"
#include "console/failure.h"
#include "console/files.h"
#include "league/settings.h"
#include "print/forms.h"
#include "print/paper.h"
#include "print/pdf.h"
#include "print/spool_file.h"

namespace caddora::printing {

int RunPdf(Context& context) {
  std::filesystem::path input, output;
  for (std::size_t i = 0; i < context.args.size(); ++i) {
    // A word after -o is taken as the output, and the first other word as the input. The output
    // may come before or after the input, and when -o is given twice the last one counts.
    const std::string& arg = context.args[i];
    if (arg == "-o" || arg == "--output") {
      // Stepping on here keeps the loop from reading the output name as the input. With -o as the
      // last word, i reaches the size and the command stops before indexing past the end.
      if (++i == context.args.size()) return UsageError(context, arg + " needs a file name");
      output = context.args[i];
    } else if (input.empty()) {
      input = arg;
    } else {
      return UsageError(context, "pdf takes one file; see 'caddora pdf --help'");
    }
  }
  if (input.empty()) return UsageError(context, "pdf needs a file of printer bytes, such as LPT1.PRN");
  // The path is copied first because replace_extension changes the path it is called on. LPT1.PRN
  // gives LPT1.pdf in the same folder.
  if (output.empty()) output = std::filesystem::path(input).replace_extension(".pdf");
  std::error_code unknown;  // either not there: not the same file
  // Comparing the paths catches an input already ending in .pdf when no -o was given; equivalent
  // catches one file reached by two spellings or through a link.
  if (output == input || std::filesystem::equivalent(output, input, unknown))
    return UsageError(context, "the PDF would replace " + input.string());

  // Said before any work, and by name: the system's text would only say a file is missing.
  const std::filesystem::path folder = output.parent_path();
  std::error_code ignored;
  // An output such as out.pdf has an empty parent path, which means the current folder, so there
  // is no folder to look for.
  if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
    const bool there = std::filesystem::exists(folder, ignored);
    return Fail(context, "cannot write " + output.string() + ": " +
                             (there ? folder.string() + " is not a folder" : "there is no folder " + folder.string()));
  }

  league::Settings settings(context.league);
  const print::Paper paper = print::ChosenPaper(settings.Get(league::settings::Paper));
  const std::string spool = print::ReadSpoolFile(input);
  std::size_t pages = 0;
  try {
    console::WriteFileAtomically(
        output,
        [&](const console::ByteSink& write) {
          // The page count is known only once the drawing has run, so the callback leaves it in
          // pages for the message after the write.
          pages = print::WritePrinterBytesPdf(spool, paper, input.stem().string(), write);
        },
        context.system);
  } catch (const console::ReadOnlyFolder&) {
    return Fail(context, "cannot write " + output.string() + ": its folder is read-only");
  } catch (const console::Failure& failure) {
    return Fail(context, "cannot write " + output.string() + ": " + failure.what());
  }
  context.out << output.string() << ": " << pages << " page" << (pages > 1 ? "s" : "") << " on "
              << print::NameOf(paper) << " paper\n";
  return 0;
}

}  // namespace caddora::printing
