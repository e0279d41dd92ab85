/*
 * Loads a league's files into one LeagueContents, and can also take their raw bytes to tell later
 * whether anything changed. Fixed-length record files go through RecordsOf, which splits the
 * decoding into runs; the other files have their own readers. The byte functions and the loader
 * must cover the same files, or a change could go unnoticed. GolfersInKeyOrder sorts pointers into
 * the loaded golfers without moving them.
 */
#include "league/league_contents.h"

#include <algorithm>
#include <iterator>

#include "console/failure.h"
#include "console/files.h"
#include "console/heap.h"
#include "league/key_index.h"
#include "league/record_index.h"
#include "league/settings.h"
#include "console/work_in_runs.h"

namespace league {

namespace {

// Records first to first + count - 1 decoded into `into`; how many were read
// whole. A few hundred a read: the bytes stay in the processor's cache while
// they are decoded.
template <typename Record>
long DecodeRecords(const console::RandomFile& file, long first, long count, int length, Record* into) {
  constexpr long kChunk = 512;
  std::string bytes;
  long done = 0;
  while (done < count) {
    const long want = std::min(kChunk, count - done);
    const long got = file.ReadRecords(first + done, want, bytes);
    for (long n = 0; n < got; ++n)
      into[done + n] = Record::Decode(std::string_view(bytes).substr(std::size_t(n * length), std::size_t(length)));
    done += got;
    // A short read means the file ended early, so nothing after it is tried and the count covers
    // only whole records.
    if (got < want) break;
  }
  return done;
}

template <typename Record>
std::vector<Record> RecordsOf(const console::Files& files, const char* name, int length) {
  std::vector<Record> records;
  if (!files.Exists(name)) return records;
  console::RandomFile file = files.OpenRandom(name, length);
  const long count = file.RecordCount();
  // Checked before memory is set aside, so an oversized file fails without a large allocation.
  if (count > kMostRecords) throw console::Failure(kTooManyRecords);
  console::PrepareHeap(std::size_t(count) * sizeof(Record));
  records.resize(std::size_t(count));
  // A long file decoded in runs on a few threads, each record by itself.
  const long threads = long(console::RunsFor(std::size_t(count), 8192));
  std::vector<long> read(std::size_t(threads), 0);
  // Each run writes only its own slot of `read` and its own stretch of `records`, so the runs need
  // no lock. Runs count from 0 and file records from 1, hence the + 1.
  console::WorkInRuns(std::size_t(count), std::size_t(threads), [&](std::size_t run, std::size_t from, std::size_t to) {
    read[run] = DecodeRecords(file, long(from) + 1, long(to - from), length, records.data() + from);
  });
  // A file cut short meanwhile keeps the records before the first gap.
  long whole = 0;
  // These bounds must match the split WorkInRuns made. With 20000 records in two runs, a first run
  // that read only 9000 of its 10000 gives 9000 in all, and the second run's records are dropped,
  // since keeping them would leave a gap and shift record numbers.
  for (long t = 0; t < threads; ++t) {
    const long from = count * t / threads, to = count * (t + 1) / threads;
    whole = from + read[std::size_t(t)];
    if (whole < to) break;
  }
  records.resize(std::size_t(whole));
  return records;
}

}  // namespace

LeagueContents ReadLeagueContents(const console::Files& files) {
  LeagueContents league;
  // A pointer the contents do not own; comparing two LeagueContents compares this address.
  league.Method = &LeagueHandicapMethod(files.folder());
  league.Golfers = RecordsOf<GolferRecord>(files, kGolferFileName, kGolferRecordLength);
  if (files.Exists(kHomeCourseFileName)) league.Home = ReadHomeCourse(files);
  if (files.Exists(kCurrentAwayCourseFileName)) league.Away = ReadCurrentAwayCourse(files);
  league.AwayCourses = RecordsOf<AwayCourseRecord>(files, kAwayCourseFileName, kAwayCourseRecordLength);
  league.Teams = RecordsOf<TeamRecord>(files, kTeamFileName, kTeamRecordLength);
  // Without the test, a league lacking this file would end the program with "File not found".
  if (files.Exists(kLeagueConfigFileName)) league.Config = ReadLeagueConfig(files);
  return league;
}

// The files ReadLeagueContents reads; the settings hold the method.
constexpr const char* kContentsFiles[] = {kGolferFileName, kHomeCourseFileName, kCurrentAwayCourseFileName,
                                          kAwayCourseFileName, kTeamFileName, kLeagueConfigFileName,
                                          kLeagueSettingsName};

LeagueFileBytes LeagueContentsBytes(const console::Files& files) {
  LeagueFileBytes bytes;
  // Stored in the order of kContentsFiles, absent files included, because HoldsContentsBytes pairs
  // bytes and names by position.
  for (const char* name : kContentsFiles) {
    const std::filesystem::path path = files.Resolve(name);
    std::error_code unknown;
    // The size is only a hint for the heap; when it can't be had, the read goes ahead without it.
    if (const auto size = std::filesystem::file_size(path, unknown); !unknown) console::PrepareHeap(size);
    bytes.Files.push_back(console::ReadFileBytes(path));
  }
  bytes.Method = LeagueHandicapMethod(files.folder()).Name();
  return bytes;
}

bool HoldsContentsBytes(const console::Files& files, const LeagueFileBytes& bytes) {
  // The count is compared first, so the loop below can't index past the names.
  if (bytes.Files.size() != std::size(kContentsFiles) || LeagueHandicapMethod(files.folder()).Name() != bytes.Method)
    return false;
  for (std::size_t f = 0; f < bytes.Files.size(); ++f)
    if (!console::FileHolds(files.Resolve(kContentsFiles[f]), bytes.Files[f])) return false;
  return true;
}

// The pointers lead into league.Golfers, so they hold only while that vector lives and is not
// resized.
std::vector<const GolferRecord*> GolfersInKeyOrder(const LeagueContents& league) {
  KeyIndex index(kKeyNameWidth);
  index.Reserve(int(league.Golfers.size()));
  for (std::size_t n = 0; n < league.Golfers.size(); ++n)
    index.Add(int(n + 1), league.Golfers[n].KeyName);  // kept padded to its width
  index.Sort();
  std::vector<const GolferRecord*> ordered;
  ordered.reserve(league.Golfers.size());
  for (int position = 1; position <= index.Count(); ++position)
    ordered.push_back(&league.Golfers[std::size_t(index.RecordAt(position) - 1)]);
  return ordered;
}

}  // namespace league
