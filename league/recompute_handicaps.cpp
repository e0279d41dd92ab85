#include "league/recompute_handicaps.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "league/history_keeping.h"
#include "league/history_lines.h"
#include "console/work_in_runs.h"

namespace league {

RecomputeCounts RecomputeHandicapIndexes(std::string& golferFileBytes, const HandicapMethod& method) {
  return RecomputeHandicapIndexes(golferFileBytes,
                                  [&](const GolferRecord& golfer) { return method.ComputeIndex(golfer).HandicapIndex; });
}

RecomputeCounts RecomputeHandicapIndexes(std::string& golferFileBytes,
                                         const std::function<float(const GolferRecord&)>& indexOf) {
  RecomputeCounts counts;
  const std::size_t length = kGolferRecordLength;
  for (std::size_t at = 0; at + length <= golferFileBytes.size(); at += length) {
    const std::string_view bytes(golferFileBytes.data() + at, length);
    const GolferRecord golfer = GolferRecord::Decode(bytes);
    const float index = indexOf(golfer);
    ++counts.Golfers;
    // Compared bit for bit: a stored figure that merely prints the same
    // is still a change to the file.
    if (std::memcmp(&index, &golfer.HandicapIndex, sizeof index) == 0) continue;
    ++counts.Changed;
    golferFileBytes.replace(at, length, WithHandicapIndex(bytes, index));
  }
  return counts;
}

MethodChange ChangeHandicapMethod(const HandicapMethod& before, const HandicapMethod& after,
                                  const HistoryLines& history, std::string& golferFileBytes, CalendarDate today) {
  const std::size_t length = kGolferRecordLength;
  const std::size_t count = golferFileBytes.size() / length;
  const std::vector<char> apart = ToldApart(golferFileBytes);
  // Each golfer by itself, in runs on every core: a golfer's history is its
  // own and its record its own bytes. Each golfer's history is read when its
  // turn comes, into room kept from golfer to golfer.
  struct Run {
    RecomputeCounts counts;
    std::string found, changed;
  };
  std::vector<Run> runs(console::RunsOnEveryCore(count, 8192));
  console::WorkInRuns(count, runs.size(), [&](std::size_t r, std::size_t from, std::size_t to) {
    Run& run = runs[r];
    // Room for each golfer's every score and two indexes, so that the lines
    // are not moved as they come: room never written to costs nothing.
    run.found.reserve((to - from) * (kScoreSlots + 1) * 80);
    run.changed.reserve((to - from) * 2 * 80);
    GolferHistory own;
    for (std::size_t i = from; i < to; ++i) {
      char* const record = golferFileBytes.data() + i * length;
      GolferRecord golfer = GolferRecord::Decode(std::string_view(record, length));
      history.Read(golfer.KeyName, own);
      // A golfer the history cannot tell apart gets the index of what it
      // has of the key, and no events.
      if (apart[i]) AddAgreement(before, own, golfer, today, history_reason::AsFound, run.found);
      const WorkedIndex worked = WorkOutIndex(after, own, golfer.ScoreCountValue(), golfer.Slots, today);
      const float index = worked.index;
      ++run.counts.Golfers;
      // Compared bit for bit: a stored figure that merely prints the same
      // is still a change to the file.
      if (std::memcmp(&index, &golfer.HandicapIndex, sizeof index) != 0) {
        ++run.counts.Changed;
        const std::string changed = WithHandicapIndex(std::string_view(record, length), index);
        std::memcpy(record, changed.data(), length);
      }
      if (!apart[i]) continue;
      // The record as it now is: only its index changed.
      golfer.HandicapIndex = index;
      AddAgreement(after, own, golfer, today, history_reason::HandicapMethod, run.changed, &worked);
    }
  });
  MethodChange change;
  std::size_t size = 0;
  for (const Run& run : runs) {
    change.counts.Golfers += run.counts.Golfers;
    change.counts.Changed += run.counts.Changed;
    size += run.found.size() + run.changed.size();
  }
  change.lines.reserve(size);
  for (const Run& run : runs) change.lines += run.found;
  for (const Run& run : runs) change.lines += run.changed;
  return change;
}

}  // namespace league
