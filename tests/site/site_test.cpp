// The league's website: the same files give the same bytes, a change
// reaches only the pages that show it, texts from the files come out
// escaped, and the site removes only what it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "console/files.h"
#include "league/golfer_record.h"
#include "league/handicap_history.h"
#include "league/handicap_method.h"
#include "site/calendar.h"
#include "site/league_site.h"
#include "site/site_folder.h"
#include "tests/faults/faulty_file_system.h"
#include "tests/caddora/run_caddora.h"
#include "tests/support/golfers.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using league::GolferRecord;

// A file that cannot be read looks like an empty one here, so a test that cares whether it is
// there must ask separately.
std::string Read(const fs::path& path) { return console::ReadFileBytes(path).value_or(""); }

// Binary, so that no line end is changed on the way. The folder must be there already, as a failed
// open goes unreported.
void Write(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  // The names are relative to the folder, such as "golfers/adams.html", so the maps of two
  // different folders can be compared.
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = Read(entry.path());
  return files;
}

std::vector<GolferRecord> Golfers(const fs::path& league) {
  const std::string bytes = Read(league / league::kGolferFileName);
  std::vector<GolferRecord> golfers;
  // Stops at the last whole record, so a part record at the end is left out rather than decoded
  // short.
  for (std::size_t at = 0; at + league::kGolferRecordLength <= bytes.size(); at += league::kGolferRecordLength)
    golfers.push_back(GolferRecord::Decode(std::string_view(bytes).substr(at, league::kGolferRecordLength)));
  return golfers;
}

// The golfer file replaced, dated as it was so the site's data day stays.
void WriteGolfers(const fs::path& league, const std::vector<GolferRecord>& golfers) {
  const fs::path path = league / league::kGolferFileName;
  // Taken before the write, which would set it to now.
  const fs::file_time_type when = fs::last_write_time(path);
  std::string bytes;
  for (const GolferRecord& golfer : golfers) bytes += golfer.Encode();
  Write(path, bytes);
  fs::last_write_time(path, when);
}

// Drops the blanks and lowers the letters: a KeyName of "ADAMS" and padding gives
// "golfers/adams.html". It fits only names of plain letters and digits; others get a coded page
// name, as the test of odd names shows.
std::string PageOf(const GolferRecord& golfer) {
  std::string name;
  for (const char c : golfer.KeyName)
    if (c != ' ') name += char(std::tolower(static_cast<unsigned char>(c)));
  return "golfers/" + name + ".html";
}

// Looks at pages only, so a text in a download has to be searched for on its own.
bool AnyPageHolds(const std::map<std::string, std::string>& files, std::string_view text) {
  for (const auto& [name, bytes] : files)
    if (name.ends_with(".html") && bytes.find(text) != std::string::npos) return true;
  return false;
}

// Each test gets a demo league of its own and runs the suite's commands on it, then reads the site
// folder or the files map. Site files are compared as whole maps where a stray or missing file
// matters.
class Site : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(RunCaddora({"demo", league_.string()}).status, 0); }
  // A failed ASSERT in this helper returns from the helper only; the test that called it goes on.
  void Build() {
    const CaddoraResult result = RunCaddora({"--league", league_.string(), "site"});
    ASSERT_EQ(result.status, 0) << result.err;
  }
  void Set(const std::string& name, const std::string& value) {
    const CaddoraResult result = RunCaddora({"--league", league_.string(), "settings", name, value});
    ASSERT_EQ(result.status, 0) << result.err;
  }
  fs::path SiteFolder() const { return league_ / "Site"; }

  // Declared before league_, whose starting value is made from it.
  support::ScratchFolder scratch_{"site"};
  fs::path league_ = scratch_.path() / "league";
};

