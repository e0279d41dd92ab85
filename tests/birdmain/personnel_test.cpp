// The personnel browse: the personal block, editing, and printing one golfer
// or the whole list.
#include "tests/birdmain/birdmain_fixture.h"

namespace birdmain::testing {
namespace {

class PersonnelTest : public BirdmainTest {
 protected:
  void SetUp() override {
    WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), Golfer("HOGAN", "Hogan", "Ben"),
                  Golfer("PALMER", "Palmer", "Arnold")});
  }
  void Browse(const std::string& prefix) {
    sc.Type("4");
    Line(prefix);
  }
};

// The printed block of a golfer, by hand.
std::string Block(const std::string& last, const std::string& first, int position, const std::string& street,
                  const std::string& phone) {
  const std::string equals(78, '=');
  auto pad = [](std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  };
  return equals + "\r\n" + "Last Name: " + pad(last, 15) + "First Name: " + pad(first, 10) + "Record #: " +
         std::to_string(position) + " of 3 \r\n" + "Street Address: " + pad(street, 30) + "Phone: " +
         pad(phone, 13) + "\r\n" + "City, State, Zip: " + pad("Springfield, IL 62701", 30) + "\r\n" + equals +
         "\r\n";
}

TEST_F(PersonnelTest, ThePersonalBlock) {
  Browse("sn");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(2, 20, " B R O W S E  P E R S O N N E L  D A T A "), " B R O W S E  P E R S O N N E L  D A T A ");
  EXPECT_EQ(At(4, 3, "Last Name: SNEAD          "), "Last Name: SNEAD          ");
  EXPECT_EQ(At(4, 35, "First Name: SAM       "), "First Name: SAM       ");
  EXPECT_EQ(At(4, 61, "Record #: 3 of 3 "), "Record #: 3 of 3 ");
  EXPECT_EQ(At(5, 3, "Street Address: 1 Snead Lane"), "Street Address: 1 Snead Lane");
  EXPECT_EQ(At(5, 60, "Phone: 555-0100     "), "Phone: 555-0100     ");
  EXPECT_TRUE(RowHas(22, " <P>rint a Record or Records, <D> = Mark a record for deletion."));
  EXPECT_TRUE(RowHas(23, " <E>dit a Record, <Esc> = go to MAIN MENU."));
}

TEST_F(PersonnelTest, PrintingTheWholeList) {
  Browse("S");
  sc.Type("P");
  Line("a");
  Line("Sunday league").Line("7/4/92");
  sc.Type("x");  // not Esc
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(RowHas(11, " Press <CR> to begin printing."));
  EXPECT_EQ(sc.PrinterBytes(), "");  // nothing before the last key

  Browse("S");
  sc.Type("P");
  Line("a");
  Line("Sunday league").Line("7/4/92");
  sc.Type("x").Type("x");
  EXPECT_FALSE(RunBirdmain());
  const std::string expected =
      std::string(78, '=') + "\r\n" + std::string(19, ' ') + " * * * SUNDAY LEAGUE * * * \r\n" +
      std::string(78, '-') + "\r\n" + " LIST DATE :7/4/92\r\n" +
      Block("HOGAN", "BEN", 1, "1 Hogan Lane", "555-0100") +
      Block("PALMER", "ARNOLD", 2, "1 Palmer Lane", "555-0100") +
      Block("SNEAD", "SAM", 3, "1 Snead Lane", "555-0100") + std::string(78, '=') + "\r\n";
  EXPECT_EQ(sc.PrinterBytes(), expected);
  EXPECT_EQ(At(4, 61, "Record #: 1 of 3 "), "Record #: 1 of 3 ");  // the browse shows the first golfer
  EXPECT_EQ(At(4, 3, "Last Name: HOGAN"), "Last Name: HOGAN");
}

// An old file may hold two golfers under one KeyName: the list prints each.
TEST_F(PersonnelTest, TheWholeListPrintsEachOfTwoGolfersThatShareAKey) {
  WriteGolfers({Golfer("SMITH", "Smith", "John"), Golfer("ADAMS", "Adams", "Ann"),
                Golfer("SMITH", "Smythe", "Jane")});
  Browse("A");
  sc.Type("P");
  Line("a");
  Line("Sunday league").Line("7/4/92");
  sc.Type("x").Type("x");
  EXPECT_FALSE(RunBirdmain());
  const std::string& printed = sc.PrinterBytes();
  const std::size_t john = printed.find("First Name: JOHN");
  const std::size_t jane = printed.find("First Name: JANE");
  ASSERT_NE(john, std::string::npos);
  ASSERT_NE(jane, std::string::npos);
  // Each at its own place in the list, after ADAMS at 1.
  EXPECT_NE(printed.find("Record #: " + std::to_string(john < jane ? 2 : 3), john), std::string::npos);
  EXPECT_NE(printed.find("Record #: " + std::to_string(jane < john ? 2 : 3), jane), std::string::npos);
}

TEST_F(PersonnelTest, EscBeforePrintingPrintsNothing) {
  Browse("S");
  sc.Type("P");
  Line("A");
  Line("Sunday league").Line("7/4/92");
  sc.Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.PrinterBytes(), "");
  EXPECT_EQ(At(4, 3, "Last Name: SNEAD"), "Last Name: SNEAD");

  // Esc at the group's name or at the date: the same.
  for (int atQuestion = 0; atQuestion < 2; ++atQuestion) {
    Browse("S");
    sc.Type("P");
    Line("A");
    if (atQuestion == 1) Line("Sunday league");
    sc.Press(keys::Esc);
    EXPECT_FALSE(RunBirdmain());
    EXPECT_EQ(sc.PrinterBytes(), "") << atQuestion;
    EXPECT_EQ(At(4, 3, "Last Name: SNEAD"), "Last Name: SNEAD") << atQuestion;
  }
}

TEST_F(PersonnelTest, PrintingOneGolfer) {
  Browse("PAL");
  sc.Type("P");
  Line("s");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(sc.PrinterBytes(), Block("PALMER", "ARNOLD", 2, "1 Palmer Lane", "555-0100"));
  EXPECT_EQ(At(4, 3, "Last Name: PALMER"), "Last Name: PALMER");
  // Back under the browse's own title, in a whole frame: the print title is
  // wider than the title cell and had run over its left edge.
  EXPECT_TRUE(RowHas(2, " B R O W S E  P E R S O N N E L  D A T A "));
  EXPECT_EQ(sc.Char(2, 18), 0xBA);
}

TEST_F(PersonnelTest, EscAtThePrintChoicePrintsNothing) {
  Browse("PAL");
  sc.Type("P").Press(keys::Esc);
  EXPECT_FALSE(RunBirdmain());
  EXPECT_TRUE(sc.PrinterBytes().empty());
  EXPECT_EQ(At(4, 3, "Last Name: PALMER"), "Last Name: PALMER");  // back on the browse
}

TEST_F(PersonnelTest, EditingFromTheBrowse) {
  Browse("HO");
  sc.Type("E");
  sc.Press(keys::PgDn).Type("555-0123").Press(keys::Enter).Type("S");
  EXPECT_FALSE(RunBirdmain());
  EXPECT_EQ(At(5, 60, "Phone: 555-0123"), "Phone: 555-0123");
  EXPECT_EQ(ReadGolfers()[1].Phone, "555-0123     ");
  EXPECT_EQ(ReadGolfers()[0].Phone, "555-0100     ");
}

}  // namespace
}  // namespace birdmain::testing
