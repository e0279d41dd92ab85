// Deleting a golfer: the question, then the packing of the golfer file.
#include <algorithm>

#include "birdmain/birdmain.h"
#include "birdmain/golfer_packing.h"
#include "birdmain/screen_text.h"
#include "kit/index_report.h"
#include "league/record_bytes.h"
#include "league/backups.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;

namespace {

constexpr const char* kDeletedMark = "*";

}  // namespace

void PackGolferFile(Birdmain& program, int recordNumber) {
  console::Console& con = program.kit.con;
  const console::Files& files = con.files();
  league::GolferFile& golfers = program.golfers;
  namespace w = league::golfer_width;

  // Whatever an interrupted packing left: LeagData.Ran is whole either way.
  if (files.Exists(kPackedFileName)) files.Delete(kPackedFileName);
  console::PartialFile partial(files, kPackedFileName);

  console::RandomFile packed =
      files.OpenRandom(kPackedFileName, league::kGolferRecordLength, console::RandomFile::Sync::OnClose);
  console::RecordAppender copy(packed);
  console::SeqWriter archive = files.OpenAppend(kDeletedArchiveName);
  // Every record read once, all in one read; the copy goes in key order.
  const std::size_t length = league::kGolferRecordLength;
  std::string all;
  golfers.file.ReadRecords(1, golfers.GolferCount, all);
  auto recordBytes = [&](int number) {
    return std::string_view(all).substr(std::size_t(number - 1) * length, length);
  };
  int out = 1;
  int deleted = 1;
  PutAt(con, 8, 20, "Putting", kStayOnLine);
  con.PutNumber(deleted, kStayOnLine);
  con.PutText(" records in ", kStayOnLine);
  con.PutText(kDeletedArchiveName, kEndLine);
  for (int i = 1; i <= golfers.GolferCount; ++i) {
    golfers.CurrentEntry = i;
    PutAt(con, 6, 20, "Checking Record Number:", kStayOnLine);
    con.PutNumber(i, kEndLine);
    // Entry i's own record, even should two golfers share a key.
    const int number = golfers.index.RecordAt(i);
    const std::string_view bytes = recordBytes(number);
    if (number == recordNumber || league::TeeTypeOf(bytes) == kDeletedMark) {
      const league::GolferRecord golfer = league::GolferRecord::Decode(bytes);
      archive.WriteItems({league::Fit(golfer.KeyName, w::KeyName), league::Fit(golfer.StreetAddress, w::StreetAddress),
                          league::Fit(golfer.CityStateZip, w::CityStateZip), league::Fit(golfer.Phone, w::Phone),
                          league::Fit(golfer.ScoreCount, w::ScoreCount)});
      ++deleted;
      BlanksAt(con, 8, 3, 76);
      PutAt(con, 8, 20, "Putting", kStayOnLine);
      con.PutNumber(deleted - 1, kStayOnLine);
      con.PutText("records in ", kStayOnLine);
      con.PutText(kDeletedArchiveName, kEndLine);
    } else {
      copy.Append(bytes);  // the record's bytes as they are
      ++out;
    }
  }
  copy.Flush();
  // The buffer holds the last golfer examined, as reading each one left it.
  if (golfers.GolferCount > 0)
    golfers.record = league::GolferRecord::Decode(recordBytes(golfers.index.RecordAt(golfers.GolferCount)));
  BlanksAt(con, 10, 3, 76);
  BlanksAt(con, 11, 3, 76);
  PutAt(con, 10, 20, league::kGolferFileName, kStayOnLine);
  con.PutText(" now contains", kStayOnLine);
  con.PutNumber(out - 1, kStayOnLine);
  con.PutText("records", kEndLine);

  // The packed copy is on disk before it takes the golfer file's name; the
  // archive lines go first, so a deleted golfer is never without one.
  packed.Close();
  archive.Close();
  golfers.Close();
  files.Rename(kPackedFileName, league::kGolferFileName);
  partial.Keep();
  if (files.Exists(kOldGolferFileName)) files.Delete(kOldGolferFileName);
}

void DeleteGolfer(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::GolferFile& golfers = program.golfers;
  kit.SetColorScheme();
  kit.ClearWorkArea();
  kit.ShowTitle("   D E L E T E  S C O R E  R E C O R D S   ");
  const league::GolferRecord& golfer = golfers.record;
  const std::string& last = golfer.LastName;
  const std::string lastName = last.substr(std::min(last.size(), last.find_first_not_of(' ')));
  const std::string name =
      league::TrimRight(league::Fit(golfer.FirstName, league::golfer_width::FirstName) + lastName);
  PutAt(con, 10, 3, "Are you sure you want to delete the record of " + name + "?");
  con.MoveCursor(11, 3);
  if (UpperText(con.AskText(" Y or N ").TextOr("")) != "Y") return;  // Esc: no

  league::TakeBackup(con, league::backup_reason::GolferPacking);
  PackGolferFile(program, golfers.index.RecordAt(golfers.FoundEntry()));
  league::IndexGolfers(con.files(), golfers, kit::IndexReport(kit));
  kit.CenterText(23, "Press any key to continue...");
  kit.WaitKeyShowClock();
}

}  // namespace birdmain
