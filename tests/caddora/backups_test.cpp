// Backups: taken by hand and listed with what they hold, pruned to the
// league setting, complete or absent whatever moment the power goes, and a
// restore that shows, asks and backs up the present state first.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "console/failure.h"
#include "console/files.h"
#include "console/folder_lock.h"
#include "console/record_journal.h"
#include "league/backups.h"
#include "league/golfer_record.h"
#include "league/team_record.h"
#include "tests/caddora/run_caddora.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a league folder in scratch space and runs the caddora command on it. The golfer
// and team files are filler bytes of whole record lengths, enough for tests that look at record
// counts and equal bytes.
class BackupsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.path();
    fs::create_directories(folder_);
  }
  // Puts the league folder ahead of the command's words. The input answers a question such as the
  // one restore asks; left out, the command finds its input at an end.
  CaddoraResult Run(std::vector<std::string> words, const std::string& input = {}) {
    words.insert(words.begin(), {"--league", folder_.string()});
    return RunCaddora(words, input);
  }
  // An existing file is emptied and rewritten in place, so it keeps its inode, and a backup linked
  // to it would change with it. The temporary stream closes at the end of the statement, so the
  // bytes are written before the next step.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty text, so a test that must tell the two apart asks fs::exists
  // as well.
  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static std::string Golfers(int n) { return std::string(std::size_t(n) * league::kGolferRecordLength, 'g'); }
  support::ScratchFolder scratch_{"backups"};
  fs::path folder_;
};

TEST_F(BackupsCommand, ABackupByHandIsListedAndARestorePutsItBack) {
  Write("LeagData.Ran", Golfers(2));
  Write("TeamData.Ran", std::string(league::kTeamRecordLength, 't'));
  Write("HoCseDat.Seq", "\"Sunny Hills\"\r\n");
  CaddoraResult taken = Run({"backup"});
  ASSERT_EQ(taken.status, 0) << taken.err;
  const std::vector<league::BackupInfo> one = league::ListBackups(folder_);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(taken.out, "backup taken: " + one[0].name + "\n");
  EXPECT_TRUE(one[0].name.ends_with(" by hand"));
  EXPECT_EQ(Run({"backups"}).out, "    2 golfers    1 teams  " + one[0].name + "\nkept: 1 of at most 30\n");

  // A day's changes: a golfer more, a configuration, the home course gone.
  Write("LeagData.Ran", Golfers(3));
  Write("Configur.Dat", "\"League\"\r\n");
  fs::remove(folder_ / "HoCseDat.Seq");
  CaddoraResult restored = Run({"restore", one[0].name}, "y\n");
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_NE(restored.out.find("  LeagData.Ran: 3 golfers -> 2 golfers\n"), std::string::npos) << restored.out;
  // Files that are not made of fixed records are reported in bytes: 11 characters, two quotes and
  // CR LF make 15 here, and "League" makes 10 below.
  EXPECT_NE(restored.out.find("  HoCseDat.Seq: (none) -> 15 bytes\n"), std::string::npos) << restored.out;
  EXPECT_NE(restored.out.find("  Configur.Dat: 10 bytes -> removed\n"), std::string::npos) << restored.out;
  EXPECT_EQ(restored.out.find("TeamData.Ran"), std::string::npos) << "unchanged files are not listed";
  EXPECT_EQ(Read(folder_ / "LeagData.Ran"), Golfers(2));
  EXPECT_EQ(Read(folder_ / "HoCseDat.Seq"), "\"Sunny Hills\"\r\n");
  // The backup did not hold this file, so going back to it means removing the file and not just
  // leaving it alone.
  EXPECT_FALSE(fs::exists(folder_ / "Configur.Dat"));

  // The state before the restore is a backup of its own.
  const std::vector<league::BackupInfo> two = league::ListBackups(folder_);
  ASSERT_EQ(two.size(), 2u);
  // Both backups can carry the same second, so the new one is picked by its name and not by its
  // place in the list.
  const league::BackupInfo& before = two[0].name == one[0].name ? two[1] : two[0];
  EXPECT_TRUE(before.name.ends_with(" before restore")) << before.name;
  EXPECT_EQ(before.golfers, 3);
  EXPECT_EQ(Read(before.folder / "Configur.Dat"), "\"League\"\r\n");
  EXPECT_NE(restored.out.find("the present files backed up as " + before.name), std::string::npos);
}

