#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "console/failure.h"
#include "console/record_journal.h"
#include "console/scripted.h"

using namespace console;

class FilesTest : public ::testing::Test {
 protected:
  ScriptedConsole sc;
  Files& files = sc.files();
};

TEST_F(FilesTest, ItemsRoundTripWithQuotesCommasAndNumbers) {
  SeqWriter out = files.OpenOutput("Test.Seq");
  out.WriteItems({"Sunny Hills, North", "71.4", 113, 0.5, -3});
  out.WriteItems({""});
  out.Close();
  EXPECT_EQ(sc.ReadFile("Test.Seq"), "\"Sunny Hills, North\",\"71.4\",113,.5,-3\r\n\"\"\r\n");

  SeqReader in = files.OpenInput("test.seq");
  EXPECT_EQ(in.ReadText(), "Sunny Hills, North");
  EXPECT_EQ(in.ReadText(), "71.4");
  EXPECT_EQ(in.ReadNumber(), 113);
  EXPECT_FLOAT_EQ(float(in.ReadNumber()), 0.5f);
  EXPECT_EQ(in.ReadNumber(), -3);
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(in.ReadText(), "");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_THROW(in.ReadText(), Failure);
}

TEST_F(FilesTest, AQuoteInATextItemIsStoredAsAnApostropheSoTheLineReadsBackWhole) {
  SeqWriter out = files.OpenOutput("AwCseDat.Seq");
  out.WriteItems({"01 ", "The \"Dunes\" ", "71.4"});
  out.Close();
  EXPECT_EQ(sc.ReadFile("AwCseDat.Seq"), "\"01 \",\"The 'Dunes' \",\"71.4\"\r\n");
  SeqReader in = files.OpenInput("AwCseDat.Seq");
  EXPECT_EQ(in.ReadText(), "01 ");
  EXPECT_EQ(in.ReadText(), "The 'Dunes' ");
  EXPECT_EQ(in.ReadText(), "71.4");
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(FilesTest, UnquotedItemsLoseBlanksAndStopAtCommaOrLineEnd) {
  sc.WriteFile("HAND.SEQ", "  Sunny Hills  , 70.1,\"x\" junk,last\nnext");
  SeqReader in = files.OpenInput("Hand.Seq");
  struct {
    const char* expected;
  } items[] = {{"Sunny Hills"}, {"70.1"}, {"x"}, {"last"}, {"next"}};
  for (const auto& item : items) EXPECT_EQ(in.ReadText(), item.expected);
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(FilesTest, AFileThatEndsEarlyFailsWithInputPastEnd) {
  sc.WriteFile("Short.Seq", "\"only\"\r\n");
  SeqReader in = files.OpenInput("Short.Seq");
  in.ReadText();
  try {
    in.ReadText();
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "Input past end of file");
  }
}

TEST_F(FilesTest, MissingFileIsFileNotFound) {
  try {
    files.OpenInput("HoCseDat.Seq");
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "File not found");
  }
}

TEST_F(FilesTest, NamesMatchInAnyCaseAndADriveLetterNamesTheLeagueFolder) {
  sc.WriteFile("configur.dat", "1\r\n");
  EXPECT_TRUE(files.Exists("B:Configur.Dat"));
  EXPECT_EQ(files.Resolve("B:CONFIGUR.DAT"), files.Resolve("configur.dat"));
  // A new file takes the case quoted.
  EXPECT_EQ(files.Resolve("B:TeamData.Ran").filename(), "TeamData.Ran");
  EXPECT_THROW(files.Resolve("../escape"), Failure);
}

TEST_F(FilesTest, AnUnclosedWriterLeavesTheOldFileWhole) {
  sc.WriteFile("HoCseDat.Seq", "\"old\"\r\n");
  {
    SeqWriter out = files.OpenOutput("HoCseDat.Seq");
    out.WriteItems({"new"});
    // dropped without Close, as when a failure unwinds the screen
  }
  EXPECT_EQ(sc.ReadFile("HoCseDat.Seq"), "\"old\"\r\n");
  SeqWriter out = files.OpenOutput("HoCseDat.Seq");
  out.WriteItems({"new"});
  out.Close();
  EXPECT_EQ(sc.ReadFile("HoCseDat.Seq"), "\"new\"\r\n");
}

TEST_F(FilesTest, AppendKeepsWhatIsThere) {
  sc.WriteFile("DELETED.seq", "\"a\"\r\n");
  SeqWriter out = files.OpenAppend("deleted.SEQ");
  out.WriteItems({"b"});
  out.Close();
  EXPECT_EQ(sc.ReadFile("DELETED.seq"), "\"a\"\r\n\"b\"\r\n");
}

