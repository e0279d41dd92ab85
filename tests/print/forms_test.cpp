/*
 * Lays out raw printer bytes as forms and checks where the characters land, how many forms result
 * and how they read as text. A table of Placement cases drives one parameterized test, each case
 * naming the line to look at; the plain tests below it cover the end of the input and the
 * conversion to text.
 */
#include "print/forms.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace print {
namespace {

struct Placement {
  const char* name;
  std::string bytes;
  int form, line;           // where to look
  std::u32string expected;  // that line, trailing blanks off
  int forms;                // how many forms the bytes fill
};
// GoogleTest finds this overload and prints the case's name instead of raw bytes.
void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

class FormPlacement : public testing::TestWithParam<Placement> {};

TEST_P(FormPlacement, PutsTheTextWhereThePrinterWould) {
  const Placement& c = GetParam();
  std::vector<Form> forms = LayOutForms(c.bytes);
  // Stops here on a wrong count, since the next line indexes forms without a bounds check.
  ASSERT_EQ(int(forms.size()), c.forms);
  EXPECT_EQ(forms[std::size_t(c.form)].lines[std::size_t(c.line)], c.expected);
}

std::string Lines(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\r\n";
  return out;
}

// A form has 66 lines; a skip of 6 leaves 60, so 120 line ends reach the third form. The
// control-byte case gives its length, 11, because a zero byte would end the literal early, and
// splits off "D" so that it is not read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormPlacement,
    testing::Values(
        Placement{"LineAndColumn", "AB\r\n   CD\r\n", 0, 1, U"   CD", 1},
        Placement{"PastColumnEighty", std::string(80, 'x') + "yz\r\n", 0, 1, U"yz", 1},
        Placement{"FullLineThenEnd", std::string(80, 'x') + "\r\nnext", 0, 1, U"next", 1},
        Placement{"CrWithoutLf", "HELLO\rJ", 0, 0, U"JELLO", 1},
        Placement{"BlankOverprintHidesNothing", "HELLO\r  X", 0, 0, U"HEXLO", 1},
        Placement{"LfKeepsTheColumn", "AB\nCD", 0, 1, U"  CD", 1},
        Placement{"FormFeedStartsAForm", "one\r\n\ftwo", 1, 0, U"two", 2},
        Placement{"FormFeedReturnsTheCarriage", "one\ftwo", 1, 0, U"two", 2},
        Placement{"SixtySixLinesFillAForm", Lines(66) + "top", 1, 0, U"top", 2},
        Placement{"SkipOverPerforation", "\x1bN\x06" + Lines(60) + "top", 1, 0, U"top", 2},
        Placement{"SkipFromTheFormItIsSetOn", Lines(10) + "\x1bN\x06" + Lines(50) + "top", 1, 0,
                  U"top", 2},
        Placement{"SkipOnEveryLaterForm", "\x1bN\x06" + Lines(120) + "third", 2, 0, U"third", 3},
        Placement{"NoSkipWithoutTheCommand", Lines(60) + "low", 0, 60, U"low", 1},
        Placement{"ControlBytesDropped", std::string("A\x07\x08\tB\x1b@C\x00\x0e" "D", 11), 0, 0,
                  U"AB@CD", 1},
        Placement{"Cp437Glyphs", "\xda\xc4\xbf \x82t\x82 \xab\xdb", 0, 0, U"┌─┐ été ½█", 1}),
    support::CaseName());

TEST(Forms, ATrailingFeedAddsNoBlankForm) {
  EXPECT_EQ(LayOutForms("one\r\n\f").size(), 1u);
  EXPECT_EQ(LayOutForms(Lines(66)).size(), 1u);
  EXPECT_TRUE(LayOutForms("").empty());
}

TEST(Forms, AnUnfinishedCommandAtTheEndPrintsNothing) {
  std::vector<Form> forms = LayOutForms("ok\x1bN");
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0].lines[0], U"ok");
}

TEST(Forms, TextIsUtf8WithPlainLineEnds) {
  // One blank line separates the forms in place of the form feed.
  EXPECT_EQ(FormsAsText(LayOutForms("\x1bN\x06  Jos\x82\r\n\r\n\xc9\xcd\xbb\r\n\fpage 2\r\n")),
            "  José\n\n╔═╗\n\npage 2\n");
}

}  // namespace
}  // namespace print
