#include <gtest/gtest.h>

#include <deque>

#include "console/key_sequences.h"
#include "console/keys.h"

namespace keys = console::keys;

namespace {

struct Decoded {
  std::string key;
  std::u32string givenBack, leftUnread;
};

// What follows the Esc arrives at once; a pause ends it.
Decoded AfterEsc(std::string_view following) {
  std::deque<char32_t> input(following.begin(), following.end());
  Decoded out;
  out.key = console::KeyAfterEsc(
      [&](int) -> std::optional<char32_t> {
        if (input.empty()) return std::nullopt;
        char32_t c = input.front();
        input.pop_front();
        return c;
      },
      [&](std::u32string_view back) { out.givenBack += back; });
  out.leftUnread.assign(input.begin(), input.end());
  return out;
}

std::string Name(const std::string& key) {
  if (key.size() == 2 && key[0] == '\0') return "scan " + std::to_string(static_cast<unsigned char>(key[1]));
  return key == "\x1b" ? "Esc" : key;
}

}  // namespace

TEST(KeySequences, TerminalsFormsOfThePcKeys) {
  struct {
    const char* following;
    std::string key;
  } cases[] = {
      // Home and End in every form in use.
      {"[1~", keys::Home}, {"[7~", keys::Home}, {"[H", keys::Home}, {"OH", keys::Home},
      {"[4~", keys::End}, {"[8~", keys::End}, {"[F", keys::End}, {"OF", keys::End},
      {"[2~", keys::Ins}, {"[3~", keys::Del}, {"[5~", keys::PgUp}, {"[6~", keys::PgDn},
      // Arrows in both cursor modes.
      {"[A", keys::Up}, {"[B", keys::Down}, {"[C", keys::Right}, {"[D", keys::Left},
      {"OA", keys::Up}, {"OB", keys::Down}, {"OC", keys::Right}, {"OD", keys::Left},
      // Function keys: xterm, VT220 and rxvt, the Linux console.
      {"OP", keys::F1}, {"OS", keys::Extended(62)}, {"[11~", keys::F1}, {"[15~", keys::Extended(63)},
      {"[17~", keys::Extended(64)}, {"[21~", keys::Extended(68)}, {"[23~", keys::Extended(133)},
      {"[24~", keys::Extended(134)}, {"[[A", keys::F1}, {"[[E", keys::Extended(63)},
      // Modifiers: xterm's second number, older xterm's SS3 digit, rxvt's last character.
      {"[1;2H", keys::Home}, {"[1;5H", keys::Extended(119)}, {"[1;5D", keys::Extended(115)},
      {"[5;5~", keys::Extended(132)}, {"[3;3~", keys::Extended(163)}, {"[1;2P", keys::Extended(84)},
      {"O5A", keys::Extended(141)}, {"[7^", keys::Extended(119)}, {"[2$", keys::Ins},
      {"[c", keys::Right}, {"Od", keys::Extended(115)}, {"\x1b[A", keys::Extended(152)},
      {"[Z", keys::ShiftTab},
      // The keypad in application mode gives what is written on it.
      {"OM", keys::Enter}, {"Op", "0"}, {"Oy", "9"}, {"Ok", "+"},
      // Sequences not known are still read whole.
      {"[9~", keys::OtherExtended}, {"[E", keys::OtherExtended}, {"[99;99;99q", keys::OtherExtended},
      {"[25~", keys::OtherExtended}, {"OE", keys::OtherExtended},
      // Alt with a letter.
      {"x", keys::OtherExtended},
  };
  for (const auto& c : cases) {
    Decoded d = AfterEsc(c.following);
    EXPECT_EQ(Name(d.key), Name(c.key)) << "Esc " << c.following;
    EXPECT_TRUE(d.givenBack.empty() && d.leftUnread.empty()) << "Esc " << c.following;
  }
}

TEST(KeySequences, AnEscOnItsOwnAndWhatIsTypedAfterIt) {
  EXPECT_EQ(AfterEsc("").key, keys::Esc);
  // A control key or a second Esc straight after is a key of its own.
  Decoded enter = AfterEsc("\r");
  EXPECT_EQ(enter.key, keys::Esc);
  EXPECT_EQ(enter.givenBack, U"\r");
  Decoded twice = AfterEsc("\x1b");
  EXPECT_EQ(twice.key, keys::Esc);
  EXPECT_EQ(twice.givenBack, U"\x1b");
  Decoded twiceThenA = AfterEsc("\x1b" "a");
  EXPECT_EQ(twiceThenA.key, keys::Esc);
  EXPECT_EQ(twiceThenA.givenBack, U"\x1b" "a");
  // A sequence that breaks off is dropped, and what was typed after it kept.
  EXPECT_EQ(AfterEsc("[1").key, keys::OtherExtended);
  Decoded broken = AfterEsc("[1\rab");
  EXPECT_EQ(broken.key, keys::OtherExtended);
  EXPECT_EQ(broken.givenBack, U"\r");
  EXPECT_EQ(broken.leftUnread, U"ab");
  // The next key's Esc is not eaten by a sequence that ran on.
  Decoded next = AfterEsc("[1~\x1b[4~");
  EXPECT_EQ(next.key, keys::Home);
  EXPECT_EQ(next.leftUnread, U"\x1b[4~");
}