TEST_F(BackupsCommand, AWriteCutShortIsPutBackBeforeTheFilesAreCopiedOrReplaced) {
  Write("LeagData.Ran", Golfers(3));
  ASSERT_EQ(Run({"backup"}).status, 0);
  const std::string three = league::ListBackups(folder_)[0].name;
  // Two golfers now, and a power cut tore the second while it was rewritten:
  // its old bytes and the file's length wait in the journal.
  const fs::path file = folder_ / "LeagData.Ran";
  Write("LeagData.Ran", Golfers(1) + std::string(league::kGolferRecordLength, 'x'));
  // The journal says that one record's worth of old bytes belongs at offset one record, in a file
  // two records long. Played back, it replaces the x bytes and gives Golfers(2), which the backup
  // taken before the restore must hold.
  console::KeepJournal(console::SystemFileSystem(), console::JournalPath(file), league::kGolferRecordLength,
                       2 * league::kGolferRecordLength, Golfers(1));

  ASSERT_EQ(Run({"restore", three}, "y\n").status, 0);
  // Opened through Files before the plain read: a journal still lying there could be played back
  // over the restored file, and its length of two records would show as a count of 2.
  EXPECT_EQ(console::Files(folder_).OpenRandom("LeagData.Ran", league::kGolferRecordLength).RecordCount(), 3);
  EXPECT_EQ(Read(file), Golfers(3));
  for (const league::BackupInfo& backup : league::ListBackups(folder_)) {
    if (backup.name.ends_with(" before restore")) {
      EXPECT_EQ(Read(backup.folder / "LeagData.Ran"), Golfers(2));
    }
  }
}

TEST_F(BackupsCommand, ARestoreIsRefusedWithoutAYesOrWhileTheSuiteRuns) {
  Write("LeagData.Ran", Golfers(2));
  ASSERT_EQ(Run({"backup"}).status, 0);
  const std::string name = league::ListBackups(folder_)[0].name;
  Write("LeagData.Ran", Golfers(4));
  // The empty text is an input that ends without an answer, and it must count as a no.
  for (const char* answer : {"", "n\n", "no\n", "x\n"}) {
    CaddoraResult refused = Run({"restore", name}, answer);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.ends_with("nothing restored\n")) << refused.out;
  }
  {
    // The lock lasts to the end of this block, so the commands after it are not refused on its
    // account.
    console::FolderLock birdmain = console::FolderLock::Take(folder_, "Birdmain");
    CaddoraResult locked = Run({"restore", name}, "y\n");
    EXPECT_EQ(locked.status, 1);
    EXPECT_NE(locked.err.find("is in use by Birdmain"), std::string::npos) << locked.err;
  }
  CaddoraResult unknown = Run({"restore", "1999-01-01 000000 daily"}, "y\n");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "caddora: no backup named '1999-01-01 000000 daily' (see caddora backups)\n");
  // A missing name is a mistake in the command line and gives status 2, apart from the 1 of a
  // restore that was refused.
  EXPECT_EQ(Run({"restore"}).status, 2);
  EXPECT_EQ(Read(folder_ / "LeagData.Ran"), Golfers(4));
  // Still one backup: a refused restore must not take its "before restore" copy either.
  EXPECT_EQ(league::ListBackups(folder_).size(), 1u);
}

TEST_F(BackupsCommand, OnlyTheNewestAreKeptAsTheLeagueSays) {
  Write("LeagData.Ran", Golfers(1));
  Write("Caddora.ini", "[backups]\nkeep = 3\n");
  const console::Files files(folder_);
  // TakeBackup gets its time stamp from the caller, so five days pass without a clock. With keep =
  // 3, those of the 1st and 2nd must go.
  for (const char* stamp : {"2026-12-01 090000", "2026-12-02 090000", "2026-12-03 090000", "2026-12-04 090000",
                            "2026-12-05 090000"})
    league::TakeBackup(files, stamp, league::backup_reason::Daily);
  std::vector<std::string> names;
  for (const auto& backup : league::ListBackups(folder_)) names.push_back(backup.name);
  EXPECT_EQ(names, (std::vector<std::string>{"2026-12-03 090000 daily", "2026-12-04 090000 daily",
                                             "2026-12-05 090000 daily"}));
  // A setting that is no number above 0 keeps the thirty.
  for (const char* setting : {"keep = 0\n", "keep = many\n", "keep = -2\n"}) {
    Write("Caddora.ini", std::string("[backups]\n") + setting);
    EXPECT_EQ(league::BackupsKept(folder_), 30) << setting;
  }
}