TEST_F(Site, SameFilesSameBytesAndAScoreChangesOnlyWhatShowsIt) {
  Build();
  const std::map<std::string, std::string> first = Files(SiteFolder());
  Build();
  EXPECT_EQ(Files(SiteFolder()), first);

  // An older score of one golfer, lower: its differential and the index
  // change, the newest score's date (the site's "as of") does not.
  std::vector<GolferRecord> golfers = Golfers(league_);
  // A reference into the vector, so the changes below reach the file through WriteGolfers.
  GolferRecord& golfer = golfers.at(0);
  golfer.Slot(5).Score -= 9;
  // The record stores its index next to the scores, so a changed score needs the index worked out
  // again.
  golfer.HandicapIndex = league::ClassicHandicapMethod().ComputeIndex(golfer).HandicapIndex;
  WriteGolfers(league_, golfers);
  Build();
  std::set<std::string> changed;
  // A file that the first build did not have makes at() throw, which fails the test too.
  for (const auto& [name, bytes] : Files(SiteFolder()))
    if (first.at(name) != bytes) changed.insert(name);
  EXPECT_EQ(changed, (std::set<std::string>{PageOf(golfer), "handicaps.html", "downloads/golfers.csv",
                                            "downloads/scores.csv"}));
}

// A golfer the history keeps gets the chart, the table and the caps in
// words on their page; every other file stays byte for byte as it was.
TEST_F(Site, AGolfersHistoryIsDrawnOnTheirPageAlone) {
  Build();
  const std::map<std::string, std::string> before = Files(SiteFolder());
  const GolferRecord golfer = Golfers(league_).at(0);
  // KeyName is padded with blanks, and the history is given the key without them.
  const std::string key = golfer.KeyName.substr(0, golfer.KeyName.find_last_not_of(' ') + 1);
  using league::IndexEvent;
  // Three events give the chart a start, a middle and an end. The first has no low index, so the
  // band over the low can begin only at the second. Fields named in tenths hold whole numbers: 118
  // is 11.8 and 169 is 16.9.
  std::string history = league::HistoryHeader();
  for (const IndexEvent& event :
       {IndexEvent{.date = {2026, 4, 2}, .key = key, .index = 11.8f, .scores = 20, .method = "whs", .reason = "as found"},
        IndexEvent{.date = {2026, 5, 7}, .key = key, .index = 13.0f, .scores = 20, .method = "whs", .lowTenths = 118,
                   .reason = "score added"},
        IndexEvent{.date = {2026, 5, 14}, .key = key, .index = 15.4f, .scores = 20, .method = "whs",
                   .computedTenths = 169, .lowTenths = 118, .cap = league::whs::Cap::Soft, .reason = "score added"}})
    history += league::HistoryLine(event);
  Write(league_ / league::kHistoryFileName, history);
  Build();
  const std::map<std::string, std::string> after = Files(SiteFolder());
  for (const auto& [name, bytes] : after)
    if (name != PageOf(golfer)) {
      EXPECT_EQ(bytes, before.at(name)) << name;
    }
  const std::string& page = after.at(PageOf(golfer));
  // The first and the last place agree, so there is no second chart.
  EXPECT_EQ(page.find("<svg"), page.rfind("<svg"));
  // The chart spans x 36 to 310 over 42 days, so May 7, day 35, is at 36 + 274 * 35 / 42 = 264.3.
  // One stroke is 24 high: from 11.8 to 13.0 is 28.8, which takes y from 134.8 to 106.0. The
  // band's top is 5.0 over the low, 134.8 - 120 = 14.8, and its height is 2.0 strokes, 48.0. A
  // change to the chart's size or scale changes all these numbers.
  for (const char* shown : {
           // the index over the dates, 2026-04-02 at the left, 2026-05-14 at the right
           "points=\"36.0,134.8 264.3,106.0 310.0,48.4\"",
           // the band 3.0 to 5.0 over the low of 11.8, from its first index to the next, and at the last
           "x=\"264.3\" y=\"14.8\" width=\"45.7\" height=\"48.0\"", "x=\"307.0\" y=\"14.8\" width=\"6.0\" height=\"48.0\"",
           "<caption>The index over time</caption>",
           "<th scope=\"row\">2026-04-02</th><td class=\"n\">11.8</td><td class=\"n\">20</td><td>whs</td><td>as found</td>",
           "<tr class=\"marked\"><th scope=\"row\">2026-05-14</th><td class=\"n\">15.4</td>",
           "soft cap: 16.9 held to 15.4 (low 11.8)"})
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
  // The history must not make a repeated build differ.
  Build();
  EXPECT_EQ(Files(SiteFolder()), after);
}

