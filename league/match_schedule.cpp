/*
 * Reads the match schedule for a given number of teams, one line a match, and splits each line
 * into pairings. The team count picks the file; each row keeps its line as read beside the
 * pairings found in it.
 */
#include "league/match_schedule.h"

#include <algorithm>
#include <cctype>

#include "console/files.h"
#include "console/text.h"

namespace league {

namespace {

bool AllDigits(std::string_view text) {
  // The empty test is needed because all_of is true of no characters; it turns away "3-".
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit((unsigned char)c); });
}

// Text up to the colon is ignored: "1: 1-2, 3-4" gives 1-2 and 3-4. One malformed item, such as
// that after a trailing comma, voids the whole line's pairings.
std::vector<Pairing> PairingsOf(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  std::vector<Pairing> pairings;
  std::string_view rest = line.substr(colon + 1);
  for (;;) {
    const std::size_t comma = rest.find(',');
    const std::string pair = console::Trim(rest.substr(0, comma));
    const std::size_t dash = pair.find('-');
    if (dash == std::string::npos || !AllDigits(pair.substr(0, dash)) || !AllDigits(pair.substr(dash + 1)))
      return {};
    pairings.push_back({pair.substr(0, dash), pair.substr(dash + 1)});
    if (comma == std::string_view::npos) return pairings;
    rest = rest.substr(comma + 1);
  }
}

}  // namespace

std::optional<std::string> ScheduleFileName(int numberOfTeams) {
  // Even counts from 4 to 16 have a file: 8 gives "B:Sch08.seq".
  if (numberOfTeams < 4 || numberOfTeams > 16 || numberOfTeams % 2 != 0) return std::nullopt;
  std::string digits = std::to_string(numberOfTeams);
  if (digits.size() < 2) digits = "0" + digits;
  return "B:Sch" + digits + ".seq";
}

ScheduleRow ScheduleRowOf(int match, std::string line) {
  // Parsed first, since the next statement moves the line away.
  std::vector<Pairing> pairings = PairingsOf(line);
  return {match, std::move(line), std::move(pairings)};
}

void EachScheduleRow(console::SeqReader& in, const std::function<void(const ScheduleRow&)>& row) {
  // The match number comes from the line's place in the file, not its text.
  for (int match = 1; match <= kScheduleMatches; ++match) row(ScheduleRowOf(match, in.ReadLine()));
}

std::optional<std::vector<ScheduleRow>> ReadMatchSchedule(const console::Files& files, int numberOfTeams) {
  const std::optional<std::string> name = ScheduleFileName(numberOfTeams);
  if (!name) return std::nullopt;
  console::SeqReader in = files.OpenInput(*name);
  std::vector<ScheduleRow> rows;
  EachScheduleRow(in, [&](const ScheduleRow& row) { rows.push_back(row); });
  return rows;
}

}  // namespace league
