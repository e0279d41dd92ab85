// caddora guide: the order in which a new league is set up, for a first day.
#include <ostream>
#include <string_view>

#include "caddora/command.h"

namespace caddora {

namespace {

// Printed exactly as it stands, with nothing filled in, so menu numbers, command names and limits
// given here have to be changed by hand along with the programs. The pieces join into one literal:
// each line needs its own \n, or it runs into the next. The view points at that literal, which
// lasts as long as the program. The date examples follow the rule ScoreDate uses for the demo
// league: 5216 is month 5, day 21, year digit 6, and 10035 is month 10, day 03, year digit 5.
constexpr std::string_view kGuide =
    "YOUR FIRST LEAGUE\n"
    "\n"
    "To look around first, 'caddora demo --start' (or 'scripts/run --demo' in\n"
    "a checkout) makes a demo league with courses, golfers, scores and teams,\n"
    "afresh each time, and starts Birdmain in it.\n"
    "\n"
    "A league lives in one folder: the programs work in the current folder,\n"
    "and scripts/run uses ~/.local/share/caddora/league. 'caddora where'\n"
    "prints the folder, and every program names it when it ends.\n"
    "\n"
    "Set a new league up in this order, starting in Birdmain:\n"
    "\n"
    "1. The home course. Main menu 1, then 1: the course's name, then the\n"
    "   course ratings of the blue, white and red tees, one after another (such\n"
    "   as 71.4), then the three tees' slope ratings (113 when the course has\n"
    "   none), then their three pars; Y stores it. The golfer screens need it to\n"
    "   work out course handicaps.\n"
    "2. The away courses and the selection. Main menu 1, then 3 starts\n"
    "   Birdaway: 1 adds a course under a two-digit number (01, 02, ...); 2\n"
    "   lists them and selects the current away course, whose course\n"
    "   handicaps the golfer screens and the away cards show. Select one even\n"
    "   if the league plays only at home.\n"
    "3. The golfers. Main menu 2. First the KeyName: the golfer's key, up to\n"
    "   15 characters, upper-case, unique, such as SMITH, or SMITHJ when two\n"
    "   golfers share a name. The lists are sorted by it, and the browse\n"
    "   screens find a golfer by its first letters. Then the name, address,\n"
    "   the tee played (B, W or R), and an existing handicap or first scores.\n"
    "4. The scores. Main menu 3, the golfer's KeyName, then A. A score's date\n"
    "   is a number of five digits at most, mmddy: the month, the day in two\n"
    "   digits, the last digit of the year. 5216 is May 21, 2026; 10035 is\n"
    "   October 3, 2025. Enter at the course and slope rating takes the home\n"
    "   course's for the golfer's tee. The handicap index is worked out from\n"
    "   the last 20 scores by the league's handicap method ('caddora\n"
    "   handicap-method').\n"
    "5. The team league. Main menu 7 starts Birdteam. First the league\n"
    "   configuration (1, then 1): its name, the number of teams, players per\n"
    "   team, points per match and number of matches. Only then the teams (2)\n"
    "   with their players; after each match night, post the points (5).\n"
    "\n"
    "Printouts. Choose the printer once with 'caddora printer' (it lists the\n"
    "printers; then 'caddora printer NAME', 'default' or 'none') and the\n"
    "paper with 'caddora paper letter' or 'caddora paper a4'. Each time you\n"
    "print, the PDF of that printout is saved in the league folder's\n"
    "Printouts folder and sent to the printer; the bottom row of the screen\n"
    "says where it went. LPT1.PRN still gets every printout's bytes;\n"
    "'caddora pdf', 'caddora print' and 'caddora text' turn it into a PDF, a\n"
    "job or plain text.\n"
    "\n"
    "Backups. The league's files are copied into the league folder's Backups\n"
    "folder when the suite first starts each day and before each packing,\n"
    "removal of teams, new configuration and new home course. 'caddora\n"
    "backup' makes one more at once while no program of the suite has the\n"
    "league open (it refuses then, naming the program), 'caddora backups'\n"
    "lists them and 'caddora restore NAME' puts one back. For a copy on\n"
    "another disk, copy the league folder while no program runs, such as\n"
    "  cp -a \"$(caddora where)\" /media/usb/league-$(date +%F)\n";

}  // namespace

// Uses only the arguments and the output stream, never the league folder or its lock. It therefore
// works before any league exists and while another program has one open, which a guide for the
// first day needs.
int RunGuide(Context& context) {
  // Even one argument is refused, before anything is printed, so a mistyped command does not pass
  // for a request for the guide.
  if (!context.args.empty()) return UsageError(context, "guide takes no arguments");
  // The text ends with its own line break, so none is added. It goes out in one piece, without
  // paging, and can be piped or saved to a file.
  context.out << kGuide;
  return 0;
}

}  // namespace caddora