TEST_F(FilesTest, RandomFilesCountWholeRecordsAndKeepATornTail) {
  sc.WriteFile("LeagData.Ran", std::string(740, 'x'));
  RandomFile file = files.OpenRandom("LeagData.Ran", 369);
  EXPECT_EQ(file.RecordCount(), 2);
  EXPECT_EQ(file.ReadRecord(2), std::string(369, 'x'));
  EXPECT_EQ(file.ReadRecord(3), std::string(369, '\0'));  // past the end
  file.WriteRecord(3, std::string(369, 'y'));
  EXPECT_EQ(file.RecordCount(), 3);
  // The two bytes of the torn record are kept beside the file.
  EXPECT_EQ(sc.ReadFile("LeagData.Ran.torn"), "xx");
  EXPECT_THROW(file.WriteRecord(5, "z"), Failure);
}

TEST_F(FilesTest, ManyRecordsToAReadOrAWrite) {
  sc.WriteFile("TeamData.Ran", std::string(286 * 3, 'a') + std::string(286, 'b') + "torn");
  RandomFile file = files.OpenRandom("TeamData.Ran", 286, RandomFile::Sync::OnClose);
  std::string bytes;
  EXPECT_EQ(file.ReadRecords(3, 4, bytes), 2);  // whole records only: the torn one reads as zeros
  EXPECT_EQ(bytes, std::string(286, 'a') + std::string(286, 'b') + std::string(286 * 2, '\0'));
  EXPECT_EQ(file.ReadRecords(9, 2, bytes), 0);
  EXPECT_EQ(bytes, std::string(286 * 2, '\0'));

  // Appended past a megabyte's batch, the records are the same bytes one
  // write each would give; the torn tail written over is kept aside.
  std::string expected = std::string(286 * 3, 'a') + std::string(286, 'b');
  RecordAppender appender(file);
  for (int i = 0; i < 5000; ++i) {
    std::string record(std::size_t(i % 300), char('A' + i % 26));  // short ones padded, long ones cut
    appender.Append(record);
    record.resize(286, '\0');
    expected += record;
  }
  appender.Flush();
  file.Close();
  EXPECT_EQ(sc.ReadFile("TeamData.Ran"), expected);
  EXPECT_EQ(sc.ReadFile("TeamData.Ran.torn"), "torn");
  file = files.OpenRandom("TeamData.Ran", 286);
  EXPECT_THROW(file.WriteRecords(5006, std::string(286, 'c')), Failure);  // past the end
  EXPECT_THROW(file.WriteRecords(1, "partial"), Failure);
}

TEST_F(FilesTest, OpeningAMissingRandomFileCreatesItEmpty) {
  RandomFile file = files.OpenRandom("AwCseDat.Ran", 51);
  EXPECT_EQ(file.RecordCount(), 0);
  EXPECT_TRUE(files.Exists("AWCSEDAT.RAN"));
}

// A golfer saved by a program holding the folder: the new record is in the
// file and its journal not yet removed. A command reading meanwhile without
// the lock must not put the old record back; the holder's opening (the next
// start, after a kill) does.
TEST_F(FilesTest, AReaderWithoutTheLockLeavesAJournalToTheProgramWritingIt) {
  const struct {
    bool reader;
    std::string after;
    bool journalLeft;
  } cases[] = {{true, std::string(369, 'n'), true}, {false, std::string(369, 'o'), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reader ? "reader" : "holder");
    sc.WriteFile("LeagData.Ran", std::string(369, 'n'));
    const std::filesystem::path file = files.Resolve("LeagData.Ran");
    KeepJournal(SystemFileSystem(), JournalPath(file), 0, 369, std::string(369, 'o'));
    RandomFile opened = (c.reader ? files.ForReading() : files).OpenRandom("LeagData.Ran", 369);
    EXPECT_EQ(opened.ReadRecord(1), c.after);
    EXPECT_EQ(sc.ReadFile("LeagData.Ran"), c.after);
    EXPECT_EQ(std::filesystem::exists(JournalPath(file)), c.journalLeft);
    std::filesystem::remove(JournalPath(file));
  }
  // A reader makes no file that is missing, and waits on no pipe in a file's place.
  EXPECT_EQ(files.ForReading().OpenRandom("AwCseDat.Ran", 51).RecordCount(), 0);
  EXPECT_FALSE(files.Exists("AwCseDat.Ran"));
  ASSERT_EQ(::mkfifo((files.folder() / "TeamData.Ran").c_str(), 0666), 0);
  EXPECT_THROW(files.ForReading().OpenRandom("TeamData.Ran", 286), NotAPlainFile);
}

