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
  };
  return commands;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace caddora
