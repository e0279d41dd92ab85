/*
 * Moves teams between the random file and one record buffer, and keeps two in-memory indexes
 * beside it: TeamIndex by team number and PointsIndex by point total. IndexTeams opens the file
 * and fills both; after that a search or a positioned read sets FoundPosition, and WriteFoundTeam
 * relies on it to pick the record it overwrites. Writes and appends bring the points keys up to
 * date but do not reorder them, so the standings order has to be restored with SortPointsIndex.
 */
#include "birdteam/team_file.h"

#include "birdteam/texts.h"
#include "console/failure.h"
#include "console/numbers.h"
#include "kit/index_report.h"
#include "league/gap_sort.h"
#include "league/record_bytes.h"
#include "league/record_index.h"

namespace birdteam {

using league::TeamRecord;

namespace {
std::string PointsKey(const TeamRecord& team) {
  return league::Fit(team.NewPointTotal, league::team_width::Points);
}
}  // namespace

void TeamFile::ReadTeam(int recordNumber) { record = TeamRecord::Decode(file.ReadRecord(recordNumber)); }

void TeamFile::WriteTeam(int recordNumber) { file.WriteRecord(recordNumber, record.Encode()); }

bool TeamFile::FindTeam(std::string_view teamNumber) {
  const league::IndexSearch search = TeamIndex.Find(teamNumber);
  // Set on a miss too, though the buffer then still holds an earlier team, so WriteFoundTeam must
  // not follow a failed search.
  FoundPosition() = search.stoppedAt;
  if (search.found == 0) return false;
  ReadTeam(TeamIndex.RecordAt(search.found));
  return true;
}

void TeamFile::ReadTeamAt(int position) {
  FoundPosition() = position;
  ReadTeam(TeamIndex.RecordAt(position));
}

void TeamFile::WriteFoundTeam() {
  int recordNumber = TeamIndex.RecordAt(FoundPosition());
  WriteTeam(recordNumber);
  // Matched by record number, because sorting can give PointsIndex a different order from
  // TeamIndex.
  for (auto& entry : PointsIndex)
    if (entry.RecordNumber == recordNumber) entry.Key = PointsKey(record);
}

void TeamFile::AppendTeam() {
  if (TeamCount >= league::kMostRecords) throw console::Failure(league::kTooManyRecords);
  // Records count from 1: with 5 teams this writes record 6, and the count and indexes change only
  // once the write has returned.
  int recordNumber = TeamCount + 1;
  WriteTeam(recordNumber);
  TeamCount = recordNumber;
  TeamIndex.Add(recordNumber, record.TeamNumber);
  PointsIndex.push_back(league::IndexEntry{recordNumber, PointsKey(record)});
}

void TeamFile::SortTeamIndex() { TeamIndex.Sort(); }

void TeamFile::SortPointsIndex() {
  // Each total read as a number once, not at every comparison; the sort
  // moves the same entries as it would on the texts.
  struct Total {
    double points;
    int position;
  };
  std::vector<Total> totals(std::size_t(TeamCount) + 1);
  for (int i = 1; i <= TeamCount; ++i)
    totals[std::size_t(i)] = {console::TextToNumber(PointsIndex[std::size_t(i)].Key), i};
  league::DiminishingGapSort(totals, TeamCount,
                             [](const Total& a, const Total& b) { return a.points < b.points; });
  std::vector<league::IndexEntry> sorted;
  sorted.reserve(PointsIndex.size());
  // Slot 0 goes first so that the teams stay in slots 1 to TeamCount.
  sorted.push_back(std::move(PointsIndex[0]));
  // If the sort leaves positions 2, 3, 1 in totals, entries 2, 3 and 1 land in slots 1, 2 and 3.
  for (int i = 1; i <= TeamCount; ++i)
    sorted.push_back(std::move(PointsIndex[std::size_t(totals[std::size_t(i)].position)]));
  for (std::size_t i = std::size_t(TeamCount) + 1; i < PointsIndex.size(); ++i)
    sorted.push_back(std::move(PointsIndex[i]));
  PointsIndex = std::move(sorted);
}

void IndexTeams(kit::Kit& kit, TeamFile& teams) {
  teams.file.Close();
  teams.file = kit.con.files().OpenRandom(league::kTeamFileName, league::kTeamRecordLength);
  // Leaves just the unused slot 0, so size() below gives the next record number: 1, then 2, as
  // long as the records arrive in file order.
  teams.PointsIndex.resize(1);
  const kit::IndexMessages messages{
      .sorting = "Sorting by Key TeamNumber and building the index...",
      .empty = texts::NoRecords,
      .doneColumn = 12,
      .done = std::string("records in ") + texts::FileLabel + " have been sorted and indexed",
  };
  teams.TeamCount = int(league::BuildIndex(
      teams.file, teams.TeamIndex, kit::IndexReport(kit, messages),
      [](std::string_view bytes) {
        return bytes.substr(league::team_key::TeamNumberAt, league::team_width::TeamNumber);
      },
      [&](std::string_view bytes) {
        // The point total as stored is the key: no need to decode the team.
        int recordNumber = int(teams.PointsIndex.size());
        teams.PointsIndex.push_back(league::IndexEntry{
            recordNumber,
            std::string(bytes.substr(league::team_key::NewPointTotalAt, league::team_width::Points))});
      },
      [&](std::string_view bytes) { teams.record = TeamRecord::Decode(bytes); }));
}

}  // namespace birdteam
