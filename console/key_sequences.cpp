#include "console/key_sequences.h"

#include <vector>

#include "console/keys.h"

namespace console {

namespace {

struct ScanCodes {
  int plain, shift, ctrl, alt;
};

// The PC keyboard's scan codes for each named key, F1 to F12 after Del.
constexpr ScanCodes kScan[] = {
    {71, 71, 119, 151},   {72, 72, 141, 152},   {73, 73, 132, 153},  {75, 75, 115, 155},
    {77, 77, 116, 157},   {79, 79, 117, 159},   {80, 80, 145, 160},  {81, 81, 118, 161},
    {82, 82, 146, 162},   {83, 83, 147, 163},   {59, 84, 94, 104},   {60, 85, 95, 105},
    {61, 86, 96, 106},    {62, 87, 97, 107},    {63, 88, 98, 108},   {64, 89, 99, 109},
    {65, 90, 100, 110},   {66, 91, 101, 111},   {67, 92, 102, 112},  {68, 93, 103, 113},
    {133, 135, 137, 139}, {134, 136, 138, 140},
};

// Longer than any key's sequence: the rest is read and dropped.
constexpr std::size_t kLongestSequence = 32;

std::string Fn(int n, int modifier) { return KeyWithModifier(NamedKey::F1, modifier, n); }

// The key of a "~"-ended number (VT220, xterm, rxvt, Linux console).
std::string TildeKey(int number, int modifier) {
  switch (number) {
    case 1: case 7: return KeyWithModifier(NamedKey::Home, modifier);
    case 2: return KeyWithModifier(NamedKey::Ins, modifier);
    case 3: return KeyWithModifier(NamedKey::Del, modifier);
    case 4: case 8: return KeyWithModifier(NamedKey::End, modifier);
    case 5: return KeyWithModifier(NamedKey::PgUp, modifier);
    case 6: return KeyWithModifier(NamedKey::PgDn, modifier);
    case 11: case 12: case 13: case 14: case 15: return Fn(number - 10, modifier);
    case 17: case 18: case 19: case 20: case 21: return Fn(number - 11, modifier);
    case 23: case 24: return Fn(number - 12, modifier);
    default: return keys::OtherExtended;
  }
}

// The key of a letter-ended sequence, CSI or SS3.
std::string LetterKey(char32_t letter, int modifier) {
  switch (letter) {
    case 'A': return KeyWithModifier(NamedKey::Up, modifier);
    case 'B': return KeyWithModifier(NamedKey::Down, modifier);
    case 'C': return KeyWithModifier(NamedKey::Right, modifier);
    case 'D': return KeyWithModifier(NamedKey::Left, modifier);
    case 'H': return KeyWithModifier(NamedKey::Home, modifier);
    case 'F': return KeyWithModifier(NamedKey::End, modifier);
    case 'P': case 'Q': case 'R': case 'S': return Fn(int(letter - 'P') + 1, modifier);
    case 'Z': return keys::ShiftTab;
    default: return keys::OtherExtended;
  }
}

// The keypad in application mode (SS3 and a letter) gives what it shows.
std::optional<std::string> KeypadKey(char32_t letter) {
  if (letter == 'M') return keys::Enter;
  if (letter == 'X') return "=";
  if (letter >= 'j' && letter <= 'y') return std::string(1, "*+,-./0123456789"[letter - 'j']);
  return std::nullopt;
}

// Numbers separated by ";", an empty one as 0.
std::vector<int> Parameters(std::u32string_view text) {
  std::vector<int> numbers{0};
  for (char32_t c : text) {
    if (c == ';')
      numbers.push_back(0);
    else if (c >= '0' && c <= '9' && numbers.back() < 10000)
      numbers.back() = numbers.back() * 10 + int(c - '0');
  }
  return numbers;
}

// The modifiers a sequence's second number carries, Alt added when the
// sequence came after an extra Esc.
int ModifiersOf(const std::vector<int>& parameters, bool alt) {
  int modifiers = parameters.size() > 1 && parameters[1] > 0 ? parameters[1] - 1 : 0;
  return alt ? modifiers | kAlt : modifiers;
}

bool IsFinal(char32_t c) { return (c >= 0x40 && c <= 0x7e) || c == '$'; }  // rxvt's shifted "$"

// Reads a sequence's parameters up to its final character. Gives the final
// character, or none when the sequence broke off or ran on too long.
std::optional<char32_t> ReadToFinal(const NextCharacter& next, const GiveBack& giveBack,
                                    std::u32string& parameters) {
  for (;;) {
    std::optional<char32_t> c = next(kSequencePauseMs);
    if (!c) return std::nullopt;
    if (IsFinal(*c)) return c;
    if (*c < 0x20 || *c > 0x7e) {
      // Not part of any sequence: a key typed after a broken one.
      giveBack(std::u32string(1, *c));
      return std::nullopt;
    }
    if (parameters.size() >= kLongestSequence) continue;
    parameters += *c;
  }
}

std::string Csi(const NextCharacter& next, const GiveBack& giveBack, bool alt) {
  std::u32string parameters;
  std::optional<char32_t> final = ReadToFinal(next, giveBack, parameters);
  if (!final) return keys::OtherExtended;
  if (*final == '[' && parameters.empty()) {
    // The Linux console's F1 to F5: Esc [ [ A to Esc [ [ E.
    std::optional<char32_t> letter = next(kSequencePauseMs);
    if (letter && *letter >= 'A' && *letter <= 'E')
      return Fn(int(*letter - 'A') + 1, alt ? kAlt : 0);
    return keys::OtherExtended;
  }
  std::vector<int> numbers = Parameters(parameters);
  int modifier = ModifiersOf(numbers, alt);
  switch (*final) {
    case '~': return TildeKey(numbers[0], modifier);
    // rxvt marks Shift, Ctrl and both by the last character.
    case '$': return TildeKey(numbers[0], modifier | kShift);
    case '^': return TildeKey(numbers[0], modifier | kCtrl);
    case '@': return TildeKey(numbers[0], modifier | kCtrl | kShift);
    case 'a': case 'b': case 'c': case 'd':  // rxvt's shifted arrows
      return LetterKey(*final - 'a' + 'A', modifier | kShift);
    default:
      if (!parameters.empty() && parameters[0] == '?') return keys::OtherExtended;
      return LetterKey(*final, modifier);
  }
}

std::string Ss3(const NextCharacter& next, const GiveBack& giveBack, bool alt) {
  std::u32string parameters;
  std::optional<char32_t> final = ReadToFinal(next, giveBack, parameters);
  if (!final) return keys::OtherExtended;
  // Esc O 5 A (older xterm) and Esc O 1 ; 5 A both carry the modifier last.
  std::vector<int> numbers = Parameters(parameters);
  int modifier = parameters.empty() ? (alt ? kAlt : 0) : ModifiersOf({0, numbers.back()}, alt);
  if (parameters.empty() && !alt)
    if (auto keypad = KeypadKey(*final)) return *keypad;
  if (*final >= 'a' && *final <= 'd')  // rxvt's Ctrl with the arrows
    return LetterKey(*final - 'a' + 'A', modifier | kCtrl);
  return LetterKey(*final, modifier);
}

}  // namespace

std::string KeyWithModifier(NamedKey key, int modifiers, int functionNumber) {
  int index = int(key);
  if (key == NamedKey::F1) {
    if (functionNumber < 1 || functionNumber > 12) return keys::OtherExtended;
    index += functionNumber - 1;
  }
  const ScanCodes& codes = kScan[index];
  int code = codes.plain;
  if (modifiers & kCtrl)
    code = codes.ctrl;
  else if (modifiers & (kAlt | kMeta))
    code = codes.alt;
  else if (modifiers & kShift)
    code = codes.shift;
  return keys::Extended(code);
}

std::string KeyAfterEsc(const NextCharacter& next, const GiveBack& giveBack) {
  std::optional<char32_t> c = next(kEscFollowMs);
  if (!c) return keys::Esc;
  bool alt = false;
  if (*c == 0x1b) {
    // Esc Esc [ ...: some terminals send Alt with a key so.
    std::optional<char32_t> d = next(kEscFollowMs);
    if (!d || (*d != '[' && *d != 'O')) {
      std::u32string back(1, *c);
      if (d) back += *d;
      giveBack(back);
      return keys::Esc;
    }
    alt = true;
    c = d;
  }
  if (*c == '[') return Csi(next, giveBack, alt);
  if (*c == 'O') return Ss3(next, giveBack, alt);
  // Alt with a printable key comes as Esc and the key: an extended key on a PC.
  if (*c >= 0x20 && *c < 0x7f) return keys::OtherExtended;
  giveBack(std::u32string(1, *c));
  return keys::Esc;
}

}  // namespace console