TEST_F(Site, TextsFromTheFilesShowAsTyped) {
  // The three added golfers try markup in a name, the characters that have to be escaped in HTML,
  // and code page 437 bytes that have to come out as UTF-8.
  std::vector<GolferRecord> golfers = Golfers(league_);
  golfers.push_back(support::RecordOf({.key = "<SCRIPT>", .last = "<script>", .first = "alert(1)", .scores = {90}}));
  golfers.push_back(support::RecordOf({.key = "TOM", .last = "Tom & \"Jerry\"", .first = "O'Neil"}));
  golfers.push_back(support::RecordOf({.key = "BOX", .last = "\xC9\xCD\xBB", .first = "\x81" "ber"}));  // ╔═╗, über
  WriteGolfers(league_, golfers);
  Build();
  const std::map<std::string, std::string> files = Files(SiteFolder());
  const std::string& handicaps = files.at("handicaps.html");
  for (const char* shown : {"&lt;script&gt;, alert(1)", "Tom &amp; &quot;Jerry&quot;, O&#39;Neil",
                            "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97, \xC3\xBC" "ber"})
    EXPECT_NE(handicaps.find(shown), std::string::npos) << shown;
  // This holds only while the pages have no script of their own.
  EXPECT_FALSE(AnyPageHolds(files, "<script")) << "a name made markup";
  EXPECT_FALSE(AnyPageHolds(files, "\xC9\xCD")) << "code page 437 left unconverted";
  // The page of a KeyName that is no file name.
  ASSERT_TRUE(files.count("golfers/-3cscript-3e.html"));
  // In the page's name each character that does not suit a file name is a dash and its hex code:
  // "<" is 3c and ">" is 3e. The title still shows the name itself, escaped.
  EXPECT_NE(files.at("golfers/-3cscript-3e.html").find("<title>&lt;script&gt;, alert(1) "), std::string::npos);
}

TEST_F(Site, ContactsOnlyWhenTurnedOnAndShortNamesBySetting) {
  // The addresses and phone numbers are taken from the files without their padding, as a page
  // would show them. Blank fields are left out, since an empty text is found in any page.
  const std::vector<GolferRecord> golfers = Golfers(league_);
  std::vector<std::string> contacts;
  for (const GolferRecord& golfer : golfers)
    for (const std::string* field : {&golfer.StreetAddress, &golfer.Phone})
      if (field->find_first_not_of(' ') != std::string::npos) contacts.push_back(field->substr(0, field->find_last_not_of(' ') + 1));
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(contacts.empty()) << "the demo league's golfers have addresses";
  Build();
  const std::map<std::string, std::string> files = Files(SiteFolder());
  for (const std::string& contact : contacts) EXPECT_FALSE(AnyPageHolds(files, contact) || files.at("downloads/golfers.csv").find(contact) != std::string::npos) << contact;

  Set("site.contacts", "on");
  Set("site.names", "short");
  Build();
  const std::map<std::string, std::string> after = Files(SiteFolder());
  // contacts[0] comes from the first golfer with an address or a phone, so golfers[0] has to have
  // one for this to be their page.
  EXPECT_NE(after.at(PageOf(golfers[0])).find(contacts[0]), std::string::npos);
  EXPECT_NE(after.at("downloads/golfers.csv").find(contacts[0]), std::string::npos);
  // Ends at the first blank, which is the padding when the last name is a single word. The short
  // form is that name, a comma and one initial with a full stop.
  const std::string last = golfers[0].LastName.substr(0, golfers[0].LastName.find(' '));
  EXPECT_NE(after.at("handicaps.html").find(last + ", " + golfers[0].FirstName[0] + "."), std::string::npos);

  // Each of these must be refused with status 2. That includes "yes" and "1", which are not taken
  // for "on".
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"site.contacts", "yes"}, {"site.auto", "1"}, {"site.names", "initials"}, {"site.flights", "1"}, {"site.flights", "6"}})
    EXPECT_EQ(RunCaddora({"--league", league_.string(), "settings", name, value}).status, 2) << name << " " << value;
}