// Two names with the same inode on one disk are the same file, which is how the tests see sharing.
// A missing file gives 0, so two missing files would look shared; the bytes are compared as well
// for that reason.
ino_t Inode(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(BackupsCommand, AFileAsTheNewestBackupHoldsItIsSharedAndEachBackupKeepsItsBytes) {
  const std::string teams(league::kTeamRecordLength * 2, 't');
  std::string changed = Golfers(3);
  // One byte differs and the length stays the same, so a comparison by size alone would share the
  // file and lose the change.
  changed[100] = 'G';
  struct Case {
    const char* file;
    std::string before, now;  // before: in the earlier backup ("": not there)
    bool shared;
  } cases[] = {
      {"TeamData.Ran", teams, teams, true},
      {"LeagData.Ran", Golfers(3), changed, false},                         // the same size, a byte changed
      {"HoCseDat.Seq", "\"Sunny Hills\"\r\n", "\"Oak Hills\"\r\n", false},  // another size
      {"DELETED.seq", "", "\"GONE\"\r\n", false},                           // new since
  };
  for (const Case& c : cases)
    if (!c.before.empty()) Write(c.file, c.before);
  Write("Caddora.ini", "[backups]\nkeep = 2\n");
  const console::Files files(folder_);
  const fs::path first = *league::TakeBackup(files, "2026-12-01 090000", league::backup_reason::Daily);
  // The unchanged team file is rewritten too, with the same bytes, so sharing has to follow from
  // what the file holds.
  for (const Case& c : cases) Write(c.file, c.now);
  const fs::path second = *league::TakeBackup(files, "2026-12-02 090000", league::backup_reason::ByHand);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Read(second / c.file), c.now);
    // The backups may share a file with each other, since neither is written again, but not with
    // the league's file, which changes in place and would take the backup along.
    EXPECT_EQ(Inode(second / c.file) == Inode(first / c.file), c.shared);
    EXPECT_NE(Inode(second / c.file), Inode(folder_ / c.file));
  }
  EXPECT_EQ(Run({"backups"}).out,
            "    3 golfers    2 teams  2026-12-01 090000 daily\n"
            "    3 golfers    2 teams  2026-12-02 090000 by hand\n"
            "kept: 2 of at most 2\n");

  // The league's file linked into the newest backup by hand is the file
  // itself, which changes in place: the next backup copies it.
  fs::remove(second / "TeamData.Ran");
  fs::create_hard_link(folder_ / "TeamData.Ran", second / "TeamData.Ran");
  // Sharing with the second backup here would tie the third to the live file, though the bytes are
  // equal at this moment. With keep = 2 this backup also pushes out the first.
  const fs::path third = *league::TakeBackup(files, "2026-12-03 090000", league::backup_reason::ByHand);
  EXPECT_NE(Inode(third / "TeamData.Ran"), Inode(folder_ / "TeamData.Ran"));

  // The first backup pruned, the second's shared file keeps its bytes; a
  // restore copies them back, never sharing them with the league's file.
  EXPECT_FALSE(fs::exists(first));
  // Makes the league's file differ from the backup, so that the restore has something to replace.
  Write("LeagData.Ran", Golfers(1));
  ASSERT_EQ(Run({"restore", third.filename().string()}, "y\n").status, 0);
  // The restore backs up the present state first, and with keep = 2 the second backup has to make
  // room. The third must stay, as it is the one being restored.
  EXPECT_FALSE(fs::exists(second));
  EXPECT_EQ(Read(folder_ / "LeagData.Ran"), changed);
  EXPECT_EQ(Read(third / "LeagData.Ran"), changed);
  EXPECT_NE(Inode(folder_ / "LeagData.Ran"), Inode(third / "LeagData.Ran"));
}

// Holds the day still, so the backup folder dated 2026-12-24 in the cases below counts as today's.
struct FixedClock : console::Clock {
  std::string TodayText() override { return "12-24-2026"; }
  std::string ClockText() override { return "08:00:00"; }
};

