#include "league/league_contents.h"

#include <algorithm>

#include "console/failure.h"
#include "console/files.h"
#include "league/key_index.h"
#include "league/record_index.h"
#include "league/settings.h"

namespace league {

namespace {

template <typename Record>
std::vector<Record> RecordsOf(const console::Files& files, const char* name, int length) {
  std::vector<Record> records;
  if (!files.Exists(name)) return records;
  console::RandomFile file = files.OpenRandom(name, length);
  if (file.RecordCount() > kMostRecords) throw console::Failure(kTooManyRecords);
  // A few hundred records a read: the bytes stay in the processor's cache
  // while they are decoded, and the whole file is never held twice.
  constexpr long kChunk = 512;
  records.reserve(std::size_t(file.RecordCount()));
  std::string bytes;
  for (long first = 1; first <= file.RecordCount(); first += kChunk) {
    const long count = file.ReadRecords(first, std::min(kChunk, file.RecordCount() - first + 1), bytes);
    for (long n = 0; n < count; ++n)
      records.push_back(Record::Decode(std::string_view(bytes).substr(std::size_t(n * length), std::size_t(length))));
    if (count < kChunk) break;
  }
  return records;
}

}  // namespace

LeagueContents ReadLeagueContents(const console::Files& files) {
  LeagueContents league;
  league.Method = &LeagueHandicapMethod(files.folder());
  league.Golfers = RecordsOf<GolferRecord>(files, kGolferFileName, kGolferRecordLength);
  if (files.Exists(kHomeCourseFileName)) league.Home = ReadHomeCourse(files);
  if (files.Exists(kCurrentAwayCourseFileName)) league.Away = ReadCurrentAwayCourse(files);
  league.AwayCourses = RecordsOf<AwayCourseRecord>(files, kAwayCourseFileName, kAwayCourseRecordLength);
  league.Teams = RecordsOf<TeamRecord>(files, kTeamFileName, kTeamRecordLength);
  if (files.Exists(kLeagueConfigFileName)) league.Config = ReadLeagueConfig(files);
  return league;
}

LeagueFileBytes LeagueContentsBytes(const console::Files& files) {
  // The files ReadLeagueContents reads; the settings hold the method.
  static constexpr const char* kRead[] = {kGolferFileName, kHomeCourseFileName, kCurrentAwayCourseFileName,
                                          kAwayCourseFileName, kTeamFileName, kLeagueConfigFileName,
                                          kLeagueSettingsName};
  LeagueFileBytes bytes;
  for (const char* name : kRead) bytes.Files.push_back(console::ReadFileBytes(files.Resolve(name)));
  bytes.Method = LeagueHandicapMethod(files.folder()).Name();
  return bytes;
}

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
