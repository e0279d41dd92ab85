#include "caddora/command.h"

namespace caddora {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"help", "say what a command does",
       "usage: caddora help [COMMAND]\n"
       "Lists the commands, or prints what one of them does.\n",
       RunHelp},
      {"settings", "show the settings in effect and where they come from",
       "usage: caddora settings\n"
       "Prints each setting of the league folder (Caddora.ini) and of the user\n"
       "(caddora.ini in the configuration folder) with its value in effect.\n",
       RunSettings},
      {"where", "print the league folder",
       "usage: caddora where [--default | --demo]\n"
       "Prints the league folder caddora works on: the one named with --league,\n"
       "else the current folder when it holds a league, else the default league\n"
       "folder. --default prints the default league folder, the one scripts/run\n"
       "uses ($XDG_DATA_HOME/caddora/league, that is ~/.local/share/caddora/league);\n"
       "--demo prints the default demo league folder beside it.\n",
       RunWhere},
      {"demo", "make a demo league to try the suite on",
       "usage: caddora demo [--handicap-method METHOD] [FOLDER]\n"
       "Makes a demo league in FOLDER (by default the demo folder beside the\n"
       "default league folder; see 'caddora where --demo'), afresh each time:\n"
       "a home course, six away courses with one selected, 24 golfers with their\n"
       "scores of a season, and a six-team league with three matches posted. It is\n"
       "the same every time. A folder that holds anything but a demo league is\n"
       "never touched. METHOD (classic or whs) is the league's handicap method,\n"
       "by which the golfers' indexes are worked out; the default is classic.\n"
       "Start the suite in it with 'cd FOLDER && birdmain', or 'scripts/run --demo'.\n",
       RunDemo},
  };
  return commands;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace caddora
