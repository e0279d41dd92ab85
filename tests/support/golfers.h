#pragma once
// Golfer records for tests: each test names the fields it cares about and
// the rest keep their defaults.
#include <string>
#include <vector>

#include "league/golfer_record.h"

namespace support {

// Where a golfer's scores were played: slot k (from 0) is dated
// firstDate + k * dateStep.
struct Rounds {
  int firstDate = 6012;  // mmddy: June 1, 1992
  int dateStep = 10;
  float rating = 70.5f;
  float slope = 113.0f;
};

// What the ScoreCount field holds when it is not given as a number.
inline constexpr int kScoresPosted = -1;     // the number of scores posted
inline constexpr int kBlankScoreCount = -2;  // three blanks, as in a record never scored

struct Golfer {
  std::string key{}, last{}, first{};
  std::string tee = "W";
  float index = 0;
  std::vector<int> scores{};  // slot 1 first
  Rounds rounds{};
  int scoreCount = kScoresPosted;
  std::string entryDate{}, street{}, cityStateZip{}, phone{};
};

// Scores into the first slots, and their number into the ScoreCount field.
inline void PostScores(league::GolferRecord& record, const std::vector<int>& scores, const Rounds& rounds) {
  for (std::size_t k = 0; k < scores.size(); ++k)
    record.Slots[k] = {int(rounds.firstDate + rounds.dateStep * int(k)), scores[k], rounds.rating, rounds.slope};
  record.SetScoreCount(int(scores.size()));
}

inline league::GolferRecord RecordOf(const Golfer& g) {
  league::GolferRecord record;
  record.KeyName = g.key;
  record.EntryDate = g.entryDate;
  record.LastName = g.last;
  record.FirstName = g.first;
  record.StreetAddress = g.street;
  record.CityStateZip = g.cityStateZip;
  record.Phone = g.phone;
  record.HandicapIndex = g.index;
  record.TeeType = g.tee;
  PostScores(record, g.scores, g.rounds);
  if (g.scoreCount == kBlankScoreCount) record.ScoreCount.clear();
  else if (g.scoreCount != kScoresPosted) record.SetScoreCount(g.scoreCount);
  return record;
}

inline std::vector<league::GolferRecord> RecordsOf(const std::vector<Golfer>& golfers) {
  std::vector<league::GolferRecord> records;
  for (const Golfer& g : golfers) records.push_back(RecordOf(g));
  return records;
}

}  // namespace support
