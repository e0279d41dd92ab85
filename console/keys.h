#pragma once
// Keys as the keyboard gives them: one character, or code 0 followed by a scan code.
#include <string>

namespace console::keys {

inline const std::string Esc = "\x1b";
inline const std::string Enter = "\r";
inline const std::string Backspace = "\b";
inline const std::string Tab = "\t";

inline std::string Extended(int scanCode) { return std::string(1, '\0') + char(scanCode); }

inline const std::string Home = Extended(71);
inline const std::string Up = Extended(72);
inline const std::string PgUp = Extended(73);
inline const std::string Left = Extended(75);
inline const std::string Right = Extended(77);
inline const std::string End = Extended(79);
inline const std::string Down = Extended(80);
inline const std::string PgDn = Extended(81);
inline const std::string Ins = Extended(82);
inline const std::string Del = Extended(83);
inline const std::string F1 = Extended(59);
inline const std::string ShiftTab = Extended(15);
// A key with no meaning in the suite: it beeps in a field, is a wrong key at a menu.
inline const std::string OtherExtended = Extended(0);

inline bool IsExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }

// Menu keys are compared upper-cased; the scan code of an extended key is left alone.
inline std::string UpperKey(std::string key) {
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = char(key[0] - 'a' + 'A');
  return key;
}

}  // namespace console::keys
