// caddora where: the league folder caddora works on, or the default ones.
#include <filesystem>
#include <ostream>

#include "caddora/command.h"
#include "league/league_folder.h"

namespace caddora {

int RunWhere(Context& context) {
  std::filesystem::path folder = context.league;
  if (context.args.size() > 1) return UsageError(context, "where takes at most one option");
  if (context.args.size() == 1) {
    if (context.args[0] == "--default")
      folder = league::DefaultLeagueFolder();
    else if (context.args[0] == "--demo")
      folder = league::DefaultDemoFolder();
    else
      return UsageError(context, "where knows --default and --demo, not '" + context.args[0] + "'");
  }
  folder = std::filesystem::absolute(folder).lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();  // "/a/b/" of "/a/b/."
  context.out << folder.string() << "\n";
  return 0;
}

}  // namespace caddora
