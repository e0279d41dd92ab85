// One copy of the suite per league folder: a second copy is told who holds
// it, a holder that dies frees it at once, and a hand-over keeps it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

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

// Takes the folder in a child process run as another user (nobody), as a
// second secretary on a shared folder would; gives the state and the text
// the program would say.
std::pair<FolderLock::State, std::string> TakenByAnotherUser(const fs::path& folder) {
  int answer[2];
  EXPECT_EQ(::pipe(answer), 0);
  pid_t child = ::fork();
  if (child == 0) {
    ::close(answer[0]);
    if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) ::_exit(2);
    FolderLock lock = FolderLock::Take(folder, "Birdteam");
    std::string said = char('0' + int(lock.state())) + lock.RefusalText(folder);
    (void)!::write(answer[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(answer[1]);
  std::string said;
  char buffer[512];
  for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(got));
  ::close(answer[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_FALSE(said.empty()) << "the child could not become another user";
  if (said.empty()) return {FolderLock::State::Held, ""};
  return {FolderLock::State(said[0] - '0'), said.substr(1)};
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(FolderLockTest, ALockFileThatCannotBeUsedRefusesTheProgramAndSaysWhatToDo) {
  const fs::path lock = folder / kLockFileName;
  const fs::path victim = folder.string() + "-victim";
  struct {
    const char* what;
    std::function<void()> plant;
    const char* said;
  } cases[] = {
      {"a link to another's file", [&] { fs::create_symlink(victim, lock); }, "Caddora.lock there is a link. Remove it"},
      {"a dangling link", [&] { fs::create_symlink(folder / "nowhere", lock); }, "Caddora.lock there is a link."},
      {"a folder", [&] { fs::create_directory(lock); }, "Caddora.lock there is a folder. Remove it"},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }, "Caddora.lock there is not a file."},
      {"a second name of another's file", [&] { fs::create_hard_link(victim, lock); },
       "Caddora.lock there is not a file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(victim) << "someone else's file\n";
    c.plant();
    FolderLock taken = FolderLock::Take(folder, "Birdmain");
    EXPECT_EQ(taken.state(), FolderLock::State::Refused);
    EXPECT_TRUE(taken.Refuses());
    EXPECT_NE(taken.RefusalText(folder).find(c.said), std::string::npos) << taken.RefusalText(folder);
    EXPECT_EQ(taken.RefusalText(folder).rfind("The league folder " + folder.string() + " cannot be locked", 0), 0u);
    EXPECT_EQ(Bytes(victim), "someone else's file\n");
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
    fs::remove_all(lock);
    fs::remove(victim);
  }
}

TEST_F(FolderLockTest, EveryoneWhoMayWriteTheFolderMayLockItAndAnUnwritableLockRefusesTheSecond) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user is played by root only";
  const mode_t umaskBefore = ::umask(022);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  {
    // The lock file is made as writable as the folder, whatever the umask.
    FolderLock first = FolderLock::Take(folder, "Birdmain");
    ASSERT_EQ(first.state(), FolderLock::State::Held);
    struct stat st {};
    ASSERT_EQ(::stat((folder / kLockFileName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    EXPECT_EQ(TakenByAnotherUser(folder).first, FolderLock::State::InUse);
  }
  EXPECT_EQ(TakenByAnotherUser(folder).first, FolderLock::State::Held);

  // A lock file left writable by its owner only (as earlier versions made
  // it): the second copy, of another user, is refused and told what to do.
  ASSERT_EQ(::chmod((folder / kLockFileName).c_str(), 0644), 0);
  FolderLock first = FolderLock::Take(folder, "Birdmain");
  ASSERT_EQ(first.state(), FolderLock::State::Held);
  const auto [state, said] = TakenByAnotherUser(folder);
  EXPECT_EQ(state, FolderLock::State::Refused);
  EXPECT_NE(said.find("Caddora.lock there may not be written by you. Ask its owner"), std::string::npos) << said;

  // A folder only its owner may write: nothing can change there for the
  // other user, who reads without the lock.
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  EXPECT_EQ(TakenByAnotherUser(folder).first, FolderLock::State::ReadOnly);
  ::umask(umaskBefore);
}

}  // namespace
