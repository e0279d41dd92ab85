// Writes the match schedules Sch04.seq … Sch16.seq into a folder: for each
// even league size, sixteen lines, one per match, pairing every team with
// its opponent. The pairings are the round robin of the circle method (one
// team stays, the others turn one place a match), its rounds repeated from
// the first once all are played, so every team plays in every match and
// meets each other team as evenly as sixteen matches allow.
//
//   make_schedules data/
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMatches = 16;

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The pairs of one round, the lower TeamNumber first, in order of it.
std::vector<std::pair<int, int>> Round(int teams, int round) {
  std::vector<int> seats{teams};
  for (int k = 0; k < teams - 1; ++k) seats.push_back((round + k) % (teams - 1) + 1);
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < teams / 2; ++i) {
    int a = seats[std::size_t(i)], b = seats[std::size_t(teams - 1 - i)];
    pairs.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

std::string MatchLine(int teams, int match) {
  std::string line = "Match " + TwoDigits(match) + ": ";
  const char* separator = " ";
  for (const auto& [a, b] : Round(teams, (match - 1) % (teams - 1))) {
    line += separator + TwoDigits(a) + "-" + TwoDigits(b);
    separator = ", ";
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_schedules <folder>\n";
    return 2;
  }
  for (int teams = 4; teams <= 16; teams += 2) {
    std::string path = std::string(argv[1]) + "/Sch" + TwoDigits(teams) + ".seq";
    std::ofstream out(path, std::ios::binary);
    for (int match = 1; match <= kMatches; ++match) out << MatchLine(teams, match) << "\r\n";
    if (!out) {
      std::cerr << "could not write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