TEST_F(Site, RemovesOnlyItsOwnStalePages) {
  Build();
  // Neither this file nor the extra page is on the list of what was written, so both have to
  // outlast the next build, even the one in a folder that the site fills.
  Write(SiteFolder() / "notes.txt", "the secretary's");
  Write(SiteFolder() / "golfers" / "extra.html", "made by hand");
  Write(league_ / "keep.txt", "outside the site");
  // A list of what was written that names a file outside the site.
  std::ofstream(SiteFolder() / site::kWrittenListName, std::ios::app) << "../keep.txt\n/etc/hostname\n";
  std::vector<GolferRecord> golfers = Golfers(league_);
  // A copy, as the erase moves the next golfer into this place.
  const GolferRecord gone = golfers.at(1);
  golfers.erase(golfers.begin() + 1);
  WriteGolfers(league_, golfers);
  Build();
  EXPECT_FALSE(fs::exists(SiteFolder() / PageOf(gone)));
  // Their page stays although their place in the file has changed.
  EXPECT_TRUE(fs::exists(SiteFolder() / PageOf(golfers.at(1))));
  EXPECT_EQ(Read(SiteFolder() / "notes.txt"), "the secretary's");
  EXPECT_EQ(Read(SiteFolder() / "golfers" / "extra.html"), "made by hand");
  EXPECT_EQ(Read(league_ / "keep.txt"), "outside the site");
}

// A build that fails at any change to the disk leaves each file of the site
// whole, as it was or as it is to be, and no half-written file behind.
TEST_F(Site, AFailingWriteLeavesEveryFileOldOrNew) {
  Build();
  const std::map<std::string, std::string> old = Files(SiteFolder());
  std::vector<GolferRecord> golfers = Golfers(league_);
  golfers.at(0).Slot(3).Score += 4;
  golfers.erase(golfers.begin() + 2);
  WriteGolfers(league_, golfers);
  // A site built from the changed files into another folder gives the bytes to expect, while the
  // league's own site is still the old one.
  const fs::path reference = scratch_.path() / "reference";
  ASSERT_EQ(RunCaddora({"--league", league_.string(), "site", "--output", reference.string()}).status, 0);
  const std::map<std::string, std::string> fresh = Files(reference);

  // Clears the whole folder first, since a failed build may leave files that the old site did not
  // have.
  const auto putBackOld = [&] {
    fs::remove_all(SiteFolder());
    for (const auto& [name, bytes] : old) {
      fs::create_directories((SiteFolder() / name).parent_path());
      Write(SiteFolder() / name, bytes);
    }
  };
  bool faulted = true;
  // The fault moves one step later each round. The first round in which none happens is a full
  // build, and it ends the loop after the same checks.
  for (int step = 1; faulted; ++step) {
    putBackOld();
    faults::FaultyFileSystem faulty;
    faulty.FailAtStep(step);
    const CaddoraResult result = RunCaddora({"--league", league_.string(), "site"}, {}, faulty);
    faulted = faulty.FaultHappened();
    std::map<std::string, std::string> now = Files(SiteFolder());
    // A leftover temporary file is in neither map, so it fails here as a half-written page does.
    for (const auto& [name, bytes] : now) {
      // The list is the one file allowed to be neither the old nor the new one.
      if (name == site::kWrittenListName) continue;
      // A page that only one site has, such as that of the golfer removed, can match only there.
      const bool asOld = old.count(name) && old.at(name) == bytes, asNew = fresh.count(name) && fresh.at(name) == bytes;
      EXPECT_TRUE(asOld || asNew) << "step " << step << ": " << name;
    }
    // A folder's entries not made durable is no failure to the suite; any
    // other fault is said, and a build that says nothing is whole.
    if (result.status == 0) {
      // The list is taken out of both maps, so that the comparison covers the pages and downloads
      // alone.
      now.erase(site::kWrittenListName);
      std::map<std::string, std::string> expected = fresh;
      expected.erase(site::kWrittenListName);
      EXPECT_EQ(now, expected) << "step " << step;
    } else {
      // A build that fails must say so in words, not just by its status.
      EXPECT_NE(result.err.find("caddora: cannot write"), std::string::npos) << result.err;
    }
  }
  // The power gone among the new versions: what they left is cleared by the next build.
  putBackOld();
  faults::FaultyFileSystem faulty;
  faulty.CutPowerAtStep(3);
  // The cut leaves the command as an exception, so the build gets no chance to tidy up after
  // itself.
  EXPECT_THROW(RunCaddora({"--league", league_.string(), "site"}, {}, faulty), faults::PowerCut);
  // Makes sure that the cut came while new versions lay in the folder; otherwise the next build
  // would have nothing to clear and the last check would prove little.
  bool leftBehind = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(SiteFolder()))
    leftBehind = leftBehind || entry.path().filename().string().starts_with(".caddora-new-");
  EXPECT_TRUE(leftBehind) << "the cut left no new version to clear";
  ASSERT_EQ(RunCaddora({"--league", league_.string(), "site"}).status, 0);
  // Every file in the folder is in the map, so a leftover new version would make it differ from
  // the fresh site.
  std::map<std::string, std::string> now = Files(SiteFolder()), expected = fresh;
  now.erase(site::kWrittenListName), expected.erase(site::kWrittenListName);
  EXPECT_EQ(now, expected);
}

