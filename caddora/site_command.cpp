// caddora site: the league's website, written as a folder of plain pages.
#include <ostream>

#include "caddora/command.h"
#include "console/failure.h"
#include "console/folder_lock.h"
#include "shell/suite_programs.h"
#include "site/build_site.h"

namespace caddora {

// Reads the options, takes the league folder's lock, builds the site and prints the totals. A
// refused lock and the failures caught below become one message through Fail, whose result is
// returned; a finished build returns 0.
int RunSite(Context& context) {
  std::filesystem::path output;
  for (std::size_t i = 0; i < context.args.size(); ++i) {
    const std::string& arg = context.args[i];
    // The test for a following argument sends a trailing "-o" to the usage error. When the option
    // is repeated, the last folder wins.
    if ((arg == "-o" || arg == "--output") && i + 1 < context.args.size()) output = context.args[++i];
    else return UsageError(context, "site takes --output DIR or nothing; see 'caddora site --help'");
  }
  // Used only for the messages; BuildSite gets output itself, empty when no folder was given.
  const std::filesystem::path folder = output.empty() ? context.league / site::kSiteFolderName : output;
  try {
    // The league's files read as no one is writing them, and one build at a time.
    const console::FolderLock lock = console::FolderLock::Take(context.league, "caddora site");
    // The lock object lives to the end of the try block, so it covers the whole build and the
    // printed totals.
    if (lock.Refuses()) return Fail(context, lock.RefusalText(context.league));
    const site::FolderReport report = site::BuildSite(context.league, output, shell::ShippedFolders(), context.system);
    context.out << folder.string() << ": " << report.pages << " pages and " << report.downloads << " downloads ("
                << report.changed << " changed, " << report.removed << " removed)\n"
                << "Publish it by copying the folder to any web space or shared drive, for example:\n"
                << "  rsync -a --delete " << folder.string() << "/ user@host:public_html/league/\n";
  } catch (const console::ReadOnlyFolder&) {
    return Fail(context, "cannot write " + folder.string() + ": its folder is read-only");
  } catch (const console::Failure& failure) {
    return Fail(context, "cannot write the site: " + std::string(failure.what()));
  } catch (const std::filesystem::filesystem_error& error) {
    // The code's message alone, since what() may repeat the path already named here.
    return Fail(context, "cannot write " + folder.string() + ": " + error.code().message());
  }
  return 0;
}

}  // namespace caddora
