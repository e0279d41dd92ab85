// The league out to a spreadsheet and back: the lists as CSV, and golfers
// and scores read from a CSV file, refused whole or written in one step.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "console/failure.h"
#include "console/files.h"
#include "console/numbers.h"
#include "console/record_journal.h"
#include "console/text.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/faults/folder_snapshot.h"
#include "league/backups.h"
#include "league/course_ratings.h"
#include "league/leftovers.h"
#include "sheets/golfer_import.h"
#include "sheets/league_sheets.h"
#include "tests/caddora/run_caddora.h"
#include "tests/support/golfers.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using league::GolferRecord;

// Checks the league's lists as CSV, the planning of an import, and the writing of that plan to the
// league folder. The LeagueSheets tests build a league in memory and compare rows with figures
// worked out by hand, or a list written in pieces with the same list built whole. The ImportPlan
// tests call the planner and the encoder directly with files long enough to be divided among
// threads. The Import tests run the command on a scratch league and compare files, backups and
// messages. This fixed date stands for today, so that the single year digit in a stored date gives
// the same year whenever the tests run.
const league::CalendarDate kChristmas{2026, 12, 25};

// The three ratings, slopes and pars go in the order blue, white, red. They are texts, as the
// course record holds them.
league::CourseRatings Home() {
  return {"Willow Creek", {"72.4", "70.1", "71.8"}, {"131", "124", "127"}, {"72", "72", "72"}};
}

// Five scores at 70.0 and 113: classic counts the lowest, 18, × 0.96 = 17.28.
GolferRecord Adams() {
  GolferRecord g = support::RecordOf({.key = "ADAMS", .last = "Adams", .first = "Ann", .tee = "W",
                                      .street = "1 Main St, Apt 2", .cityStateZip = "Ames, IA 50010"});
  // Dates are month, day and one year digit: 5216 is May 21, 2026, and 10035 is October 3, 2025. 0
  // is a score without a date. The newest score comes first.
  const int dates[] = {5216, 5156, 5086, 0, 10035}, scores[] = {90, 92, 88, 95, 91};
  for (int k = 0; k < 5; ++k) g.Slots[std::size_t(k)] = {dates[k], scores[k], 70.0f, 113.0f};
  g.SetScoreCount(5);
  g.HandicapIndex = league::ClassicHandicapMethod().ComputeIndex(g).HandicapIndex;
  return g;
}

// Two scores on the same date, too few for an index under either method, and names with bytes
// outside ASCII.
GolferRecord Muller() {
  // KeyName MÜLLER, last name Müller, in the files' code page.
  return support::RecordOf({.key = "M\x9aLLER", .last = "M\x81ller", .first = "J\x81rgen", .tee = "B",
                            .scores = {84, 86}, .rounds = {.firstDate = 6016, .dateStep = 0, .rating = 72.4f, .slope = 131}});
}

// Opened as binary so that line ends and record bytes compare exactly.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string CsvOf(const sheets::Sheet& sheet) { return console::CsvText(sheet.header, sheet.rows); }

TEST(LeagueSheets, GolfersScoresAndCoursesWorkedOutByHand) {
  league::LeagueContents league;
  // Given out of key order: the sheets list ADAMS first, but the league's own list keeps this
  // order.
  league.Golfers = {Muller(), Adams()};
  league.Home = Home();
  // With true the golfer sheet has the address and phone columns; further down false leaves them
  // out.
  const sheets::SheetOptions options{kChristmas, true};
  // 17.28 × 131 / 113 = 20.03, × 124 / 113 = 18.96, × 127 / 113 = 19.42; MÜLLER's
  // two scores give the classic index 0.
  EXPECT_EQ(CsvOf(sheets::SheetOf(sheets::SheetKind::Golfers, league, options)),
            "KeyName,LastName,FirstName,StreetAddress,CityStateZip,Phone,TeeType,HandicapIndex,ScoreCount,"
            "CourseHandicapBlue,CourseHandicapWhite,CourseHandicapRed\r\n"
            "ADAMS,Adams,Ann,\"1 Main St, Apt 2\",\"Ames, IA 50010\",,W,17.3,5,20,19,19\r\n"
            "M\xC3\x9CLLER,M\xC3\xBCller,J\xC3\xBCrgen,,,,B,0.0,2,0,0,0\r\n");
  // Oldest score first, the reverse of the slots. A differential is (score - rating) x 113 /
  // slope: 86 gives 13.6 x 113 / 131 = 11.7. Only ADAMS's 18.0 counts, as the lowest of five; with
  // two scores nothing counts for MÜLLER. Date 0 leaves the Date column empty.
  EXPECT_EQ(CsvOf(sheets::SheetOf(sheets::SheetKind::Scores, league, options)),
            "KeyName,ScoreDate,Date,Score,Rating,Slope,Differential,Counts\r\n"
            "ADAMS,10035,2025-10-03,91,70,113,21.0,no\r\n"
            "ADAMS,0,,95,70,113,25.0,no\r\n"
            "ADAMS,5086,2026-05-08,88,70,113,18.0,yes\r\n"
            "ADAMS,5156,2026-05-15,92,70,113,22.0,no\r\n"
            "ADAMS,5216,2026-05-21,90,70,113,20.0,no\r\n"
            "M\xC3\x9CLLER,6016,2026-06-01,86,72.4,131,11.7,no\r\n"
            "M\xC3\x9CLLER,6016,2026-06-01,84,72.4,131,10.0,no\r\n");
  EXPECT_EQ(CsvOf(sheets::SheetOf(sheets::SheetKind::Courses, league, options)),
            "Course,CourseNumber,Tee,Rating,Slope,Par\r\n"
            "Willow Creek,home,B,72.4,131,72\r\n"
            "Willow Creek,home,W,70.1,124,72\r\n"
            "Willow Creek,home,R,71.8,127,72\r\n");

  // Under WHS two scores are no index yet: empty, and no course handicaps;
  // ADAMS at 18.0: blue 18.0 × 131 / 113 + 0.4 = 21.27, white × 124 / 113 − 1.9 = 17.85,
  // red × 127 / 113 − 0.2 = 20.03.
  league.Golfers[1].HandicapIndex = 18.0f;
  league.Method = &league::WorldHandicapMethod();
  const auto whs = sheets::SheetOf(sheets::SheetKind::Golfers, league, {kChristmas, false});
  EXPECT_EQ(whs.rows[0], (console::CsvRow{"ADAMS", "Adams", "Ann", "W", "18.0", "5", "21", "18", "20"}));
  EXPECT_EQ(whs.rows[1], (console::CsvRow{"M\xC3\x9CLLER", "M\xC3\xBCller", "J\xC3\xBCrgen", "B", "", "2", "", "", ""}));
}

