/*
 * Holds the table that ties each subcommand's name to its one-line summary, its help text and the
 * function that runs it, and looks names up in it. Main finds the typed word here and either
 * prints the entry's help or calls its function; RunHelp walks the same table for the list and
 * searches it for a single command. A command missing from the table therefore cannot be run or
 * listed, even if its function is declared in command.h.
 */
#include "caddora/command.h"

namespace caddora {

// Hands out the one table by reference. That matters to FindCommand, which returns the address of
// an entry: with a table returned by value, that pointer would dangle as soon as the search ended.
// The order of the entries is the order of the printed list, and nothing else depends on it as
// long as the names differ. A new command needs its function declared in command.h and an entry
// here; Main and RunHelp need no change.
const std::vector<Command>& Commands() {
  // Built once, on the first call, and const from then on, so entries never move. The fields go by
  // position: name, summary, help, function. Summary and help have the same type, so swapping them
  // would compile and show the wrong text. RunHelp adds the line end after a summary, but a help
  // text is written as it stands and must end with its own. In the list, names are padded to 18
  // characters: "handicap-method" has 15 and gets 3 blanks, and a name of up to 16 keeps the
  // summaries aligned.
  static const std::vector<Command> commands = {
      {"help", "say what a command does",
       "usage: caddora help [COMMAND]\n"
       "Lists the commands, or prints what one of them does.\n",
       RunHelp},
      {"settings", "show the settings in effect, or change one",
       "usage: caddora settings [NAME VALUE]\n"
       "Prints each setting of the league folder (Caddora.ini) and of the user\n"
       "(caddora.ini in the configuration folder) with its value in effect and\n"
       "where it comes from. With NAME and VALUE, stores that setting:\n"
       "  caddora settings backups.keep 50\n"
       "The handicap method, the printer and the paper are changed with their\n"
       "own commands (handicap-method, printer, paper).\n",
       RunSettings},
      {"handicap-method", "show or change the league's handicap method",
       "usage: caddora handicap-method [classic|whs]\n"
       "Without an argument, prints the league's handicap method.\n"
       "classic: the lowest 10 of the last 20 differentials x 0.96, no index\n"
       "  below 5 scores, course handicap = index x slope / 113.\n"
       "whs: the World Handicap System; no index below 3 scores (shown \"NH\").\n"
       "Changing the method first backs up the league's files in Backups/, then\n"
       "works out every golfer's index again from the stored scores, writes\n"
       "the file and the league setting, and says how many indexes changed.\n"
       "It waits for no one: while a program of the suite has the league open\n"
       "it refuses and says which.\n",
       RunHandicapMethod},
      {"printer", "show or choose the printer printouts are sent to",
       "usage: caddora printer [NAME|default|none]\n"
       "Without a name, lists the printers of the print service (CUPS), the\n"
       "default marked with *, and the one chosen. 'default' follows the print\n"
       "service's default printer; 'none' keeps printouts as PDFs in the league's\n"
       "Printouts folder only (also what happens when no printer is chosen and the\n"
       "service has no default). CADDORA_PRINTER overrides the choice for one run.\n",
       RunPrinter},
      {"print", "send a file of printer bytes (LPT1.PRN) to the chosen printer",
       "usage: caddora print FILE\n"
       "Draws FILE as the printer's continuous forms would look and sends it as\n"
       "one PDF job to the printer 'caddora printer' chose.\n",
       RunPrint},
      {"paper", "show or choose the paper printouts are laid on",
       "usage: caddora paper [letter|a4|default]\n"
       "Without a size, says the paper in effect. 'default' goes back to the\n"
       "system's paper size (/etc/papersize, else the locale's). CADDORA_PAPER\n"
       "overrides the choice for one run.\n",
       RunPaper},
      {"pdf", "turn a file of printer bytes (LPT1.PRN) into a PDF",
       "usage: caddora pdf FILE [-o OUT.pdf]\n"
       "Draws FILE as the printer's continuous forms would look, one page a form,\n"
       "on the chosen paper. The PDF goes beside FILE with the extension .pdf\n"
       "unless -o names it.\n",
       RunPdf},
      {"text", "print a file of printer bytes as plain text",
       "usage: caddora text FILE\n"
       "Writes FILE to standard output as UTF-8 text, printer commands taken out\n"
       "and plain line ends, for reading or pasting into an email.\n",
       RunText},
      {"guide", "how to set up a first league, step by step",
       "usage: caddora guide\n"
       "Prints the guide to a first league: the order of set-up, what a KeyName\n"
       "is, how a score's date is typed, where printouts go, how to back up.\n",
       RunGuide},
      {"where", "print the league folder",
       "usage: caddora where [--default | --demo]\n"
       "Prints the league folder caddora works on: the one named with --league,\n"
       "else the current folder when it holds a league, else the default league\n"
       "folder. --default prints the default league folder, the one scripts/run\n"
       "uses ($XDG_DATA_HOME/caddora/league, that is ~/.local/share/caddora/league);\n"
       "--demo prints the default demo league folder beside it.\n",
       RunWhere},
      {"demo", "make a demo league to try the suite on",
       "usage: caddora demo [--handicap-method METHOD] [--start] [FOLDER]\n"
       "Makes a demo league in FOLDER (by default the demo folder beside the\n"
       "default league folder; see 'caddora where --demo'), afresh each time:\n"
       "a home course, six away courses with one selected, 24 golfers with their\n"
       "scores of a season, and a six-team league with three matches posted. It is\n"
       "the same every time. A folder that holds anything but a demo league is\n"
       "never touched. METHOD (classic or whs) is the league's handicap method,\n"
       "by which the golfers' indexes are worked out; the default is the method\n"
       "of the demo league made there before, else classic.\n"
       "--start starts Birdmain in it at once; else start the suite in it with\n"
       "'cd FOLDER && birdmain'. 'scripts/run --demo' builds the suite and does both.\n",
       RunDemo},
      {"backups", "list the league's backups",
       "usage: caddora backups\n"
       "Lists the backups in Backups/ of the league folder, oldest first, with\n"
       "the golfers and teams each holds. A backup is taken when the suite first\n"
       "starts each day and before each packing of golfers, removal of\n"
       "teams, new league configuration and new home course; the newest are\n"
       "kept, as many as the league setting backups.keep says (30 if unset).\n",
       RunBackups},
      {"backup", "take a backup of the league's data files now",
       "usage: caddora backup\n"
       "Copies the league's data files into Backups/<date> <time> by hand/.\n"
       "A backup is complete or absent, even if the computer stops meanwhile.\n",
       RunBackup},
      {"restore", "put the league's files back as a backup holds them",
       "usage: caddora restore NAME\n"
       "Shows which files would change, asks, backs up the present files, then\n"
       "puts each file back whole. Files the backup does not hold are removed.\n"
       "NAME is a backup as caddora backups lists it, for example\n"
       "\"2026-12-23 231507 daily\". Not while the suite runs on the folder.\n",
       RunRestore},
      {"export", "write one list of the league as a CSV file for a spreadsheet",
       "usage: caddora export golfers|scores|teams|standings|courses [--output FILE]\n"
       "                      [--excel] [--separator ';'|tab]\n"
       "Writes the list to standard output, or to FILE: a header row, then one row\n"
       "a golfer, a stored score, a team, a place in the standings or a tee of a\n"
       "course; comma separated, CRLF line ends, UTF-8, numbers with a point.\n"
       "--excel starts the file with the byte-order mark a spreadsheet on Windows\n"
       "needs to read UTF-8; --separator ';' suits spreadsheets whose decimal mark\n"
       "is the comma. A score's date is given as stored (mmddy) and as YYYY-MM-DD,\n"
       "its year the latest ending in that digit that does not put it after today.\n",
       RunExport},
      {"import", "bring golfers or their scores in from a CSV file",
       "usage: caddora import golfers|scores FILE [--dry-run] [--existing-handicap]\n"
       "Reads a CSV file such as 'caddora export' writes or a spreadsheet saves:\n"
       "comma, semicolon or tab separated, UTF-8 with or without a byte-order\n"
       "mark. Columns are found by name in any case, blanks and underscores\n"
       "aside (KeyName or Key, LastName or Surname, FirstName, StreetAddress or\n"
       "Address, CityStateZip or City, Phone, Tee; for scores ScoreDate or Date,\n"
       "Score, Rating, Slope); other columns are named and left out.\n"
       "A golfer is found by KeyName, else by last and first name; a new one\n"
       "without a KeyName gets one made from the last name. Empty cells change\n"
       "nothing, and nothing is ever removed. Scores already stored are skipped;\n"
       "the others are added in the order they were played, as the score screen\n"
       "adds them, and the index worked out again by the league's method.\n"
       "Every row is checked first; if any is refused, each is named with its\n"
       "line and column and nothing is written. Otherwise the league's files are\n"
       "backed up and the golfer file replaced in one step. --dry-run says what\n"
       "would change and writes nothing. --existing-handicap gives a golfer who\n"
       "has no scores the file's handicap index as an existing handicap.\n"
       "Not while the suite runs on the folder.\n",
       RunImport},
      {"history", "a golfer's handicap index over time",
       "usage: caddora history KEYNAME\n"
       "Prints the golfer's handicap history (History.Csv in the league folder):\n"
       "each index with the day it took effect, the number of scores it came\n"
       "from, the method and why it was worked out, and under the World Handicap\n"
       "System, in words, where a soft or hard cap held it or an exceptional\n"
       "score lowered it; then a small chart of the index over time. The\n"
       "history starts with the first change under the World Handicap System.\n",
       RunHistory},
  };
  // The help texts repeat facts that are carried out elsewhere, such as defaults, file names and
  // accepted arguments, so a change to a command's behaviour has to be made in its entry here as
  // well.
  return commands;
}

// Returns the entry with exactly this name, or null, which callers must test before use; Main and
// RunHelp turn it into a usage error with status 2. For "caddora help backup", Main looks up
// "help" and runs RunHelp with "backup" as its argument, and RunHelp calls this again for "backup"
// and prints that entry's help. The pointer stays good for the rest of the run, since the table is
// static and never changed.
const Command* FindCommand(std::string_view name) {
  // The whole name is compared, with case: "print" does not match "printer", "backup" does not
  // match "backups", and "Backup" matches nothing. If two entries shared a name, the first would
  // win and the second could never be run. The reference in the loop is essential, because a copy
  // would make the returned address point at a local.
  for (const Command& command : Commands())
    if (command.name == name) return &command;
  // Options such as --version and --league are not in the table; Main handles them before it looks
  // up a command, so they count as unknown names here.
  return nullptr;
}

}  // namespace caddora
