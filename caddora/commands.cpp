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
      {"handicap-method", "show or change the league's handicap method",
       "usage: caddora handicap-method [classic|whs]\n"
       "Without an argument, prints the league's handicap method.\n"
       "classic: the lowest 10 of the last 20 differentials x 0.96, no index\n"
       "  below 5 scores, course handicap = index x slope / 113.\n"
       "whs: the World Handicap System; no index below 3 scores (shown \"NH\").\n"
       "Changing the method first copies LeagData.Ran into Backups/, then\n"
       "works out every golfer's index again from the stored scores, writes\n"
       "the file and the league setting, and says how many indexes changed.\n",
       RunHandicapMethod},
  };
  return commands;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace caddora
