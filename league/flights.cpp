/*
 * Cuts the handicap order into consecutive slices, each starting where the one before ended.
 * GolfersWithIndex is used as a position, so golfers with an index must stand first.
 */
#include "league/flights.h"

namespace league {

int GroupEnd(int group, int groups, int golfers) {
  if (group <= 0) return 0;
  if (group >= groups) return golfers;
  // 10 golfers in 3 groups: 3 + 1 = 4, then 6 + 1 = 7, then 10.
  int split = golfers * group / groups;
  // An uneven field gives the leading groups one golfer more each.
  return golfers % groups == 0 ? split : split + 1;
}

std::vector<Flight> Flights(const std::vector<HandicapRow>& order, int flights) {
  const int withIndex = GolfersWithIndex(order);
  auto end = [&](int flight) {
    return flight == flights ? int(order.size()) : GroupEnd(flight, flights, withIndex);
  };
  std::vector<Flight> split;
  for (int flight = 1; flight <= flights; ++flight)
    split.push_back(Flight{flight, char('A' + flight - 1),
                           {order.begin() + end(flight - 1), order.begin() + end(flight)}});
  return split;
}

}  // namespace league
