#include "league/recompute_handicaps.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "league/history_keeping.h"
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
                                  HandicapHistory& history, std::string& golferFileBytes, CalendarDate today) {
  const std::size_t length = kGolferRecordLength;
  const std::size_t count = golferFileBytes.size() / length;
  const std::vector<char> apart = ToldApart(golferFileBytes);
  // Each golfer by itself, in runs on a few threads: a golfer's history is
  // its own and its record its own bytes; a golfer new to the history is
  // added once all are done (its key is no other's).
  struct Run {
    RecomputeCounts counts;
    std::string found, changed;
    std::vector<std::pair<std::string, GolferHistory>> fresh;
  };
  std::vector<Run> runs(console::RunsFor(count, 8192));
  console::WorkInRuns(count, runs.size(), [&](std::size_t r, std::size_t from, std::size_t to) {
    Run& run = runs[r];
    // Room for each golfer's every score and two indexes, so that the lines
    // are not moved as they come: room never written to costs nothing.
    run.found.reserve((to - from) * (kScoreSlots + 1) * 80);
    run.changed.reserve((to - from) * 2 * 80);
    for (std::size_t i = from; i < to; ++i) {
      char* const record = golferFileBytes.data() + i * length;
      GolferRecord golfer = GolferRecord::Decode(std::string_view(record, length));
      GolferHistory fresh;
      GolferHistory* known = history.Mutable(golfer.KeyName);
      // A golfer the history cannot tell apart gets the index of what it
      // has of the key, and no events.
      GolferHistory* own = apart[i] ? (known ? known : &fresh) : nullptr;
      if (own) AddAgreement(before, *own, golfer, today, history_reason::AsFound, run.found);
      const WorkedIndex worked =
          WorkOutIndex(after, own ? *own : history.Of(golfer.KeyName), golfer.ScoreCountValue(), golfer.Slots, today);
      const float index = worked.index;
      ++run.counts.Golfers;
      // Compared bit for bit: a stored figure that merely prints the same
      // is still a change to the file.
      if (std::memcmp(&index, &golfer.HandicapIndex, sizeof index) != 0) {
        ++run.counts.Changed;
        const std::string changed = WithHandicapIndex(std::string_view(record, length), index);
        std::memcpy(record, changed.data(), length);
      }
      if (!own) continue;
      // The record as it now is: only its index changed.
      golfer.HandicapIndex = index;
      AddAgreement(after, *own, golfer, today, history_reason::HandicapMethod, run.changed, &worked);
      if (own == &fresh && !fresh.Empty())
        run.fresh.emplace_back(HistoryKeyIn(std::string_view(record, kKeyNameWidth)), std::move(fresh));
    }
  });
  MethodChange change;
  std::size_t size = 0;
  std::vector<std::pair<std::string, GolferHistory>> fresh;
  for (Run& run : runs) {
    change.counts.Golfers += run.counts.Golfers;
    change.counts.Changed += run.counts.Changed;
    size += run.found.size() + run.changed.size();
    if (fresh.empty()) fresh = std::move(run.fresh);
    else fresh.insert(fresh.end(), std::make_move_iterator(run.fresh.begin()), std::make_move_iterator(run.fresh.end()));
  }
  history.Adopt(std::move(fresh));
  change.lines.reserve(size);
  for (const Run& run : runs) change.lines += run.found;
  for (const Run& run : runs) change.lines += run.changed;
  return change;
}

}  // namespace league
