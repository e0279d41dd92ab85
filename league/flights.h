#pragma once
// The handicap order split into flights: the golfers with an index shared
// out from the lowest, the last flight also taking every golfer without one.
#include <vector>

#include "league/handicap_order.h"

namespace league {

constexpr int kFewestFlights = 2, kMostFlights = 5;

// The last position of group j (1 to groups) when golfers are split into
// groups; 0 for j = 0. A group that ends where the one before it ends is empty.
int GroupEnd(int group, int groups, int golfers);

struct Flight {
  int Number = 0;     // from 1
  char Letter = 'A';  // "Group - A -"
  std::vector<HandicapRow> Golfers;  // in handicap order; may be empty
};

// The order (as HandicapOrder gives it) in 2 to 5 flights.
std::vector<Flight> Flights(const std::vector<HandicapRow>& order, int flights);

}  // namespace league
