// A read-only league folder: Birdprnt starts with every golfer indexed.
#include <gtest/gtest.h>

#include "birdprnt/birdprnt.h"
#include "league_folder.h"
#include "tests/faults/faulty_file_system.h"

namespace {

TEST(BirdprntReadOnly, StartsWithEveryGolferIndexed) {
  console::ScriptedConsole sc;
  birdprnt_test::WriteGolfers(sc, birdprnt_test::kThreeGolfers);
  faults::FaultyFileSystem disk;
  disk.ReadOnly(true);
  sc.UseFileSystem(disk);
  EXPECT_FALSE(sc.Run(birdprnt::Run));
  EXPECT_NE(sc.ScreenText().find("3 records"), std::string::npos) << sc.ScreenText();
}

}  // namespace
