#pragma once
// What keeps a World Handicap System index from moving too far too fast:
// the soft and hard caps over the golfer's low index, and the reduction an
// exceptional score brings. Figures in whole tenths, as in world_handicap.h.
#include <string_view>

namespace league::whs {

// Caps only hold a golfer with a full record of scores.
constexpr int kScoresForCaps = 20;
constexpr int kSoftCapFromTenths = 30;  // a rise over the low beyond this is halved
constexpr int kHardCapTenths = 50;      // and never more than this over the low
constexpr int kLowIndexDays = 365;

enum class Cap { None, Soft, Hard };
std::string_view CapName(Cap cap);  // "", "soft", "hard"
Cap CapNamed(std::string_view name);

struct CappedIndex {
  int tenths = 0;
  Cap cap = Cap::None;
};
// The computed index held to the caps over the low index.
CappedIndex CapOverLow(int computedTenths, int lowTenths);

// A differential 7.0 to 9.9 below the index in effect when it was played
// takes 1.0 off; 10.0 or more, 2.0. In tenths, 0 for an ordinary score.
int ExceptionalReduction(int differentialTenths, int indexThenTenths);

// The differentials, newest first, as the index counts them: each lowered by
// the reductions its own score and every newer one brought, since a
// reduction is applied to the scores on record when it is made.
void ApplyReductions(int* differentials, const int* reductions, int count);

}  // namespace league::whs