// A damaged record's index bytes (not a number, or one no golfer has) are
// written as the screens show them, never past the field's room.
TEST(LeagueSheets, AnIndexNoGolferHasIsWrittenAsTheScreensShowIt) {
  // Not a number, an infinity and two values of far more digits than an index has room for.
  for (const float index : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(),
                            7.4101632e28f, -3.4e38f}) {
    SCOPED_TRACE(index);
    league::LeagueContents league;
    league.Golfers = {Adams()};
    league.Golfers[0].HandicapIndex = index;
    league.Home = Home();
    const sheets::Sheet golfers = sheets::SheetOf(sheets::SheetKind::Golfers, league, {kChristmas, false});
    ASSERT_EQ(golfers.rows.size(), 1u);
    // Column 4 is HandicapIndex when the address and phone columns are left out. The expected text
    // is made by the same function the screens use, less its padding.
    EXPECT_EQ(golfers.rows[0][4], console::Trim(console::NumberToText(index)));
  }
}

// A list long enough to be laid out in runs on several threads comes out
// as the one laid out row by row: same rows, same order, each golfer's
// position and figures its own.
TEST(LeagueSheets, ALongListWrittenInRunsIsTheListLaidOutRowByRow) {
  league::LeagueContents league;
  league.Home = Home();
  for (int n = 0; n < 5000; ++n) {
    // Keys out of file order, names that need quoting every so often.
    const std::string key = "K" + std::to_string((n * 7919) % 5000);
    std::vector<int> scores;
    // From 0 to 20 scores a golfer, so runs of equal numbers of golfers hold different numbers of
    // score rows.
    for (int k = 0; k < n % 21; ++k) scores.push_back(70 + (n + 3 * k) % 40);
    league.Golfers.push_back(support::RecordOf({.key = key, .last = n % 9 ? "Last" : "Last, Jr", .first = "F",
                                                .tee = n % 3 ? "W" : "B", .scores = scores,
                                                .rounds = {.firstDate = 1016 + n % 9, .dateStep = 1000}}));
  }
  for (const league::HandicapMethod* method : {&league::ClassicHandicapMethod(), &league::WorldHandicapMethod()}) {
    league.Method = method;
    for (const sheets::SheetKind kind : {sheets::SheetKind::Golfers, sheets::SheetKind::Scores}) {
      const sheets::SheetOptions options{kChristmas, true};
      const console::CsvStyle style{';', true};
      std::string written;
      // The pieces are joined in the order they are handed over, so a run delivered out of turn
      // would show in the text.
      const long rows = sheets::WriteCsvSheet(kind, league, options, style,
                                              [&](std::string_view piece) { written += piece; });
      const sheets::Sheet kept = sheets::SheetOf(kind, league, options);
      // The count returned is of data rows; the header is not one of them.
      EXPECT_EQ(rows, long(kept.rows.size()));
      EXPECT_EQ(written, console::CsvText(kept.header, kept.rows, style)) << sheets::SheetName(kind);
    }
  }
}

// Only the first player's name is filled in, and the point total is text, as the record keeps it;
// an empty text is a team with no points yet.
league::TeamRecord Team(const char* number, const char* name, const char* total) {
  league::TeamRecord team;
  team.TeamNumber = number;
  team.TeamName = name;
  team.Players[0] = "Ann Adams";
  team.NewPointTotal = total;
  return team;
}

