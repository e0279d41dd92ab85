/*
 * Fixes how console numbers are printed, read from text, rounded to whole and fitted to a picture.
 * Tables of input and expected result cover the ordinary cases, and the last test feeds in NaN,
 * infinity and a value far beyond int. The two roundings differ: RoundToWhole sends 2.5 to the
 * even 2, while FormatUsing sends it away from zero to 3.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "console/numbers.h"

using namespace console;

TEST(NumberToText, FormsOfTheConsole) {
  // A blank stands where a minus would go, and the zero before the point is dropped. Seven
  // significant digits are kept, so 12.345678 becomes 12.34568, and 9999999 is still written out
  // where 1e7 turns to an exponent.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.5, " .5"},   {12.5, " 12.5"},     {72, " 72"},      {-3, "-3"},
      {0, " 0"},      {-0.25, "-.25"},     {71.4f, " 71.4"}, {1234567, " 1234567"},
      {1e7, " 1E+07"}, {32767, " 32767"},  {-32768, "-32768"}, {0.1f, " .1"},
      {12.345678, " 12.34568"}, {113, " 113"}, {9999999, " 9999999"}, {-1e7, "-1E+07"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
}

TEST(TextToNumber, ReadsUpToTheFirstOtherCharacter) {
  // The longest start that forms a number counts, and none at all is 0. In 7e the exponent has no
  // digits, so the value stays 7.
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"  72", 72},  {"-3.5xyz", -3.5}, {"+.5", 0.5}, {"1E2", 100}, {"abc", 0},
      {"", 0},       {" 5 ", 5},        {"7e", 7},    {"12,5", 12}, {"-", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << c.text;
}

TEST(RoundToWhole, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int whole;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {7.6, 8}, {-7.6, -8}};
  for (const auto& c : cases) EXPECT_EQ(RoundToWhole(c.value), c.whole) << c.value;
}

TEST(FormatUsing, PicturesRoundHalfAwayFromZero) {
  // A leading % marks a value wider than its picture, and the minus takes a place too: ## holds -3
  // but not -15. Rounding comes before the fit is judged, so 99.96 becomes 100.0 and overflows
  // ##.#.
  struct Case {
    const char* picture;
    double value;
    const char* text;
  } cases[] = {
      {"##.#", 0.5, " 0.5"},     {"##.#", 123.4, "%123.4"}, {"##", 5, " 5"},
      {"##", 2.5, " 3"},         {"##", -2.5, "-3"},        {"###", 72, " 72"},
      {"##.##", 8.5, " 8.50"},   {"###.##", -1.2, " -1.20"}, {"###.##", 15, " 15.00"},
      {"##.#", 71.45, "71.5"},   {"##.#", -0.5, "-0.5"},    {"##", -15, "%-15"},
      {"##.##", 0.005, " 0.01"}, {"##", 0, " 0"},           {"##.#", 99.96, "%100.0"},
      // Too wide at any size, down to the largest finite value.
      {"##.#", 123456789012.34, "%123456789012.3"}, {"##.#", 1e62, "%1E+62"},
      {"##.#", 1e99, "%1E+99"},  {"###.##", -1.5e300, "%-1.5E+300"}, {"##", 1.7976931348623157e308, "%1.797693E+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatUsing(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

TEST(Numbers, ValuesOfADamagedFileNeverCrash) {
  double nan = std::nan(""), inf = HUGE_VAL;
  EXPECT_EQ(FormatUsing("##.#", nan), "%NaN");
  EXPECT_EQ(FormatUsing("##", -inf), "%-Inf");
  EXPECT_EQ(RoundToWhole(nan), 0);
  // Converting a double beyond int's range directly is undefined in C++, so the result has to be
  // held at the largest int.
  EXPECT_EQ(RoundToWhole(1e300), 2147483647);
}
