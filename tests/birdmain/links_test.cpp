// Links planted under the names Birdmain writes, each pointing outside the
// league folder: the program ends naming the link, and nothing outside
// changes.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/birdmain/birdmain_fixture.h"
#include "tests/support/scratch_folder.h"

namespace birdmain::testing {
namespace {

namespace fs = std::filesystem;

class BirdmainLinksTest : public BirdmainTest {
 protected:
  void SetUp() override {
    WriteCourses();
    WriteGolfers({Golfer("SNEAD", "Snead", "Sam"), Golfer("PALMER", "Palmer", "Arnold")});
  }
  std::string Victim() const {
    std::ifstream in(victim_, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  support::ScratchFolder outside_{"outside"};
  const fs::path victim_ = outside_.path() / "victim";
};

TEST_F(BirdmainLinksTest, EachIsNamedAndNothingOutsideChanges) {
  struct {
    const char* name;
    std::function<void()> type;  // what the secretary does that writes it
  } cases[] = {
      {"LeagData.Ran", [] {}},  // opened at the start
      {"LeagData.Ran.journal", [] {}},
      {"DELETED.seq", [this] {
         sc.Type("3");
         Line("SNEAD");
         sc.Type("D");
         Line("y");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string golfers = sc.ReadFile(league::kGolferFileName);
    std::ofstream(victim_) << std::string(2 * league::kGolferRecordLength, 'v');
    const fs::path link = sc.folder() / c.name;
    fs::remove(link);
    fs::create_symlink(victim_, link);
    c.type();
    sc.Type(" ");  // the ending's own key
    EXPECT_EQ(RunBirdmain(),
              console::Ending::Failed("\"" + std::string(c.name) + "\" is a link, not Caddora's own file: left as it is"))
        << sc.ScreenText();
    EXPECT_EQ(Victim(), std::string(2 * league::kGolferRecordLength, 'v'));
    EXPECT_TRUE(fs::is_symlink(link));
    fs::remove(link);
    if (std::string_view(c.name) == "LeagData.Ran") {
      sc.WriteFile(league::kGolferFileName, golfers);
    } else {
      EXPECT_EQ(sc.ReadFile(league::kGolferFileName), golfers);
    }
  }
}

}  // namespace
}  // namespace birdmain::testing