// The golfer's page says how the league's method gives the index, with the
// differentials it counts: five scores at 70.0 and 113, the lowest 18.0.
TEST(SiteGolferPage, TheIndexSentenceNamesTheCountedDifferentials) {
  // With five scores the lowest differential alone counts: 88 gives (88 - 70.0) * 113 / 113 =
  // 18.0. The classic method takes 96 percent of it, 17.28, shown as 17.3, and the World Handicap
  // System keeps 18.0. A score of 68 gives -2.0, which becomes -1.92, shown as -1.9, in the one
  // and is written +2.0 in the other. The pairs with two scores are below the least number for
  // either method, 5 and 3, and each has its own sentence.
  const struct {
    const league::HandicapMethod* method;
    std::vector<int> scores;
    const char* sentence;
  } cases[] = {
      {&league::ClassicHandicapMethod(), {90, 92, 88, 95, 91},
       "By the league&#39;s method, Classic USGA, the index 17.3 is worked out from the lowest 1 of the last 5 "
       "differentials: 18.0."},
      {&league::WorldHandicapMethod(), {90, 92, 88, 95, 91},
       "By the league&#39;s method, World Handicap System, the index 18.0 is worked out from the lowest 1 of the "
       "last 5 differentials: 18.0."},
      {&league::ClassicHandicapMethod(), {90, 92},
       "With 2 scores the league&#39;s method, Classic USGA, counts none yet: the index is 0.0 until 5 scores."},
      {&league::WorldHandicapMethod(), {90, 92},
       "With 2 scores there is no index yet: the league&#39;s method, World Handicap System, gives one from 3 scores."},
      // A plus index, -2.0 in the file, as golfers write it under WHS only.
      {&league::ClassicHandicapMethod(), {68, 69, 70, 71, 72},
       "By the league&#39;s method, Classic USGA, the index -1.9 is worked out from the lowest 1 of the last 5 "
       "differentials: -2.0."},
      {&league::WorldHandicapMethod(), {68, 69, 70, 71, 72},
       "By the league&#39;s method, World Handicap System, the index +2.0 is worked out from the lowest 1 of the "
       "last 5 differentials: -2.0."},
  };
  for (const auto& c : cases) {
    // The league is put together in memory, so no folder or command is needed here.
    league::LeagueContents league;
    league.Method = c.method;
    GolferRecord golfer = support::RecordOf({.key = "ADAMS", .last = "Adams", .first = "Ann", .scores = c.scores,
                                             .rounds = {.firstDate = 5216, .dateStep = -10, .rating = 70.0f, .slope = 113}});
    // The page shows the stored index, so it is worked out by the same method that the sentence
    // names.
    golfer.HandicapIndex = c.method->ComputeIndex(golfer).HandicapIndex;
    league.Golfers = {golfer};
    std::string page;
    // LeagueSite hands over its files one by one. Only the golfer's page is kept, and if none
    // comes the text stays empty and the search below fails.
    site::LeagueSite({league, std::nullopt, {}, {2026, 12, 25}}, [&page](site::SiteFile&& file) {
      if (file.name == "golfers/adams.html") page = file.bytes;
    });
    EXPECT_NE(page.find(c.sentence), std::string::npos) << c.sentence << "\n" << page;
  }
}