// Places skip after a tie: 9.5 is first, the two teams on 5 are both second, and the next team is
// fourth, not third.
TEST(LeagueSheets, StandingsShareAPlaceOnEqualPointsAndTeamsCarryTheirFigures) {
  league::LeagueContents league;
  // A team with no matches has a blank total: 0, last.
  league.Teams = {Team("01", "Eagles", "5"), Team("02", "Hawks, the", "9.5"), Team("03", "Owls", "5"),
                  Team("04", "New", "")};
  league.Teams[1].LastMatchNumber = "2";
  league.Teams[1].PointsWon = "3.5";
  const sheets::SheetOptions options{kChristmas, true};
  const sheets::Sheet standings = sheets::SheetOf(sheets::SheetKind::Standings, league, options);
  ASSERT_EQ(standings.rows.size(), 4u);
  EXPECT_EQ(standings.rows[0], (console::CsvRow{"1", "02", "Hawks, the", "9.5"}));
  EXPECT_EQ(standings.rows[1][0], "2");
  EXPECT_EQ(standings.rows[2][0], "2");
  EXPECT_EQ(standings.rows[3], (console::CsvRow{"4", "04", "New", "0"}));
  const sheets::Sheet teams = sheets::SheetOf(sheets::SheetKind::Teams, league, options);
  EXPECT_EQ(teams.header.size(), 20u);
  // The teams sheet keeps the order of the team numbers, so Hawks is row 1 here although it leads
  // the standings.
  EXPECT_EQ(teams.rows[1][0], "02");
  EXPECT_EQ(teams.rows[1][2], "Ann Adams");
  // The second player of the team is blank and still has a column, so the columns after it do not
  // move.
  EXPECT_EQ(teams.rows[1][3], "");
  EXPECT_EQ(teams.rows[1][10], "2");    // LastMatchNumber
  EXPECT_EQ(teams.rows[1][15], "3.5");  // PointsWon
}

// A league folder with a home course and two golfers, ADAMS with five scores and SMITH with none.
// The CSV files are written beside the league folder, not in it, so snapshots of the league do not
// see them. Golfers decodes the golfer file afresh at each call, so it shows what is on disk and
// not what a command reported.
class Import : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.path() / "league";
    fs::create_directories(folder_);
    league::WriteHomeCourse(console::Files(folder_), Home());
    WriteGolfers({Adams(), support::RecordOf({.key = "SMITH", .last = "Smith", .first = "John"})});
  }
  // Replaces the whole golfer file with records laid end to end; a record's place in the file is
  // its place in the list.
  void WriteGolfers(const std::vector<GolferRecord>& golfers) {
    std::string bytes;
    for (const GolferRecord& g : golfers) bytes += g.Encode();
    std::ofstream(folder_ / "LeagData.Ran", std::ios::binary) << bytes;
  }
  fs::path CsvFile(const std::string& text) {
    // A new number for each file, so that one test can hold several.
    const fs::path path = scratch_.path() / ("in" + std::to_string(++files_) + ".csv");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  CaddoraResult Run(std::vector<std::string> words) {
    words.insert(words.begin(), {"--league", folder_.string(), "import"});
    return RunCaddora(words);
  }
  std::vector<GolferRecord> Golfers() {
    const std::string bytes = Read(folder_ / "LeagData.Ran");
    std::vector<GolferRecord> golfers;
    // Stops at the last whole record; a shorter piece at the end is not decoded.
    for (std::size_t at = 0; at + league::kGolferRecordLength <= bytes.size(); at += league::kGolferRecordLength)
      golfers.push_back(GolferRecord::Decode(std::string_view(bytes).substr(at, league::kGolferRecordLength)));
    return golfers;
  }
  // Declared first, so that the folder is there before SetUp puts the league in it.
  support::ScratchFolder scratch_{"import"};
  fs::path folder_;
  int files_ = 0;
};

TEST_F(Import, EachRefusalNamesLineAndColumnAndNothingIsWritten) {
  const struct {
    const char* kind;
    std::string csv;
    const char* said;
  } cases[] = {
      {"golfers", "KeyName,Tee\r\nJONES,B\r\nSMITH,X\r\n", "line 3, TeeType: \"X\" is not B, W or R"},
      {"golfers", "KeyName,Last name\r\nJONES,Featherstonehaugh\r\n", "line 2, LastName: longer than 15 characters"},
      {"golfers", "KeyName,First name\r\nJONES,\xC5\x81ukasz\r\n", "line 2, FirstName: the character '\xC5\x81' cannot be stored"},
      {"golfers", "Key,Street\r\nJONES,\"1 \"\"Main\"\" St\"\r\n", "line 2, StreetAddress: a double quote cannot be stored"},
      {"scores", "KeyName,Score\r\nADAMS,0\r\n", "line 2, Score: a score is a whole number from 18 to 200"},
      {"scores", "KeyName,Score,Rating\r\nADAMS,85,200\r\n", "line 2, Rating: A COURSE RATING is from 25.0 to 90.0"},
      {"scores", "KeyName,Score,Slope\r\nADAMS,85,70.2\r\n", "line 2, Slope: A SLOPE RATING is a whole number from 55 to 155"},
      {"scores", "KeyName,Score,Date\r\nADAMS,85,13016\r\n", "line 2, Date: \"13016\" is not a date"},
      {"scores", "KeyName,Score\r\nNOBODY,85\r\n", "line 2, KeyName: no golfer NOBODY"},
      {"golfers", "KeyName\r\nJONES\r\n\"two\r\nlines\"\r\njones\r\n", "line 5, KeyName: the same golfer as line 2"},
      {"golfers", "First name,Phone\r\nJo,555\r\n", "line 1, KeyName: the file needs a KeyName or a LastName column"},
      {"scores", "KeyName,Date\r\nADAMS,5216\r\n", "line 1, Score: the file needs a Score column"},
  };
  // Taken once before the loop: no case may leave a trace, so the same snapshot serves them all.
  const faults::FolderSnapshot before = faults::Snapshot(folder_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.csv);
    const fs::path file = CsvFile(c.csv);
    const CaddoraResult result = Run({c.kind, file.string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(file.string() + ": " + c.said), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("caddora: nothing imported"), std::string::npos) << result.err;
    EXPECT_EQ(faults::Snapshot(folder_), before);
    // The refusal comes before the backup, so not even the Backups folder is made.
    EXPECT_FALSE(fs::exists(folder_ / "Backups"));
  }
}

