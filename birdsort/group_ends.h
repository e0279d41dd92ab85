#pragma once
// Where each flight ends in the handicap order.

namespace birdsort {

constexpr int kFewestGroups = 2, kMostGroups = 5;

// The last position of group j (1 to groups) when golfers are split into
// groups; 0 for j = 0. A group that ends where the one before it ends is empty.
int GroupEnd(int group, int groups, int golfers);

}  // namespace birdsort
