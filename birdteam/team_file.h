#pragma once
// The team file as Birdteam keeps it while it runs: TeamData.Ran open, the
// TeamIndex by TeamNumber, the PointsIndex by point total for the
// standings, the count, the browse position and the one record buffer.
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "kit/kit.h"
#include "league/key_index.h"
#include "league/team_record.h"

namespace birdteam {

struct TeamFile {
  console::RandomFile file;
  league::KeyIndex TeamIndex{league::team_width::TeamNumber};
  // Entries 1 to TeamCount (entry 0 unused): record number and new point total.
  std::vector<league::IndexEntry> PointsIndex = std::vector<league::IndexEntry>(1);
  int TeamCount = 0;
  int TeamPosition = 0;
  league::TeamRecord record;

  // The TeamIndex entry last found or read: where a search stopped.
  int& FoundPosition() { return foundPosition_; }

  void ReadTeam(int recordNumber);
  // The buffer as record n; on disk when this returns.
  void WriteTeam(int recordNumber);
  // True and the team read into the buffer when an entry has exactly that
  // TeamNumber; false with the buffer unchanged. Sets FoundPosition.
  bool FindTeam(std::string_view teamNumber);
  // The team of a TeamIndex position into the buffer, FoundPosition on it.
  void ReadTeamAt(int position);
  // The buffer written back over the team FoundPosition stands on.
  void WriteFoundTeam();
  // Appends the buffer as record TeamCount + 1 with an entry in each index.
  void AppendTeam();
  void SortTeamIndex();
  // Highest point total first, compared as numbers.
  void SortPointsIndex();
  void ClearTeamBuffer() { record = league::TeamRecord{}; }
  void Close() { file.Close(); }

 private:
  int foundPosition_ = 0;
};

// (Re)opens TeamData.Ran, counts it, fills both indexes and sorts the
// TeamIndex, with the row-18 messages; the last record stays in the buffer.
void IndexTeams(kit::Kit& kit, TeamFile& teams);

}  // namespace birdteam