TEST_F(Import, ADryRunSaysWhatWouldChangeThenTheImportDoesItOnceOnly) {
  // No KeyName column: Adams Ann is ADAMS whatever the case; Jane Smith is new beside John.
  const fs::path file = CsvFile("Last name;First name;Phone;Extra\r\nadams;ann;555 0199;x\r\nSmith;Jane;;\r\n");
  const faults::FolderSnapshot before = faults::Snapshot(folder_);
  const CaddoraResult dry = Run({"golfers", file.string(), "--dry-run"});
  ASSERT_EQ(dry.status, 0) << dry.err;
  // Only Phone counts as a change for ADAMS: "adams" and "ann" differ from the stored names in
  // case alone. The column nobody asked for is named, not refused.
  EXPECT_EQ(dry.out,
            "columns not imported: Extra\n"
            "golfers would be added: 1\n  SMITHJ\n"
            "golfers would be changed: 1\n  ADAMS: Phone \"\" -> \"555 0199\"\n"
            "scores would be added: 0\nscores already stored (skipped): 0\n");
  EXPECT_EQ(faults::Snapshot(folder_), before);

  const CaddoraResult real = Run({"golfers", file.string()});
  ASSERT_EQ(real.status, 0) << real.err;
  EXPECT_NE(real.out.find("League files backed up in Backups"), std::string::npos) << real.out;
  const std::vector<GolferRecord> golfers = Golfers();
  ASSERT_EQ(golfers.size(), 3u);
  EXPECT_EQ(console::Trim(golfers[0].Phone), "555 0199");
  // The file has no score columns, so the stored scores stay as they are.
  EXPECT_EQ(golfers[0].Slots, Adams().Slots);
  // New golfers go after the stored ones, which keep their places.
  EXPECT_EQ(console::Trim(golfers[2].KeyName), "SMITHJ");
  EXPECT_EQ(console::Trim(golfers[2].FirstName), "Jane");
  // The file says nothing of tees, and a new golfer then gets the white one.
  EXPECT_EQ(golfers[2].TeeType, "W");

  const faults::FolderSnapshot imported = faults::Snapshot(folder_);
  const std::size_t backups = league::ListBackups(folder_).size();
  // Jane now matches SMITHJ by name, so the same file a second time adds nobody.
  const CaddoraResult again = Run({"golfers", file.string()});
  EXPECT_EQ(again.status, 0);
  EXPECT_NE(again.out.find("nothing to change; no file written"), std::string::npos) << again.out;
  EXPECT_EQ(faults::Snapshot(folder_), imported);
  // An import with nothing to change makes no backup either.
  EXPECT_EQ(league::ListBackups(folder_).size(), backups);
}