TEST_F(FilesTest, RenameReplacesAndDeleteRemoves) {
  sc.WriteFile("GolfDele.DAT", "new");
  sc.WriteFile("LeagData.Ran", "old");
  files.Rename("GolfDele.DAT", "LeagData.Ran");
  EXPECT_EQ(sc.ReadFile("LeagData.Ran"), "new");
  EXPECT_FALSE(files.Exists("GolfDele.DAT"));
  files.Delete("LeagData.Ran");
  EXPECT_FALSE(files.Exists("LeagData.Ran"));
  EXPECT_THROW(files.Delete("LeagData.Ran"), Failure);
}

// A long file read in pieces on several threads, and a file held against
// bytes a piece at a time, both reach every byte to the file's end.
TEST_F(FilesTest, ALongFileReadInPiecesAndAFileHeldAgainstBytesReachEveryByte) {
  const std::filesystem::path path = files.folder() / "long.csv";
  std::string bytes(9 << 20, '\0');  // more than two of the pieces
  for (std::size_t n = 0; n < bytes.size(); ++n) bytes[n] = char('a' + n * 7919 % 26);
  sc.WriteFile("long.csv", bytes);
  const std::optional<FileBytes> read = ReadFileInPieces(path), mapped = MapFileToRead(path);
  ASSERT_TRUE(read && mapped);
  EXPECT_TRUE(read->View() == bytes);
  EXPECT_TRUE(mapped->View() == bytes);
  EXPECT_FALSE(ReadFileInPieces(files.folder() / "none.csv"));
  EXPECT_FALSE(MapFileToRead(files.folder() / "none.csv"));
  sc.WriteFile("empty.csv", "");
  EXPECT_EQ(MapFileToRead(files.folder() / "empty.csv")->View(), "");

  std::string last = bytes;
  last.back() = '!';
  const struct {
    const char* name;
    std::optional<std::string> held;
    bool holds;
  } cases[] = {
      {"long.csv", bytes, true},
      {"long.csv", last, false},
      {"long.csv", bytes.substr(0, bytes.size() - 1), false},
      {"long.csv", bytes + "x", false},
      {"long.csv", std::nullopt, false},
      {"none.csv", std::nullopt, true},
      {"none.csv", std::string(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileHolds(files.folder() / c.name, c.held), c.holds) << c.name << " " << (c.held ? c.held->size() : 0);
}

// A pipe where a file is compared or copied from is refused, not opened and
// waited on for a writer that never comes.
TEST_F(FilesTest, APipeToCompareOrCopyIsRefusedNotWaitedOn) {
  const std::filesystem::path folder = files.folder();
  sc.WriteFile("LeagData.Ran", "golfers");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0666), 0);
  EXPECT_THROW(SameFileBytes(folder / "pipe", folder / "LeagData.Ran"), NotAPlainFile);
  EXPECT_THROW(SameFileBytes(folder / "LeagData.Ran", folder / "pipe"), NotAPlainFile);
  EXPECT_THROW(CopyNewFile(folder / "pipe", folder / "copy"), NotAPlainFile);
  EXPECT_FALSE(std::filesystem::exists(folder / "copy"));
}

// A file read whole that is a pipe is read to the end of what its writer
// sends (as a shell hands a command's output over), and one no one writes to
// reads at once as empty: a pipe put in a league file's place never holds a
// program waiting.
TEST_F(FilesTest, APipeReadWholeIsReadToItsEndAndNeverWaitedOnForAWriter) {
  const std::filesystem::path fifo = files.folder() / "History.Csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  EXPECT_EQ(ReadFileBytes(fifo, Links::Refuse), std::string());
  EXPECT_EQ(ReadFileInPieces(fifo, Links::Refuse)->View(), "");
  EXPECT_EQ(MapFileToRead(fifo, Links::Refuse)->View(), "");
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string sent(3 << 20, 'x');
  std::jthread writer([&] {
    for (std::size_t at = 0; at < sent.size();) at += std::size_t(::write(ends[1], sent.data() + at, sent.size() - at));
    ::close(ends[1]);
  });
  EXPECT_EQ(ReadWholeFile("/proc/self/fd/" + std::to_string(ends[0])).size(), sent.size());
  writer.join();
  ::close(ends[0]);

  // A pipe the user names is waited on for its writer, which may come later.
  std::jthread late([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    for (std::size_t at = 0; at < sent.size();) at += std::size_t(::write(fd, sent.data() + at, sent.size() - at));
    ::close(fd);
  });
  EXPECT_EQ(ReadFileInPieces(fifo, Links::Follow, Pipes::WaitForWriter)->View().size(), sent.size());
}

