#pragma once
// Screen and paper texts Birdteam shows in more than one place.
#include <string>

#include "kit/index_report.h"

namespace birdteam {

namespace texts {
inline const char* const FileLabel = "TeamData.Ran";
inline const std::string NoRecords = std::string("There are no records in the ") + FileLabel + " file";

// Row 18 while the team file is indexed.
inline const kit::IndexMessages TeamIndexMessages{
    .sorting = "Sorting by Key TeamNumber and building the index...",
    .empty = NoRecords,
    .doneColumn = 12,
    .done = std::string("records in ") + FileLabel + " have been sorted and indexed",
};

inline const char* const PrinterOnLine = "Make sure the printer power is on and printer is ON LINE!!";
inline const char* const BeginPrinting = "Press Enter or CR to begin printing.";
inline const char* const AnyKeyToContinue = "Press any key to continue...";


inline const char* const PageKeys = "<PgUp> for Previous record     <PgDn> for Next record";
inline const char* const EscToTheMainMenu = "Press <Esc> to return to the Main Menu";
inline const char* const EscToMainMenu = "Press <Esc> to return to Main Menu";
inline const char* const RecordNumber = "    Record Number:";
inline const char* const RecordOf = "of";

// The player lines of the printed team sheets.
inline const char* const PrintedPlayerLabels[] = {
    "       Player One Name: ", "       Player Two Name: ", "     Player Three Name: ",
    "      Player Four Name: ", "      Player Five Name: ", "       Player Six Name: ",
    "     Player Seven Name: ", "     Player Eight Name: ",
};
}  // namespace texts

}  // namespace birdteam