TEST_F(BackupsCommand, TheDaysBackupOpensTheProgramOnceWhateverBecomesOfIt) {
  struct Case {
    const char* what;
    std::function<void()> before;
    long room;  // for the disk, -1: all it needs
    std::size_t backups;
    std::string said;
  } cases[] = {
      {"taken", [] {}, -1, 1, ""},
      {"one already today", [&] { fs::create_directories(folder_ / "Backups/2026-12-24 070000 by hand"); }, -1, 1, ""},
      {"no data files", [&] { fs::remove(folder_ / "LeagData.Ran"); }, -1, 0, ""},
      {"no room", [] {}, 100, 0, "No backup today: Disk full"},
      {"Backups a file", [&] { Write("Backups", "mine"); }, -1, 0,
       "No backup today: \"Backups\" in the league folder is a file, not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder starts afresh for each case, and the golfer file is written before the case's own
    // step, which may remove it again.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Write("LeagData.Ran", Golfers(2));
    c.before();
    faults::FaultyFileSystem disk;
    if (c.room >= 0) disk.DiskFullAfter(c.room);
    FixedClock clock;
    // Counts the calls of the program's opening: it must come exactly once, whether a backup is
    // taken, not needed or fails.
    int opened = 0;
    const std::optional<std::string> said =
        league::TakeDailyBackup(console::Files(folder_, disk), clock, [&] { ++opened; });
    EXPECT_EQ(opened, 1);
    // No message and an empty message count as the same here.
    EXPECT_EQ(said.value_or(""), c.said);
    EXPECT_EQ(league::ListBackups(folder_).size(), c.backups);
    // Looks through the ordinary file system, as the disk of the case may still be full.
    EXPECT_FALSE(league::HasPartialBackups(console::Files(folder_)));
  }
  // An opening that fails is the program's failure, not the backup's: thrown
  // as it is, and the backup under way given up.
  fs::remove_all(folder_ / "Backups");
  FixedClock clock;
  // The last case left a file named Backups; with it gone a backup really starts, and the
  // exception meets one under way.
  EXPECT_THROW(league::TakeDailyBackup(console::Files(folder_), clock, [] { throw console::Failure("Bad file name"); }),
               console::Failure);
  EXPECT_TRUE(league::ListBackups(folder_).empty());
  EXPECT_FALSE(league::HasPartialBackups(console::Files(folder_)));
}

TEST_F(BackupsCommand, ABackupIsCompleteOrAbsentWheneverThePowerGoes) {
  Write("TeamData.Ran", std::string(league::kTeamRecordLength * 2, 't'));
  Write("DELETED.seq", "\"GONE\"\r\n");
  faults::FaultyFileSystem disk;
  // Alone, and beside an earlier backup whose files it shares but one.
  for (const bool earlier : {false, true}) {
    // Each round cuts the power one file system call later than the round before, until a backup
    // gets through without a cut. That way each point between two calls is tried.
    int step = 1;
    for (;; ++step) {
      SCOPED_TRACE(step);
      // Ends the loop should the backup never get through.
      ASSERT_LT(step, 60);
      fs::remove_all(folder_ / "Backups");
      if (earlier) {
        // Only the golfer file differs from the later state, two golfers against three, so the new
        // backup can share the other two files with this one.
        Write("LeagData.Ran", Golfers(2));
        league::TakeBackup(console::Files(folder_), "2026-12-23 080000", league::backup_reason::Daily);
      }
      Write("LeagData.Ran", Golfers(3));
      // Clears the cut of the round before, which would otherwise still hold when the new one is
      // set.
      disk.Heal();
      disk.CutPowerAtStep(step);
      // How the call fails does not matter here; what counts is the state of the folder
      // afterwards.
      try {
        league::TakeBackup(console::Files(folder_, disk), "2026-12-24 080000", league::backup_reason::Daily);
      } catch (const faults::PowerCut&) {
      } catch (const console::Failure&) {
      }
      const bool cut = disk.PowerOff();
      std::vector<league::BackupInfo> backups = league::ListBackups(folder_);
      // The list runs from old to new, so the earlier backup is the first. It must be untouched at
      // each cut, and is then taken off so that the checks below see only the new one.
      if (earlier) {
        ASSERT_FALSE(backups.empty());
        EXPECT_EQ(Read(backups[0].folder / "LeagData.Ran"), Golfers(2));
        backups.erase(backups.begin());
      }
      ASSERT_LE(backups.size(), 1u);
      // After a cut there may be no new backup, but one that is listed must hold all three files
      // in full.
      if (!backups.empty()) {
        for (const char* name : {"LeagData.Ran", "TeamData.Ran", "DELETED.seq"})
          EXPECT_EQ(Read(backups[0].folder / name), Read(folder_ / name)) << name;
      }
      // Without a cut the backup must be there, and the cuts are exhausted.
      if (!cut) {
        EXPECT_EQ(backups.size(), 1u);
        break;
      }
    }
    // The last round met no cut, so the calls number one less than step.
    std::printf("backup%s: the power cut at each of %d calls\n", earlier ? " beside an earlier one" : "", step - 1);
  }
}

TEST_F(BackupsCommand, AFullDiskLeavesTheFilesAsTheyWereAndNoHalfBackup) {
  Write("LeagData.Ran", Golfers(3));
  Write("TeamData.Ran", std::string(league::kTeamRecordLength * 2, 't'));
  Write("HoCseDat.Seq", "\"Sunny Hills\"\r\n");
  const faults::FolderSnapshot before = faults::Snapshot(folder_);
  faults::FaultyFileSystem disk;
  // Full at once, within the golfer file, within a later file.
  for (long room : {0L, 500L, 1300L}) {
    SCOPED_TRACE(room);
    disk.Heal();
    disk.DiskFullAfter(room);
    // Calls RunCaddora itself, because the fixture's Run has no place for a disk.
    const CaddoraResult taken = RunCaddora({"--league", folder_.string(), "backup"}, "", disk);
    EXPECT_EQ(taken.status, 1);
    EXPECT_EQ(taken.err, "caddora: no backup taken: Disk full\n");
    auto after = faults::Snapshot(folder_);
    after.erase("Caddora.lock");  // the command's own lock
    EXPECT_EQ(after, before);
    // A hidden .partial folder would count as an entry, so this also finds a half backup that the
    // list leaves out. is_empty throws if Backups does not exist.
    EXPECT_TRUE(fs::is_empty(folder_ / "Backups"));
  }
}

TEST_F(BackupsCommand, AFileTheSuiteWouldRefuseIsLeftOutUnreadAndSaid) {
  // A golfer file of over 32767 records, all holes: no program opens it.
  Write("LeagData.Ran", "");
  // That is 2 GiB, or 2,147,483,648 bytes, more than 32767 records for any record length up to
  // 65536. Only the length is set, so the test needs no such room on the disk.
  fs::resize_file(folder_ / "LeagData.Ran", std::uintmax_t(2) << 30);
  support::ScratchFolder outside("outside");
  Write("HoCseDat.Seq", "\"Sunny Hills\"\r\n");
  // The link leads to one whole team record, so it is the link and not the contents that has the
  // file left out.
  std::ofstream(outside.path() / "teams") << std::string(league::kTeamRecordLength, 't');
  fs::create_symlink(outside.path() / "teams", folder_ / "TeamData.Ran");
  CaddoraResult taken = Run({"backup"});
  // Leaving files out is told on the error output, but the command succeeds with the rest.
  ASSERT_EQ(taken.status, 0) << taken.err;
  EXPECT_EQ(taken.err,
            "caddora: LeagData.Ran left out: Too many records: the file holds more than 32767\n"
            "caddora: TeamData.Ran left out: \"TeamData.Ran\" is a link, not Caddora's own file: left as it is\n");
  const std::vector<league::BackupInfo> backups = league::ListBackups(folder_);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_FALSE(fs::exists(backups[0].folder / "LeagData.Ran"));
  EXPECT_FALSE(fs::exists(backups[0].folder / "TeamData.Ran"));
  EXPECT_EQ(Read(backups[0].folder / "HoCseDat.Seq"), "\"Sunny Hills\"\r\n");
}

TEST_F(BackupsCommand, WhatAKilledCommandLeftIsClearedByTheNextOneAndNothingElse) {
  Write("LeagData.Ran", Golfers(1));
  // The form of an unfinished backup: a leading dot, the name it would have had and ".partial" at
  // the end.
  fs::create_directories(folder_ / "Backups" / ".2026-12-24 080000 by hand.partial");
  Write("Backups/.2026-12-24 080000 by hand.partial/LeagData.Ran", Golfers(1));
  for (const char* left : {".LeagData.Ran.4242-1.new", ".Caddora.ini.4242-2.new", "Caddora.ini.new"}) Write(left, "left");
  // Has the same pattern as the leftovers above, but notes is none of the suite's files, so the
  // clearing must pass it by.
  Write(".notes.4242-1.new", "mine");
  // Listing the backups is enough to set off the clearing; no new backup is needed.
  ASSERT_EQ(Run({"backups"}).status, 0);
  for (const char* left : {".LeagData.Ran.4242-1.new", ".Caddora.ini.4242-2.new", "Caddora.ini.new",
                           "Backups/.2026-12-24 080000 by hand.partial"})
    EXPECT_FALSE(fs::exists(folder_ / left)) << left;
  EXPECT_EQ(Read(folder_ / ".notes.4242-1.new"), "mine");
  EXPECT_EQ(Read(folder_ / "LeagData.Ran"), Golfers(1));
}

}  // namespace
