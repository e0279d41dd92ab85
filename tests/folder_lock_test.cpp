// One copy of the suite per league folder: a second copy is told who holds
// it, a holder that dies frees it at once, and a hand-over keeps it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "console/folder_lock.h"
#include "tests/faults/faulty_file_system.h"

using namespace console;

namespace {

namespace fs = std::filesystem;

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/caddora-lock-XXXXXX";
    folder = ::mkdtemp(pattern);
    ::unsetenv(kLockVariable);
  }
  void TearDown() override {
    ::unsetenv(kLockVariable);
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(FolderLockTest, ASecondCopyIsToldWhoHoldsTheFolder) {
  FolderLock first = FolderLock::Take(folder, "Birdmain");
  ASSERT_EQ(first.state(), FolderLock::State::Held);
  FolderLock second = FolderLock::Take(folder, "Birdteam");
  ASSERT_EQ(second.state(), FolderLock::State::InUse);
  EXPECT_EQ(second.holder().program, "Birdmain");
  EXPECT_EQ(second.holder().pid, long(::getpid()));
  EXPECT_EQ(second.holder().host, first.holder().host);
  EXPECT_EQ(second.holder().since, first.holder().since);
  const std::string text = second.InUseText(folder);
  EXPECT_EQ(text, "The league folder " + folder.string() + " is in use by Birdmain (process " +
                      std::to_string(::getpid()) + " on " + first.holder().host + ") since " +
                      first.holder().since + ".");
  // The folder is free again once the first copy ends.
  { FolderLock gone = std::move(first); }
  EXPECT_EQ(FolderLock::Take(folder, "Birdteam").state(), FolderLock::State::Held);
}

TEST_F(FolderLockTest, AHolderKilledOutrightFreesTheFolderAtOnce) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    FolderLock lock = FolderLock::Take(folder, "Birdprnt");
    char held = lock.state() == FolderLock::State::Held ? 'y' : 'n';
    (void)!::write(ready[1], &held, 1);
    for (;;) ::pause();
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');
  {
    FolderLock second = FolderLock::Take(folder, "Birdmain");
    EXPECT_EQ(second.state(), FolderLock::State::InUse);
    EXPECT_EQ(second.holder().program, "Birdprnt");
    EXPECT_EQ(second.holder().pid, long(child));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The lock file stays behind, but holds nothing.
  EXPECT_TRUE(fs::exists(folder / kLockFileName));
  EXPECT_EQ(FolderLock::Take(folder, "Birdmain").state(), FolderLock::State::Held);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(FolderLockTest, AHandOverKeepsTheFolderWithNoGap) {
  FolderLock first = FolderLock::Take(folder, "Birdmain");
  const std::string since = first.holder().since;
  first.HandOver();
  ASSERT_NE(std::getenv(kLockVariable), nullptr);
  const std::string handed = std::getenv(kLockVariable);
  // Between the two programs, another copy (without the variable) still
  // finds the folder held.
  ::unsetenv(kLockVariable);
  EXPECT_EQ(FolderLock::Take(folder, "Birdsort").state(), FolderLock::State::InUse);
  ::setenv(kLockVariable, handed.c_str(), 1);
  // The next program (in the same process, as after the start) keeps it.
  FolderLock next = FolderLock::Take(folder, "Birdprnt");
  ASSERT_EQ(next.state(), FolderLock::State::Held);
  EXPECT_EQ(std::getenv(kLockVariable), nullptr);
  EXPECT_EQ(next.holder().since, since);
  FolderLock other = FolderLock::Take(folder, "Birdsort");
  EXPECT_EQ(other.state(), FolderLock::State::InUse);
  EXPECT_EQ(other.holder().program, "Birdprnt");
}

TEST_F(FolderLockTest, ADescriptorNamedForAnotherFileIsNotTakenForTheLock) {
  ::setenv(kLockVariable, "0", 1);
  FolderLock lock = FolderLock::Take(folder, "Birdmain");
  EXPECT_EQ(lock.state(), FolderLock::State::Held);
  EXPECT_EQ(FolderLock::Take(folder, "Birdmain").state(), FolderLock::State::InUse);
}

TEST_F(FolderLockTest, WithoutLocksTheProgramGoesOnAndSaysSoOnlyOnce) {
  faults::FaultyFileSystem noLocks;
  noLocks.LockFails(ENOLCK);
  FolderLock first = FolderLock::Take(folder, "Birdmain", noLocks);
  EXPECT_EQ(first.state(), FolderLock::State::Unsupported);
  EXPECT_FALSE(first.UnsupportedSaidBefore());
  first.HandOver();
  FolderLock next = FolderLock::Take(folder, "Birdprnt", noLocks);
  EXPECT_EQ(next.state(), FolderLock::State::Unsupported);
  EXPECT_TRUE(next.UnsupportedSaidBefore());
}

}  // namespace
