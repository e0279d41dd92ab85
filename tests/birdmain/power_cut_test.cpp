// A golfer written in place when the power goes: at the next start the
// record is whole, the old one, whatever byte the write stopped at.
#include "console/record_journal.h"
#include "tests/birdmain/birdmain_fixture.h"
#include "tests/faults/faulty_file_system.h"

namespace birdmain::testing {
namespace {

TEST_F(BirdmainTest, APowerCutInAGolferWriteLeavesTheOldRecordAtTheNextStart) {
  WriteCourses();
  const std::vector<league::GolferRecord> golfers = {Golfer("SNEAD", "Snead", "Sam"),
                                                     Golfer("PALMER", "Palmer", "Arnold")};
  const std::string before = golfers[0].Encode() + golfers[1].Encode();
  faults::FaultyFileSystem disk;
  for (int torn = 0; torn < league::kGolferRecordLength; torn += 16) {
    SCOPED_TRACE(torn);
    disk.Heal();
    WriteGolfers(golfers);
    sc.UseFileSystem(disk);
    disk.CutPowerAfter(torn, league::kGolferFileName);
    EXPECT_THROW(RunScreen([](Birdmain& program) {
                   league::GolferFile& file = program.golfers;
                   ASSERT_TRUE(file.Find("PALMER"));
                   file.record.LastName = "Player";
                   file.record.FirstName = "Gary";
                   file.WriteEntry(file.FoundEntry);
                 }),
                 faults::PowerCut);
    EXPECT_TRUE(sc.files().Exists("LeagData.Ran.journal"));

    // The next start, on a sound disk: Palmer as he was.
    disk.Heal();
    sc.Type("4");
    Line("PA");
    EXPECT_FALSE(RunBirdmain());
    EXPECT_TRUE(ScreenHas("Palmer")) << sc.ScreenText();
    EXPECT_EQ(sc.ReadFile(league::kGolferFileName), before);
    EXPECT_FALSE(sc.files().Exists("LeagData.Ran.journal"));
  }
}

}  // namespace
}  // namespace birdmain::testing
