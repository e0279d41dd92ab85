#pragma once
// The team file, TeamData.Ran, indexed by TeamNumber, and beside it the
// PointsIndex by point total for the standings.
#include <vector>

#include "league/record_file.h"
#include "league/team_record.h"

namespace league {

inline constexpr RecordFileFormat kTeamFile{kTeamFileName, kTeamRecordLength, team_key::TeamNumberAt,
                                            team_width::TeamNumber};

// The record file, its Append and WriteEntry standing in for the plain ones
// to keep the PointsIndex in step.
struct TeamFile : RecordFile<TeamRecord, kTeamFile> {
  // Entries 1 to Count (entry 0 unused): record number and new point total.
  std::vector<IndexEntry> PointsIndex = std::vector<IndexEntry>(1);

  void Append();
  void WriteEntry(int position);
  // Highest point total first, compared as numbers.
  void SortPointsIndex();
};

// (Re)opens TeamData.Ran, counts it, fills both indexes and sorts the
// TeamNumber index; the last record stays in the buffer.
void IndexTeams(const console::Files& files, TeamFile& teams, const IndexProgress& progress);

}  // namespace league
