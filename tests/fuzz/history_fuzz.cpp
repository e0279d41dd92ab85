// The handicap history: any lines after its header read without harm, and
// an event added after them, a torn or open last line and all, reads back
// as it was written.
#include <cstdint>
#include <string>

#include "league/handicap_history.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = league::HistoryHeader() + std::string(reinterpret_cast<const char*>(data), size);
  league::HandicapHistory::Parse(text);

  const league::IndexEvent added{{2026, 12, 25}, "FUZZ, \"JR\"", 12.3f, 20, "whs", 130, 100, league::whs::Cap::Soft,
                                 10, "score added"};
  const league::GolferHistory read =
      league::HandicapHistory::Parse(league::HistoryTextWith(text, {added})).Of(added.key);
  FUZZ_CHECK(!read.indexes.empty());
  const league::IndexEvent& last = read.indexes.back();
  FUZZ_CHECK(last.date == added.date && last.index == added.index && last.scores == added.scores);
  FUZZ_CHECK(last.lowTenths == added.lowTenths && last.cap == added.cap && last.reason == added.reason);
  return 0;
}
