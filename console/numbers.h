#pragma once
// The number forms every screen, printout and data file uses.
#include <string>
#include <string_view>

namespace console {

// Blank or "-" before the number, at most seven significant digits, no zero
// before the point (.5), no trailing zeros (12.5, 72).
std::string NumberToText(double value);

// Blanks, an optional sign, digits with an optional point and exponent; stops
// at the first other character. No digits gives 0.
double TextToNumber(std::string_view text);

// True when the whole text (blanks aside) is a number in the form above;
// an empty text counts as 0.
bool IsNumberText(std::string_view text);

// A real made whole: the nearest whole number, halves to the even neighbour.
int RoundToWhole(double value);

// "#" digit positions and "." the point; rounded half away from zero,
// right-aligned; a value that does not fit is given in full after "%".
std::string FormatUsing(std::string_view picture, double value);

}  // namespace console
