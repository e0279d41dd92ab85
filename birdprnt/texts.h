/*
 * Fixed prompt strings as inline constants: every source that includes this header shares one
 * definition, so rewording a text here changes it wherever its name is used.
 */
#pragma once
// Screen texts that more than one of Birdprnt's screens shows.
namespace birdprnt::texts {

inline const char* const QuitPrinting = "Press <Esc> to quit printing";
inline const char* const ReturnToMainMenu = "Press <Esc> to return to Main Menu";
inline const char* const PrinterOnLine =
    "Make sure that printer power is on and that printer is ON LINE!!";
// Differs from PrinterOnLine only by lacking the second "that", so swapping one for the other
// changes the displayed text.
inline const char* const PrinterIsOnLine = "Make sure that printer power is on and printer is ON LINE!!";
inline const char* const PaperBelowPerforation =
    "Put paper in printer on first line below perforation.";
inline const char* const BeginPrintingSchedule = "Press Enter or CR to begin printing schedule.";
inline const char* const PrintACard = "Press <Enter> to print a handicap card.";

}  // namespace birdprnt::texts
