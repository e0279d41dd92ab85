#include "birdsort/group_ends.h"

namespace birdsort {

int GroupEnd(int group, int groups, int golfers) {
  if (group <= 0) return 0;
  if (group >= groups) return golfers;
  int split = golfers * group / groups;
  // An uneven field gives the leading groups one golfer more each.
  return golfers % groups == 0 ? split : split + 1;
}

}  // namespace birdsort