TEST(SiteCalendar, LinesEndInCrlfAndFoldWithinSeventyFiveOctets) {
  // Long enough to need a fold: "DESCRIPTION:" is 12 octets, the x's 40, the five accented letters
  // 10 and the rest 17 with its line break written as two characters, 79 in all.
  const std::string description(40, 'x');
  const std::string file = site::CalendarFile(
      "Caf\xC3\xA9 League; A, B", {2026, 5, 21},
      {{"match-01@caddora", {2026, 5, 7}, "Match 1", description + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 01 v 02\n03 v 04"}});
  std::string unfolded;
  std::size_t start = 0;
  // Takes the file apart at each CRLF and undoes the folding, so that the checks after the loop
  // can look for whole lines.
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    // Has to stop the test, as the step past a missing CRLF would wrap round to the start and the
    // loop would not end.
    ASSERT_NE(end, std::string::npos) << "a line without CRLF";
    const std::string line = file.substr(start, end - start);
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // Comes before the looks at line[0] below.
    ASSERT_FALSE(line.empty());
    // No line starts inside a UTF-8 character.
    EXPECT_NE(static_cast<unsigned char>(line[line[0] == ' ' ? 1 : 0]) & 0xC0, 0x80) << line;
    // A line that begins with a blank goes on from the one before, without that blank. Any other
    // gets a line break in front, so a search for "\nNAME" finds it at the start of a line only.
    unfolded += line[0] == ' ' ? line.substr(1) : "\n" + line;
    start = end + 2;
  }
  // Semicolons and commas in a text are escaped with a backslash, and a line break inside one is
  // written as a backslash and an n.
  EXPECT_NE(unfolded.find("\nX-WR-CALNAME:Caf\xC3\xA9 League\\; A\\, B\n"), std::string::npos);
  EXPECT_NE(unfolded.find("\nDESCRIPTION:" + description + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 01 v 02\\n03 v 04\n"),
            std::string::npos);
  // A match takes the whole day: the end date is the first day after it, so May 7 ends on May 8.
  // The stamp is the date passed in and not the clock's, so the same league gives the same bytes.
  EXPECT_NE(unfolded.find("\nDTSTAMP:20260521T000000Z\nDTSTART;VALUE=DATE:20260507\nDTEND;VALUE=DATE:20260508\n"),
            std::string::npos);
}

// One or two digits do for day and month, and a year of two digits is in the 2000s. Blanks around
// the date are allowed. Two different separators, a year of three digits, a month 13 and February
// 29 in 2027 all give no date.
TEST(SiteCalendar, FirstMatchDatesAsTyped) {
  const struct {
    const char* typed;
    std::optional<league::CalendarDate> date;
  } cases[] = {{"05/07/26", league::CalendarDate{2026, 5, 7}}, {"5/7/2026", league::CalendarDate{2026, 5, 7}},
               {" 12-31-25 ", league::CalendarDate{2025, 12, 31}}, {"02/29/28", league::CalendarDate{2028, 2, 29}},
               {"02/29/27", std::nullopt}, {"13/01/26", std::nullopt}, {"05/07-26", std::nullopt},
               {"May 7", std::nullopt}, {"", std::nullopt}, {"05/07/263", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(site::TypedDate(c.typed), c.date) << c.typed;
  // Crosses both a month and a year: December 24 and 14 days is December 38, less 31 is January 7.
  EXPECT_EQ(site::DaysLater({2026, 12, 24}, 14), (league::CalendarDate{2027, 1, 7}));
}

}  // namespace
