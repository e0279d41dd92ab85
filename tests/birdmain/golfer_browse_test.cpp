// The score and personnel browses: paging with wrap, and the golfer shown
// is always the index entry's own, even where two golfers share a KeyName.
#include <set>

#include "console/text.h"
#include "tests/birdmain/birdmain_fixture.h"
#include "tests/support/case_names.h"

namespace birdmain::testing {
namespace {

struct BrowseCase {
  const char* name;
  std::string menuKey;
  int row;  // where the last name stands, after its label
  std::string label;
};
void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }

class GolferBrowseTest : public BirdmainTest, public ::testing::WithParamInterface<BrowseCase> {
 protected:
  void SetUp() override { WriteCourses(); }
};

TEST_P(GolferBrowseTest, PagingWrapsAndShowsEachOfTwoGolfersThatShareAKey) {
  const BrowseCase& c = GetParam();
  // In KeyName order ADAMS, then the two SMITHs in either order.
  WriteGolfers({Golfer("SMITH", "Smith", "John"), Golfer("ADAMS", "Adams", "Ann"),
                Golfer("SMITH", "Smythe", "Jane")});
  std::vector<std::string> shown;
  sc.Type(c.menuKey);
  Line("S");
  support::PageThrough(sc, shown, [&] { return console::Trim(sc.Text(c.row, 3 + int(c.label.size()), 15)); });
  EXPECT_FALSE(RunBirdmain());
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ((std::set<std::string>{shown[0], shown[1]}), (std::set<std::string>{"SMITH", "SMYTHE"}));
  EXPECT_EQ(shown[2], "ADAMS");
  EXPECT_EQ(shown[3], shown[1]);
}

INSTANTIATE_TEST_SUITE_P(Browses, GolferBrowseTest,
                         ::testing::Values(BrowseCase{"Scores", "3", 5, "LAST NAME: "},
                                           BrowseCase{"Personnel", "4", 4, "Last Name: "}),
                         support::CaseName());

}  // namespace
}  // namespace birdmain::testing
