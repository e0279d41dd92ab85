// A read-only league folder: the handicap order is built and browsed as ever.
#include <gtest/gtest.h>

#include "birdsort/birdsort.h"
#include "league_file.h"
#include "tests/faults/faulty_file_system.h"

namespace {

TEST(BirdsortReadOnly, TheHandicapOrderIsBuiltAndShown) {
  console::ScriptedConsole sc;
  birdsort_test::WriteGolfers(sc, {{"PAR", "AL", 8.5f}, {"BIRDIE", "BO", 3}});
  faults::FaultyFileSystem disk;
  disk.ReadOnly(true);
  sc.UseFileSystem(disk);
  EXPECT_FALSE(sc.Run(birdsort::Run));  // it waits at the menu
  EXPECT_EQ(sc.Text(4, 20, 42), "There are currently 2 records in the file ");
}

}  // namespace
