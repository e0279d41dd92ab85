#pragma once
// Large league files for the benchmarks: golfers and teams in no particular
// key order, with equal handicaps aplenty, some of them marked for removal.
#include <algorithm>
#include <random>
#include <vector>
#include <string>

#include "league/golfer_record.h"
#include "league/team_record.h"

namespace bench {

constexpr int kMostGolfers = 32767;

// n golfers with random eight-letter keys; marked of them, spread over the
// file, carry the deletion mark.
inline std::string GolferFileOf(int n, int marked = 0) {
  std::mt19937 random(42);
  std::string bytes;
  bytes.reserve(std::size_t(n) * league::kGolferRecordLength);
  const int every = marked > 0 ? n / marked : 0;
  for (int i = 1; i <= n; ++i) {
    league::GolferRecord g;
    std::string key;
    for (int c = 0; c < 8; ++c) key += char('A' + random() % 26);
    g.KeyName = key;
    g.LastName = key;
    g.FirstName = "First";
    g.StreetAddress = "1 Fairway Lane";
    g.CityStateZip = "Springfield, IL 62701";
    g.Phone = "555-0100";
    g.SetScoreCount(5);
    g.HandicapIndex = float(random() % 400) / 10.0f;
    g.TeeType = every > 0 && i % every == 0 && i / every <= marked ? "*" : "W";
    for (int k = 1; k <= 5; ++k) g.Slot(k) = league::ScoreSlot{3032 + k, 80 + k, 70.1f, 121};
    bytes += g.Encode();
  }
  return bytes;
}

// n teams with distinct three-character numbers; marked of them marked.
inline std::string TeamFileOf(int n, int marked) {
  std::mt19937 random(7);
  const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::string> numbers;
  for (int a = 0; a < 36; ++a)
    for (int b = 0; b < 36; ++b)
      for (int c = 0; c < 36; ++c) numbers.push_back({digits[a], digits[b], digits[c]});
  std::shuffle(numbers.begin(), numbers.end(), random);
  std::string bytes;
  const int every = marked > 0 ? n / marked : 0;
  for (int i = 1; i <= n; ++i) {
    league::TeamRecord t;
    t.TeamNumber = numbers[std::size_t(i - 1)];
    t.TeamName = "Team " + t.TeamNumber;
    for (auto& player : t.Players) player = "A Player";
    t.NewPointTotal = std::to_string(random() % 60);
    t.SetMarked(every > 0 && i % every == 0 && i / every <= marked);
    bytes += t.Encode();
  }
  return bytes;
}

}  // namespace bench
