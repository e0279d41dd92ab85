#include "league/recompute_handicaps.h"

#include <cstring>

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

}  // namespace league