TEST_F(Import, AnExportWritesAFileButNeverReplacesAPipeOrALinkInItsPlace) {
  const fs::path pipe = scratch_.path() / "pipe", link = scratch_.path() / "link", csv = scratch_.path() / "golfers.csv";
  // Opening a pipe for writing waits until someone reads it, so an export that opened this one
  // would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
  // The target does not exist yet: an export that followed the link would create golfers.csv,
  // which is looked for below.
  fs::create_symlink(csv, link);
  const struct {
    fs::path output;
    const char* said;
  } cases[] = {
      {pipe, "\"pipe\" is not a plain file: left as it is"},
      {link, "\"link\" is a link, not Caddora's own file: left as it is"},
  };
  for (const auto& c : cases) {
    const CaddoraResult result = RunCaddora({"--league", folder_.string(), "export", "golfers", "--output", c.output.string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot write " + c.output.string() + ": " + c.said), std::string::npos) << result.err;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(csv));
  // The same path given directly is written, so it was the link that was refused and not the
  // place.
  const CaddoraResult written = RunCaddora({"--league", folder_.string(), "export", "golfers", "--output", csv.string()});
  ASSERT_EQ(written.status, 0) << written.err;
  // The file begins with the first heading at its very first byte.
  EXPECT_EQ(Read(csv).substr(0, 8), "KeyName,");
}

// Birdmain saving a golfer: the new record is written, its journal not yet
// removed. An export or a dry run read meanwhile, without the lock, and
// leave both to it.
TEST_F(Import, AnExportOrADryRunLeavesAWriteInFlightAsItIs) {
  const fs::path file = folder_ / "LeagData.Ran", journal = console::JournalPath(file);
  const std::string saved = Read(file);
  // The journal covers one record at offset 0 with bytes of 'o'. Rolling it back would overwrite
  // ADAMS with them, so an unchanged golfer file shows that nobody did.
  console::KeepJournal(console::SystemFileSystem(), journal, 0, std::streamoff(saved.size()),
                       std::string(league::kGolferRecordLength, 'o'));
  const fs::path csv = CsvFile("KeyName,Score\r\nSMITH,88\r\n");
  // One command that lists and one that only plans; both read the golfer file and neither should
  // write.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"export", "golfers"}, std::vector<std::string>{"import", "scores", csv.string(), "--dry-run"}}) {
    std::vector<std::string> command{"--league", folder_.string()};
    command.insert(command.end(), words.begin(), words.end());
    const CaddoraResult result = RunCaddora(command);
    EXPECT_EQ(result.status, 0) << words[0] << ": " << result.err;
    EXPECT_EQ(Read(file), saved) << words[0];
    EXPECT_TRUE(fs::exists(journal)) << words[0];
  }
}

TEST_F(Import, ScoresAlreadyStoredAreMatchedOneForOneAndTheRestPostedInDateOrder) {
  // Five equal stored scores, as an existing handicap leaves them.
  GolferRecord equal = support::RecordOf({.key = "EQUAL", .last = "Equal"});
  // Undated and alike in each field, so nothing but their number tells them apart.
  for (int k = 1; k <= 5; ++k) equal.Slot(k) = {0, 85, 70.1f, 124};
  equal.SetScoreCount(5);
  WriteGolfers({Adams(), equal});
  const std::string row = "EQUAL,0,85,70.1,124\r\n";
  std::string five = "KeyName,ScoreDate,Score,Rating,Slope\r\n";
  for (int k = 0; k < 5; ++k) five += row;
  // Each row is paired with one stored score: five rows, five stored, none left to add.
  EXPECT_NE(Run({"scores", CsvFile(five).string(), "--dry-run"}).out.find("scores would be added: 0\n"), std::string::npos);
  // The sixth equal row finds no stored score left to pair with and is a new score. Matching by
  // "is there one like it" would have skipped all six.
  const CaddoraResult six = Run({"scores", CsvFile(five + row).string()});
  ASSERT_EQ(six.status, 0) << six.err;
  EXPECT_NE(six.out.find("scores added: 1\n  EQUAL: 1\nscores already stored (skipped): 5\n"), std::string::npos) << six.out;
  EXPECT_EQ(Golfers()[1].ScoreCountValue(), 6);

  // Undated first, then as played; an empty rating and slope are the home course's white tee.
  const CaddoraResult dated = Run({"scores", CsvFile("Key,Date,Score,Rating,Slope\r\n"
                                                     "ADAMS,2026-05-30,80,,\r\nADAMS,,81,70,113\r\nADAMS,6016,82,70,113\r\n")
                                                 .string()});
  ASSERT_EQ(dated.status, 0) << dated.err;
  const GolferRecord adams = Golfers()[0];
  EXPECT_EQ(adams.ScoreCountValue(), 8);
  EXPECT_EQ(adams.Slot(1), (league::ScoreSlot{6016, 82, 70.0f, 113}));  // June 1, 2026
  EXPECT_EQ(adams.Slot(2), (league::ScoreSlot{5306, 80, 70.1f, 124}));
  EXPECT_EQ(adams.Slot(3), (league::ScoreSlot{0, 81, 70.0f, 113}));
  // Three new scores push the stored ones down by three, slot 1 to slot 4.
  EXPECT_EQ(adams.Slot(4), Adams().Slot(1));
  // The index is worked out again from all eight scores, not left as it was.
  EXPECT_EQ(adams.HandicapIndex, league::ClassicHandicapMethod().ComputeIndex(adams).HandicapIndex);
}

// A long file of scores is read in runs on several threads: it plans as the
// same file read from start to end (a quote anywhere makes it be read so),
// its refusals in file order with their lines, its scores in file order.
TEST(ImportPlan, ALongScoresFileReadInRunsPlansAsOneReadWhole) {
  league::LeagueContents league;
  league.Home = Home();
  for (int n = 0; n < 900; ++n) league.Golfers.push_back(support::RecordOf({.key = "G" + std::to_string(n), .last = "G"}));
  std::string rows;
  for (int r = 0; r < 30000; ++r) {
    // Rows 0 to 24 go round golfers 0, 1 and 2, the next 25 round 1, 2 and 3. From row 22,500 the
    // numbers begin again at G0, so some golfers have rows far apart in the file that must still
    // be posted in order.
    const int golfer = (r / 25 + r % 3) % 900;  // mostly runs of one golfer's rows
    // Every so often a row refused: no such golfer, a score of 0, a rating of 200, no date.
    const std::string key = r % 4999 == 7 ? "NOBODY" : "G" + std::to_string(golfer);
    const std::string score = r % 3331 == 5 ? "0" : std::to_string(70 + r % 31);
    const std::string rating = r % 2777 == 3 ? "200" : r % 2 ? "70.1" : "";
    // The day stops at 28, so the date exists in each month. 1399 would be January 39.
    const std::string date = r % 3119 == 11 ? "1399" : std::to_string(1000 * (1 + r % 12) + 10 * (1 + r % 28) + r % 10);
    rows += key + "," + date + "," + score + "," + rating + ",124\r\n";
  }
  const std::string plain = "KeyName,ScoreDate,Score,Rating,Slope\r\n" + rows;
  // The quotes change no value; they only make the planner read the text from start to end. That
  // gives the second plan to compare with.
  const std::string quoted = "\"KeyName\",ScoreDate,Score,Rating,Slope\r\n" + rows;
  for (const std::string& line_end : {std::string("\r\n"), std::string("\n")}) {
    const auto ended = [&](std::string text) {
      // The ++at steps past what was just put in; with CR LF replaced by CR LF the same place
      // would otherwise be found for ever.
      for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;) text.replace(at, 2, line_end), ++at;
      return text;
    };
    const sheets::ImportPlan apart = sheets::PlanImport(sheets::ImportKind::Scores, ended(plain), league, {kChristmas});
    const sheets::ImportPlan whole = sheets::PlanImport(sheets::ImportKind::Scores, ended(quoted), league, {kChristmas});
    ASSERT_EQ(apart.refusals.size(), whole.refusals.size());
    // The four kinds of bad value come up 6, 10, 11 and 10 times, so a count below 20 means that
    // rows were lost.
    EXPECT_GE(apart.refusals.size(), 20u);
    for (std::size_t r = 0; r < apart.refusals.size(); ++r) {
      EXPECT_EQ(apart.refusals[r].line, whole.refusals[r].line);
      EXPECT_EQ(apart.refusals[r].column, whole.refusals[r].column);
      EXPECT_EQ(apart.refusals[r].what, whole.refusals[r].what);
    }
    EXPECT_EQ(apart.scoresAdded, whole.scoresAdded);
    // Compares the golfers whole, with the slots and the index, and so the order in which the
    // scores were posted.
    EXPECT_EQ(apart.golfers, whole.golfers);
  }
}

TEST(ImportPlan, ALongGolferFileReadAheadKeepsEachRowsTextsAndChecksRowAfterRow) {
  // Long enough for the rows' texts to be worked out on several threads
  // ahead of the checks; the rows below sit in different runs of them.
  constexpr int kRows = 9000, kTwoLines = 2000;  // row kTwoLines has a note on two lines
  const auto lineOf = [](int row) { return row + 2 + (row > kTwoLines ? 1 : 0); };
  // The rows are in ascending order, and so are the refusals expected from them. A key left out is
  // made from the last name without its apostrophe, OBRIEN. "adams" and "g5" repeat an earlier
  // golfer in another case, the second from the far end of the file.
  const struct {
    int row;
    std::string fields;
    std::vector<std::pair<const char*, std::string>> said;  // column, what
  } rows[] = {
      {0, "G0,Featherstonehaugh,F,x,W,", {{"LastName", "longer than 15 characters"}}},
      {1, "G1,Smith,\xC5\x81ukasz,x,X,",
       {{"FirstName", "the character '\xC5\x81' cannot be stored"}, {"TeeType", "\"X\" is not B, W or R"}}},
      {1124, "G1124,Last1124,F,\"1 \"\"Main\"\" St\",W,", {{"StreetAddress", "a double quote cannot be stored"}}},
      {1125, ",O'Brien,Pat,x,W,", {}},  // OBRIEN
      {kTwoLines, "G2000,Last2000,F,\"2000 Main St, Apt 2\",W,\"two\r\nlines\"", {}},
      {4500, "ADAMS,Adams,Ann,2 Elm St,W,", {}},
      {4501, "adams,Adams,Ann,3 Elm St,W,", {{"KeyName", "the same golfer as line " + std::to_string(lineOf(4500))}}},
      {7000, ",OBrien,Sam,x,W,", {}},  // OBRIENS: OBRIEN is taken by a row read in an earlier run
      {kRows - 1, "g5,Last5,F,x,W,", {{"KeyName", "the same golfer as line " + std::to_string(lineOf(5))}}},
  };
  std::vector<std::string> lines(kRows);
  for (int r = 0; r < kRows; ++r)
    lines[std::size_t(r)] = "G" + std::to_string(r) + ",Last" + std::to_string(r) + ",F,\"" + std::to_string(r) + " Main St, Apt 2\",W,";
  std::vector<sheets::Refusal> expected;
  for (const auto& row : rows) {
    lines[std::size_t(row.row)] = row.fields;
    for (const auto& [column, what] : row.said) expected.push_back({lineOf(row.row), column, what});
  }
  // Notes is a column the import does not use, and its line break still has to be read as part of
  // one field.
  std::string csv = "KeyName,Last name,First name,Street,Tee,Notes\r\n";
  for (const std::string& line : lines) csv += line + "\r\n";
  league::LeagueContents league;
  league.Home = Home();
  league.Golfers = {Adams()};

  const sheets::ImportPlan plan = sheets::PlanImport(sheets::ImportKind::Golfers, csv, league, {kChristmas});
  ASSERT_EQ(plan.refusals.size(), expected.size());
  for (std::size_t r = 0; r < expected.size(); ++r) {
    EXPECT_EQ(plan.refusals[r].line, expected[r].line) << r;
    EXPECT_EQ(plan.refusals[r].column, expected[r].column) << r;
    EXPECT_EQ(plan.refusals[r].what, expected[r].what) << r;
  }
  // Points into plan.golfers, which is not changed while the map is in use. Rows 0, 1 and 1124 are
  // refused and their golfers are in the plan all the same; rows 1125, 4500, 4501, 7000 and the
  // last give no Gn. That makes 9000 - 5, and 3 more for ADAMS, OBRIEN and OBRIENS.
  std::map<std::string, const GolferRecord*> byKey;
  for (const GolferRecord& golfer : plan.golfers) byKey[console::TrimRight(golfer.KeyName)] = &golfer;
  // Begins at 2, since rows 0 and 1 are refused and do not hold these texts.
  for (int r = 2; r < kRows; ++r) {
    const auto found = byKey.find("G" + std::to_string(r));
    if (found == byKey.end() || r == 1124) continue;  // a row above without its Gn, or refused
    EXPECT_EQ(console::TrimRight(found->second->LastName), "Last" + std::to_string(r));
    EXPECT_EQ(console::TrimRight(found->second->StreetAddress), std::to_string(r) + " Main St, Apt 2");
  }
  // ADAMS, OBRIEN, OBRIENS and a Gn for each row but theirs and the last.
  EXPECT_EQ(byKey.size(), std::size_t(kRows - 5 + 3));
  ASSERT_TRUE(byKey.contains("OBRIEN") && byKey.contains("OBRIENS"));
  EXPECT_EQ(console::TrimRight(byKey["OBRIEN"]->FirstName), "Pat");
  EXPECT_EQ(console::TrimRight(byKey["OBRIENS"]->FirstName), "Sam");
  // From row 4500. The refused row 4501 has 3 Elm St, which must not replace it.
  EXPECT_EQ(console::TrimRight(byKey["ADAMS"]->StreetAddress), "2 Elm St");
}

TEST(ImportPlan, ALongGolferFileTakesEveryRowWhateverEndsItsLines) {
  // A lone CR ends a row as a line end does: a file with many of them has
  // more rows than line ends.
  const struct {
    // Each case has 9000 rows in all; only the split between the two line ends differs.
    const char* ends;
    int withLf, withCr;
  } cases[] = {
      {"line ends only", 9000, 0},
      {"a few lone CRs", 8990, 10},
      {"more lone CRs than line ends", 4200, 4800},
  };
  for (const auto& c : cases) {
    std::string csv = "KeyName,Last name\n";
    const int rows = c.withLf + c.withCr;
    // The rows ended by LF come first and those ended by CR after them, so a reader that went by
    // line feeds would lose the end of the file.
    for (int r = 0; r < rows; ++r) csv += "G" + std::to_string(r) + ",Last" + std::to_string(r) + (r < c.withLf ? "\n" : "\r");
    league::LeagueContents league;
    league.Home = Home();
    const sheets::ImportPlan plan = sheets::PlanImport(sheets::ImportKind::Golfers, csv, league, {kChristmas});
    EXPECT_TRUE(plan.refusals.empty()) << c.ends;
    ASSERT_EQ(plan.golfers.size(), std::size_t(rows)) << c.ends;
    // The last golfer is looked at because a wrong count of rows would show there first.
    EXPECT_EQ(console::TrimRight(plan.golfers.back().KeyName), "G" + std::to_string(rows - 1)) << c.ends;
    EXPECT_EQ(console::TrimRight(plan.golfers.back().LastName), "Last" + std::to_string(rows - 1)) << c.ends;
  }
}

TEST(ImportPlan, ALongGolferFileChangesOnlyItsChangedRecordsAndItsTornEndOnlyForNewOnes) {
  // Long enough to be encoded on several threads; a torn record at the end.
  constexpr std::size_t kStored = 9000, length = league::kGolferRecordLength;
  std::vector<GolferRecord> stored;
  std::string before;
  for (std::size_t n = 0; n < kStored; ++n) {
    stored.push_back(support::RecordOf({.key = "G" + std::to_string(n), .last = "G"}));
    before += stored.back().Encode();
  }
  // Four bytes after the last whole record, less than a record.
  before += "torn";
  for (const std::size_t added : {std::size_t(0), std::size_t(3)}) {
    sheets::ImportPlan plan;
    plan.golfers = stored;
    // One flag for each golfer, in the same order; the loops below keep the two lists the same
    // length.
    plan.changed.assign(kStored, false);
    // Records 0, 997, 1994 and so on up to 8973, ten in all, spread over the file so that
    // different threads meet them.
    for (std::size_t n = 0; n < kStored; n += 997) plan.golfers[n].Phone = "555 0199", plan.changed[n] = true;
    for (std::size_t n = 0; n < added; ++n)
      plan.golfers.push_back(support::RecordOf({.key = "NEW" + std::to_string(n), .last = "N"})), plan.changed.push_back(true);
    // New records must begin at a multiple of the record length, so the torn bytes are cut off
    // first. With nothing to add they stay where they are.
    std::string expected = added ? before.substr(0, kStored * length) : before;
    for (std::size_t n = 0; n < plan.golfers.size(); ++n)
      if (plan.changed[n]) {
        // Records have a fixed length, so a changed one replaces its old bytes and nothing after
        // it moves.
        if (n < kStored) expected.replace(n * length, length, plan.golfers[n].Encode());
        else expected += plan.golfers[n].Encode();
      }
    EXPECT_EQ(sheets::ImportedGolferFile(before, plan), expected) << added << " added";
  }
}

TEST_F(Import, AnExistingHandicapComesOnlyToAGolferWithoutScores) {
  // SMITH has no scores and gets the handicap; ADAMS has five, so the 3.0 given for her is passed
  // over.
  const fs::path file = CsvFile("KeyName,Tee,Handicap Index\r\nSMITH,W,12.4\r\nADAMS,W,3.0\r\n");
  ASSERT_EQ(Run({"golfers", file.string(), "--existing-handicap"}).status, 0);
  const std::vector<GolferRecord> golfers = Golfers();
  // 12.4 × 100 / 96 + 70.1 = 83.02: five scores of 83 at the white tee, as the new-golfer screen gives.
  EXPECT_EQ(golfers[1].ScoreCountValue(), 5);
  // The made-up scores have no date, so scores with a date are posted after them.
  EXPECT_EQ(golfers[1].Slot(5), (league::ScoreSlot{0, 83, 70.1f, 124}));
  EXPECT_EQ(golfers[0].Slots, Adams().Slots);
  EXPECT_EQ(golfers[0].HandicapIndex, Adams().HandicapIndex);
}

// The backup keeps the replaced golfer file itself rather than a copy: after
// a power cut or a failure at any step, and the next start, no backup is
// the league's file under another name (it would change with it).
TEST_F(Import, APowerCutOrAFailureLeavesTheOldOrTheNewGolferFileAndAWholeBackupOrNone) {
  const std::string old = Read(folder_ / "LeagData.Ran");
  // Uses the real file system, so planning and clearing up are not hit by the faults set on disk.
  const console::Files plain(folder_);
  const sheets::ImportPlan plan =
      sheets::PlanImport(sheets::ImportKind::Scores, "KeyName,Score\r\nSMITH,88\r\n",
                         league::ReadLeagueContents(plain), {kChristmas, false});
  const std::string imported = sheets::ImportedGolferFile(old, plan);
  // Were the two alike, the "old or new" check below would prove nothing.
  ASSERT_NE(imported, old);
  for (const bool powerCut : {true, false}) {
    faults::FaultyFileSystem disk;
    // Fails at step 1, then at step 2 and so on, until the import gets through with no fault met;
    // that run ends the loop.
    for (int step = 1;; ++step) {
      SCOPED_TRACE(std::string(powerCut ? "power cut" : "failure") + " at step " + std::to_string(step));
      // A bound, so that an import that fails each time cannot keep the loop going.
      ASSERT_LT(step, 80);
      fs::remove_all(folder_ / "Backups");
      // The file is removed and made anew rather than overwritten, so each round starts with a
      // golfer file that shares its bytes with no other name.
      fs::remove(folder_ / "LeagData.Ran");
      std::ofstream(folder_ / "LeagData.Ran", std::ios::binary) << old;
      // Clears the fault of the last round before the next one is set.
      disk.Heal();
      if (powerCut) disk.CutPowerAtStep(step);
      else disk.FailAtStep(step);
      bool failed = false;
      try {
        sheets::WriteImport(console::Files(folder_, disk), plan, "2026-12-25 100000");
      } catch (const faults::PowerCut&) {
        failed = true;
      } catch (const console::Failure&) {
        failed = true;
      }
      const std::string now = Read(folder_ / "LeagData.Ran");
      // Never a mixture: the golfer file holds either all the old bytes or all the new ones.
      EXPECT_TRUE(now == old || now == imported);
      for (const league::BackupInfo& backup : league::ListBackups(folder_)) {
        EXPECT_EQ(Read(backup.folder / "LeagData.Ran"), old);
        // A command's start looks for what to clear.
        if (fs::equivalent(backup.folder / "LeagData.Ran", folder_ / "LeagData.Ran")) {
          EXPECT_TRUE(league::HasLeftovers(plain));
        }
      }
      // Stands for the next start of a command. After it a backup that is listed must be a file of
      // its own with the old bytes.
      league::ClearLeftovers(plain);
      for (const league::BackupInfo& backup : league::ListBackups(folder_)) {
        EXPECT_FALSE(fs::equivalent(backup.folder / "LeagData.Ran", folder_ / "LeagData.Ran"));
        EXPECT_EQ(Read(backup.folder / "LeagData.Ran"), old);
      }
      if (!failed) {
        // The run without a fault has to finish the job: the new golfer file and exactly one
        // backup.
        EXPECT_EQ(now, imported);
        EXPECT_EQ(league::ListBackups(folder_).size(), 1u);
        break;
      }
    }
  }
}

// A golfer file with a name outside the league too may be written there:
// its backup is a copy of its own.
TEST_F(Import, AGolferFileWithASecondNameIsCopiedIntoTheBackup) {
  const fs::path elsewhere = scratch_.path() / "LeagData.Ran";
  // A hard link: the one file now has a name in the league and a name outside it.
  fs::create_hard_link(folder_ / "LeagData.Ran", elsewhere);
  ASSERT_EQ(Run({"scores", CsvFile("KeyName,Score\r\nSMITH,88\r\n").string()}).status, 0);
  const std::vector<league::BackupInfo> backups = league::ListBackups(folder_);
  ASSERT_EQ(backups.size(), 1u);
  // Were the backup the same file as the outside name, writing to that name would change the
  // backup.
  EXPECT_FALSE(fs::equivalent(backups[0].folder / "LeagData.Ran", elsewhere));
  // Both hold the golfers as they were before the import: the backup was copied from them, and the
  // outside name did not get the new score.
  EXPECT_EQ(Read(backups[0].folder / "LeagData.Ran"), Read(elsewhere));
}

}  // namespace
