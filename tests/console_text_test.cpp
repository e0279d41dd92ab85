#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/text.h"

namespace {

// Every letter of code page 437 with a capital there is upper-cased, the
// rest stay as they are.
TEST(UpperText, EveryLetterOfTheCodePageWithACapital) {
  struct {
    int small, capital;
  } cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {0x81, 0x9A} /* ü Ü */, {0x82, 0x90} /* é É */, {0x84, 0x8E} /* ä Ä */,
      {0x86, 0x8F} /* å Å */,     {0x87, 0x80} /* ç Ç */, {0x91, 0x92} /* æ Æ */, {0x94, 0x99} /* ö Ö */,
      {0xA4, 0xA5} /* ñ Ñ */,     {0xE5, 0xE4} /* σ Σ */, {0xED, 0xE8} /* φ Φ */,
      // No capital in the code page, or no letter: unchanged.
      {0x85, 0x85} /* à */,       {0x83, 0x83} /* â */,   {0x98, 0x98} /* ÿ */,   {0xE1, 0xE1} /* ß */,
      {0xE6, 0xE6} /* µ */,       {0xE0, 0xE0} /* α */,   {0x9A, 0x9A} /* Ü */,   {'1', '1'},
      {0x01, 0x01} /* ☺ */,       {0xB0, 0xB0} /* ░ */,   {'{', '{'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(int(console::Cp437Upper(std::uint8_t(c.small))), c.capital) << std::hex << c.small;
    EXPECT_EQ(console::UpperText(std::string(1, char(c.small))), std::string(1, char(c.capital)))
        << std::hex << c.small;
  }
  EXPECT_EQ(console::UpperText("M\x81ller"), "M\x9ALLER");
}

}  // namespace
