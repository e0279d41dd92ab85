#include "league/team_file.h"

#include "console/numbers.h"
#include "league/gap_sort.h"
#include "league/record_bytes.h"

namespace league {

namespace {
std::string PointsKey(const TeamRecord& team) { return Fit(team.NewPointTotal, team_width::Points); }
}  // namespace

void TeamFile::WriteEntry(int position) {
  RecordFile::WriteEntry(position);
  const int recordNumber = index.RecordAt(position);
  for (auto& entry : PointsIndex)
    if (entry.RecordNumber == recordNumber) entry.Key = PointsKey(record);
}

void TeamFile::Append() {
  RecordFile::Append();
  PointsIndex.push_back(IndexEntry{Count, PointsKey(record)});
}

void TeamFile::SortPointsIndex() {
  // Each total read as a number once, not at every comparison; the sort
  // moves the same entries as it would on the texts.
  struct Total {
    double points;
    int position;
  };
  std::vector<Total> totals(std::size_t(Count) + 1);
  for (int i = 1; i <= Count; ++i)
    totals[std::size_t(i)] = {console::TextToNumber(PointsIndex[std::size_t(i)].Key), i};
  DiminishingGapSort(totals, Count, [](const Total& a, const Total& b) { return a.points < b.points; });
  std::vector<IndexEntry> sorted;
  sorted.reserve(PointsIndex.size());
  sorted.push_back(std::move(PointsIndex[0]));
  for (int i = 1; i <= Count; ++i)
    sorted.push_back(std::move(PointsIndex[std::size_t(totals[std::size_t(i)].position)]));
  for (std::size_t i = std::size_t(Count) + 1; i < PointsIndex.size(); ++i)
    sorted.push_back(std::move(PointsIndex[i]));
  PointsIndex = std::move(sorted);
}

void IndexTeams(const console::Files& files, TeamFile& teams, const IndexProgress& progress) {
  teams.PointsIndex.resize(1);
  IndexRecords(files, teams, progress, [&](std::string_view bytes) {
    // The point total as stored is the key: no need to decode the team.
    const int recordNumber = int(teams.PointsIndex.size());
    teams.PointsIndex.push_back(
        IndexEntry{recordNumber, std::string(bytes.substr(team_key::NewPointTotalAt, team_width::Points))});
  });
}

}  // namespace league