// A file another process holds a lease on (as a server sharing the folder
// does) is read once the lease is given up, as ever, not refused because
// the read would not wait.
TEST_F(FilesTest, AFileUnderALeaseIsReadOnceItIsGivenUp) {
  sc.WriteFile("Caddora.ini", "[handicap]\nmethod = whs\n");
  const std::filesystem::path file = files.folder() / "Caddora.ini";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    static int held = ::open(file.c_str(), O_RDONLY);
    // Asked to give it up, the holder does and ends.
    ::signal(SIGIO, [](int) {
      ::fcntl(held, F_SETLEASE, F_UNLCK);
      ::_exit(0);
    });
    const char took = ::fcntl(held, F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
    if (::write(ready[1], &took, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char took = 0;
  ASSERT_EQ(::read(ready[0], &took, 1), 1);
  if (took != 'y') {
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    GTEST_SKIP() << "this file system gives no leases";
  }
  const std::optional<std::string> read = [&]() -> std::optional<std::string> {
    try {
      return ReadFileBytes(file);
    } catch (const Failure& failure) {
      return failure.what();
    }
  }();
  ::kill(holder, SIGKILL);  // ended already, once it gave the lease up
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(read, "[handicap]\nmethod = whs\n");
  ::close(ready[0]);
  ::close(ready[1]);
}

namespace {

struct stat StatOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// A group of this process's other than the one its files get, if any.
std::optional<gid_t> OtherGroup() {
  gid_t groups[64];
  int n = ::getgroups(64, groups);
  for (int i = 0; i < n; ++i)
    if (groups[i] != ::getegid()) return groups[i];
  if (::geteuid() == 0) return ::getegid() + 1;
  return std::nullopt;
}

}  // namespace

TEST_F(FilesTest, AReplacedFileKeepsItsModeAndGroupAndANewOneGetsTheDefault) {
  mode_t umaskBefore = ::umask(002);  // a folder shared by a group
  std::optional<gid_t> group = OtherGroup();
  struct {
    const char* how;
    std::function<void()> replace;
  } ways[] = {
      {"written anew", [&] {
         SeqWriter out = files.OpenOutput("HoCseDat.Seq");
         out.WriteItems({"Pine Valley"});
         out.Close();
       }},
      {"packed and renamed", [&] {
         sc.WriteFile("GolfDele.DAT", "new");
         files.Rename("GolfDele.DAT", "HoCseDat.Seq");
       }},
  };
  for (const auto& way : ways) {
    std::filesystem::path path = files.Resolve("HoCseDat.Seq");
    sc.WriteFile("HoCseDat.Seq", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (group) {
      ASSERT_EQ(::chown(path.c_str(), uid_t(-1), *group), 0);
    }
    way.replace();
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u) << way.how;
    if (group) {
      EXPECT_EQ(StatOf(path).st_gid, *group) << way.how;
    }
  }
  SeqWriter fresh = files.OpenOutput("AwCseDat.Seq");
  fresh.WriteItems({"Oak Run"});
  fresh.Close();
  EXPECT_EQ(StatOf(files.Resolve("AwCseDat.Seq")).st_mode & 07777, 0664u);
  files.OpenRandom("LeagData.Ran", 369).Close();
  EXPECT_EQ(StatOf(files.Resolve("LeagData.Ran")).st_mode & 07777, 0664u);
  ::umask(umaskBefore);
}

TEST(RunProgram, AnUnhandledFailureEndsTheOrderlyWay) {
  ScriptedConsole sc;
  sc.Type("x");
  auto ending = sc.Run([](Console& con) -> Ending {
    con.files().OpenInput("HoCseDat.Seq");
    return Ending::HandOver("Birdprnt");
  });
  ASSERT_TRUE(ending);
  EXPECT_EQ(*ending, Ending::Failed("File not found"));  // main ends with a failure status
  EXPECT_EQ(sc.Text(1, 1, 14), "File not found");
  EXPECT_EQ(sc.Text(2, 1, 31), "Hit any key to return to system");
  EXPECT_FALSE(sc.KeysLeft());
}
