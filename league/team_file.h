#pragma once
// The team file, TeamData.Ran, indexed by TeamNumber. The standings order
// is worked out from the records themselves (league/standings.h).
#include "league/record_file.h"
#include "league/team_record.h"

namespace league {

inline constexpr RecordFileFormat kTeamFile{kTeamFileName, kTeamRecordLength, team_key::TeamNumberAt,
                                            team_width::TeamNumber};

using TeamFile = RecordFile<TeamRecord, kTeamFile>;

// (Re)opens TeamData.Ran, counts it and sorts its TeamNumber index; the last
// record stays in the buffer.
inline void IndexTeams(const console::Files& files, TeamFile& teams, const IndexProgress& progress) {
  IndexRecords(files, teams, progress);
}

}  // namespace league
