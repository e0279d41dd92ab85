/*
 * Limits how far an index can rise over the low index, and works out what an exceptional score
 * takes off. The functions keep no state.
 */
#include "league/index_safeguards.h"

#include "league/world_handicap.h"

namespace league::whs {

std::string_view CapName(Cap cap) {
  switch (cap) {
    case Cap::Soft: return "soft";
    case Cap::Hard: return "hard";
    case Cap::None: break;
  }
  return "";
}

Cap CapNamed(std::string_view name) {
  if (name == "soft") return Cap::Soft;
  if (name == "hard") return Cap::Hard;
  return Cap::None;
}

CappedIndex CapOverLow(int computedTenths, int lowTenths) {
  CappedIndex result{computedTenths, Cap::None};
  if (computedTenths - lowTenths <= kSoftCapFromTenths) return result;
  // low + 3.0 + half the rest, to the tenth with halves up: (computed + low + 3.0) / 2.
  result = {int(RoundHalfUp((computedTenths + lowTenths + kSoftCapFromTenths) / 2.0)), Cap::Soft};
  // Tested on the halved figure, not the computed one: over a low of 100, 160 gives 145 and stays
  // soft, while 180 gives 155 and is cut to 150, hard.
  if (result.tenths - lowTenths > kHardCapTenths) result = {lowTenths + kHardCapTenths, Cap::Hard};
  return result;
}

int ExceptionalReduction(int differentialTenths, int indexThenTenths) {
  const int below = indexThenTenths - differentialTenths;
  if (below >= 100) return 20;
  if (below >= 70) return 10;
  return 0;
}

void ApplyReductions(int* differentials, const int* reductions, int count) {
  int total = 0;
  for (int k = 0; k < count; ++k) {
    // Added before subtracting, so a score bears its own reduction: 10, 0, 20 lower the
    // differentials by 10, 10, 30.
    total += reductions[k];
    differentials[k] -= total;
  }
}

}  // namespace league::whs
