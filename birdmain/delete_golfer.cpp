// Deleting a golfer: the question, then the packing of the golfer file.
#include <algorithm>

#include "birdmain/birdmain.h"
#include "birdmain/golfer_packing.h"
#include "birdmain/screen_text.h"
#include "kit/index_report.h"
#include "kit/question_screen.h"
#include "league/record_bytes.h"
#include "league/backups.h"
#include "league/packing.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;

namespace {

// A record whose TeeType holds this mark is taken out by the next packing, whichever golfer is
// being deleted.
constexpr const char* kDeletedMark = "*";

}  // namespace

// Supplies the golfer side of the shared packing: the steps below choose which records go, what
// the archive keeps of them and what the screen shows, while PackRandomFile does the file work.
// Takes a record number, not an index position.
void PackGolferFile(Birdmain& program, int recordNumber) {
  console::Console& con = program.kit.con;
  league::GolferFile& golfers = program.golfers;
  namespace w = league::golfer_width;
  // Used for the opening message and again for each archived record, so both write to the same
  // row.
  auto showArchived = [&](int removed, const char* between) {
    PutAt(con, 8, 20, "Putting", kStayOnLine);
    con.PutNumber(removed, kStayOnLine);
    con.PutText(between, kStayOnLine);
    con.PutText(kDeletedArchiveName, kEndLine);
  };
  showArchived(1, " records in ");
  const league::PackSteps steps{
      .checking =
          [&](int position) {
            // Packing moves CurrentEntry along with the record being checked, so the place a
            // browse had before is not kept.
            golfers.CurrentEntry = position;
            PutAt(con, 6, 20, "Checking Record Number:", kStayOnLine);
            con.PutNumber(position, kEndLine);
          },
      .removes =
          [&](int number, std::string_view bytes) {
            // Either condition is enough, so one deletion can remove several records: the one
            // asked for and those already marked.
            return number == recordNumber || league::TeeTypeOf(bytes) == kDeletedMark;
          },
      .archive =
          [&](std::string_view bytes, int removed) -> std::vector<console::Item> {
            const league::GolferRecord golfer = league::GolferRecord::Decode(bytes);
            BlanksAt(con, 8, 3, 76);
            showArchived(removed, "records in ");
            // Only the name key, address, phone and score count go to the archive; the scores
            // themselves do not.
            return {league::Fit(golfer.KeyName, w::KeyName), league::Fit(golfer.StreetAddress, w::StreetAddress),
                    league::Fit(golfer.CityStateZip, w::CityStateZip), league::Fit(golfer.Phone, w::Phone),
                    league::Fit(golfer.ScoreCount, w::ScoreCount)};
          },
      .copied =
          [&](int kept, std::string_view last) {
            // The buffer holds the last golfer examined, as reading each one left it.
            if (!last.empty()) golfers.record = league::GolferRecord::Decode(last);
            BlanksAt(con, 10, 3, 76);
            BlanksAt(con, 11, 3, 76);
            PutAt(con, 10, 20, league::kGolferFileName, kStayOnLine);
            con.PutText(" now contains", kStayOnLine);
            con.PutNumber(kept, kStayOnLine);
            con.PutText("records", kEndLine);
          },
  };
  // The file, index and count are passed together with the names of the packed, old and archive
  // files and the record length.
  league::PackRandomFile(con.files(), golfers.file, golfers.index, golfers.Count,
                         {league::kGolferFileName, kPackedFileName, kOldGolferFileName, kDeletedArchiveName,
                          league::kGolferRecordLength},
                         steps);
}

// Deletes the golfer in the buffer, whose index position must still be in FoundEntry: the name in
// the question comes from the buffer, but the record removed comes from FoundEntry. If the two
// differ, the user agrees to one golfer and loses another.
void DeleteGolfer(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::GolferFile& golfers = program.golfers;
  kit.SetColorScheme();
  kit.ClearWorkArea();
  kit.ShowTitle("   D E L E T E  S C O R E  R E C O R D S   ");
  const league::GolferRecord& golfer = golfers.record;
  const std::string& last = golfer.LastName;
  // Drops leading blanks. For an all-blank name the search returns npos, which min brings down to
  // the size, so substr gives an empty string instead of throwing.
  const std::string lastName = last.substr(std::min(last.size(), last.find_first_not_of(' ')));
  const std::string name =
      league::TrimRight(league::Fit(golfer.FirstName, league::golfer_width::FirstName) + lastName);
  PutAt(con, 10, 3, "Are you sure you want to delete the record of " + name + "?");
  // Anything but Y leaves before the backup and the packing, with the files untouched.
  if (UpperText(kit::AskInPlace(kit, 11, 3, " Y or N ", console::AskKind::Text).TextOr("")) != "Y")
    return;  // Esc: no

  // The backup has to come before the packing, while the golfer is still in the file.
  league::TakeBackup(con.files(), con, league::backup_reason::GolferPacking);
  // FoundEntry is a place in the sorted index; RecordAt turns it into the record number that the
  // packing compares.
  PackGolferFile(program, golfers.index.RecordAt(golfers.FoundEntry));
  // The old index was built for the file before packing, so it is made anew before anyone looks up
  // a golfer.
  league::IndexGolfers(con.files(), golfers, kit::IndexReport(kit));
  kit.CenterText(23, "Press any key to continue...");
  kit.WaitKeyShowClock();
}

}  // namespace birdmain
