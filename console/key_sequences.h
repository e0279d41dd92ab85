#pragma once
// The escape sequences terminals send for the keys of the PC keyboard, CSI
// and SS3 forms with and without modifiers, turned into the keys the
// programs read (code 0 and a scan code). A terminal description need not
// list them: the ones it misses reach the program as plain characters.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The keys that have escape sequences, in the order of the scan table.
enum class NamedKey { Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del, F1 };

// Modifiers as bits; terminals send one more than their sum.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

// The key a named key gives with modifiers; for F1, functionNumber picks
// F1 to F12. Shift leaves the cursor keys as they are, as on a PC.
std::string KeyWithModifier(NamedKey key, int modifiers, int functionNumber = 1);

// The next character the terminal sends within timeoutMs, or none.
using NextCharacter = std::function<std::optional<char32_t>(int timeoutMs)>;
// Hands characters back to be read next, in the order given.
using GiveBack = std::function<void(std::u32string_view)>;

// How long after an Esc the next character must come to belong to it, and
// how long a started sequence may pause between its characters.
constexpr int kEscFollowMs = 50;
constexpr int kSequencePauseMs = 200;

// Reads what follows an Esc the terminal sent. Nothing at once: the Esc key.
// A sequence is read whole: its key, or keys::OtherExtended for one not known.
std::string KeyAfterEsc(const NextCharacter& next, const GiveBack& giveBack);

}  // namespace console
