// The fixed-length records: golfer (369 bytes), team (286) and away course
// (51). Any bytes decode; what decodes encodes back to a record that
// decodes the same, and a golfer's count stays within its twenty slots.
#include <cstdint>
#include <string>

#include "league/away_course.h"
#include "league/golfer_record.h"
#include "league/key_index.h"
#include "league/record_bytes.h"
#include "league/team_record.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      const league::GolferRecord golfer = league::GolferRecord::Decode(bytes);
      const std::string encoded = golfer.Encode();
      FUZZ_CHECK(encoded.size() == std::size_t(league::kGolferRecordLength));
      FUZZ_CHECK(league::GolferRecord::Decode(encoded).Encode() == encoded);
      const int count = golfer.ScoreCountValue();
      FUZZ_CHECK(count >= 0 && count <= league::kScoreSlots);
      // Its key is found in an index as the screen shows it.
      league::KeyIndex index(league::kKeyNameWidth);
      index.Add(1, encoded.substr(0, league::kKeyNameWidth));
      index.Add(2, "ZZZZZZZZZZZZZZZ");
      index.Sort();
      const int position = index.RecordAt(1) == 1 ? 1 : 2;
      FUZZ_CHECK(index.Find(league::TrimRight(index[position].Key)).found != 0);
      break;
    }
    case 1: {
      const std::string encoded = league::TeamRecord::Decode(bytes).Encode();
      FUZZ_CHECK(encoded.size() == std::size_t(league::kTeamRecordLength));
      FUZZ_CHECK(league::TeamRecord::Decode(encoded).Encode() == encoded);
      break;
    }
    default: {
      const std::string encoded = league::AwayCourseRecord::Decode(bytes).Encode();
      FUZZ_CHECK(encoded.size() == std::size_t(league::kAwayCourseRecordLength));
      FUZZ_CHECK(league::AwayCourseRecord::Decode(encoded).Encode() == encoded);
      break;
    }
  }
  return 0;
}
