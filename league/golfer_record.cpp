/*
 * Maps a golfer to and from the fixed-length bytes of the file. One field table drives the field
 * list, encoding and decoding, so the three cannot disagree about an offset. The small readers
 * below pick single fields straight from the bytes by the same offsets, for callers that don't
 * need a whole decode.
 */
#include "league/golfer_record.h"

#include <algorithm>

#include "console/numbers.h"
#include "league/record_bytes.h"

namespace league {

namespace {
namespace at {
// Each offset is the one before plus that field's width, as LastName 23 + 15 = FirstName 38. The
// slots start at 129, and 129 + 20 × 12 = 369, the record length; a changed width moves everything
// after it.
constexpr int KeyName = 0, EntryDate = 15, LastName = 23, FirstName = 38, StreetAddress = 48;
constexpr int CityStateZip = 78, Phone = 108, ScoreCount = 121, HandicapIndex = 124, TeeType = 128;
constexpr int Slots = 129, SlotLength = 12;
constexpr int SlotDate = 0, SlotScore = 2, SlotRating = 4, SlotSlope = 8;
}  // namespace at

// A field's bytes, zero bytes past the end of a short record.
std::string FieldOf(std::string_view bytes, int offset, int width) {
  // The offset is held to the size because substr throws when asked to start past the end.
  std::string field(bytes.substr(std::min(bytes.size(), std::size_t(offset)), std::size_t(width)));
  field.resize(std::size_t(width), '\0');
  return field;
}

// A count outside 0 to 20 in an old or damaged file reads as the nearest
// bound, so that nothing reads past the slots or stores a count below 0.
int ScoreCountOfText(std::string_view text) {
  return std::clamp(console::RoundToWhole(console::TextToNumber(text)), 0, kScoreSlots);
}
}  // namespace

std::string ScoreCountText(int count) {
  // The counts a golfer can have worked out once: every posted score sets one.
  static const auto kTexts = [] {
    // One more entry than there are slots, since 0 is a count too.
    std::array<std::string, kScoreSlots + 1> texts;
    for (int n = 0; n <= kScoreSlots; ++n) texts[std::size_t(n)] = Fit(console::NumberToText(n), golfer_width::ScoreCount);
    return texts;
  }();
  if (count >= 0 && count <= kScoreSlots) return kTexts[std::size_t(count)];
  // A count outside the table is written as it is; only reading clamps it.
  return Fit(console::NumberToText(count), golfer_width::ScoreCount);
}

std::string WithHandicapIndex(std::string_view recordBytes, float handicapIndex) {
  RecordBytes r{std::string(recordBytes)};
  // Patches the copy in place, so the other fields never pass through Decode and Encode and keep
  // their exact bytes.
  r.SetSingle(at::HandicapIndex, handicapIndex);
  return r.bytes();
}

int GolferRecord::ScoreCountValue() const { return ScoreCountOfText(ScoreCount); }

void GolferRecord::SetScoreCount(int count) { ScoreCount = ScoreCountText(count); }

namespace {
// The golfer record's field table.
constexpr auto EachField = [](auto& g, auto visit) {
  namespace w = golfer_width;
  visit({"KeyName"}, at::KeyName, w::KeyName, g.KeyName);
  visit({"EntryDate"}, at::EntryDate, w::EntryDate, g.EntryDate);
  visit({"LastName"}, at::LastName, w::LastName, g.LastName);
  visit({"FirstName"}, at::FirstName, w::FirstName, g.FirstName);
  visit({"StreetAddress"}, at::StreetAddress, w::StreetAddress, g.StreetAddress);
  visit({"CityStateZip"}, at::CityStateZip, w::CityStateZip, g.CityStateZip);
  visit({"Phone"}, at::Phone, w::Phone, g.Phone);
  visit({"ScoreCount"}, at::ScoreCount, w::ScoreCount, g.ScoreCount);
  // Fields visited without a width are numbers; texts give theirs.
  visit({"HandicapIndex"}, at::HandicapIndex, g.HandicapIndex);
  visit({"TeeType"}, at::TeeType, w::TeeType, g.TeeType);
  for (int k = 0; k < kScoreSlots; ++k) {
    // Slot 3 has k = 2, so it starts at 129 + 24 = 153 and its slope is at 161.
    const int base = at::Slots + at::SlotLength * k;
    auto& slot = g.Slots[std::size_t(k)];
    visit({"ScoreDate", k + 1}, base + at::SlotDate, slot.ScoreDate);
    visit({"Score", k + 1}, base + at::SlotScore, slot.Score);
    visit({"Rating", k + 1}, base + at::SlotRating, slot.Rating);
    visit({"Slope", k + 1}, base + at::SlotSlope, slot.Slope);
  }
};
}  // namespace

const std::vector<RecordField>& GolferRecord::Fields() {
  static const std::vector<RecordField> list = fields::List<GolferRecord>(EachField);
  return list;
}

std::string GolferRecord::Encode() const {
  return fields::Encode(*this, kGolferRecordLength, '\0', EachField);
}

GolferRecord GolferRecord::Decode(std::string_view bytes) {
  return fields::Decode<GolferRecord>(bytes, kGolferRecordLength, '\0', EachField);
}

float HandicapIndexOf(std::string_view bytes) {
  // FieldOf has already cut out the four bytes, so the single is read at 0 and not at the record's
  // offset.
  return RecordBytes(FieldOf(bytes, at::HandicapIndex, 4)).Single(0);
}

std::string TeeTypeOf(std::string_view bytes) { return FieldOf(bytes, at::TeeType, golfer_width::TeeType); }

std::string LastNameOf(std::string_view bytes) { return FieldOf(bytes, at::LastName, golfer_width::LastName); }

std::string FirstNameOf(std::string_view bytes) { return FieldOf(bytes, at::FirstName, golfer_width::FirstName); }

int ScoreCountOf(std::string_view bytes) {
  return ScoreCountOfText(FieldOf(bytes, at::ScoreCount, golfer_width::ScoreCount));
}

// ScoreCount keeps its old value, and ComputeHandicapIndex would count that many zeroed slots, so
// a caller emptying a golfer must set the count as well.
void ClearScoreSlots(GolferRecord& record) { record.Slots.fill(ScoreSlot{}); }

}  // namespace league
