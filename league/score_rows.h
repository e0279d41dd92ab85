#pragma once
// A golfer's stored scores as the lists of them show them: newest first,
// each with its differential and whether the index counts it now.
#include <vector>

#include "league/golfer_record.h"
#include "league/handicap_method.h"

namespace league {

struct ScoreRow {
  int Slot = 0;  // 1: the newest
  ScoreSlot Score;
  float Differential = 0;
  bool Counts = false;  // one of the lowest the index is the mean of
};

// The golfer's posted scores (at most 20). Of equal differentials at the
// edge of those counted, the newer ones count.
std::vector<ScoreRow> ScoreRows(const GolferRecord& golfer, const HandicapMethod& method);

}  // namespace league
