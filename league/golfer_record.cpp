#include "league/golfer_record.h"

#include <algorithm>

#include "console/numbers.h"
#include "league/record_bytes.h"

namespace league {

namespace {
namespace at {
constexpr int KeyName = 0, EntryDate = 15, LastName = 23, FirstName = 38, StreetAddress = 48;
constexpr int CityStateZip = 78, Phone = 108, ScoreCount = 121, HandicapIndex = 124, TeeType = 128;
constexpr int Slots = 129, SlotLength = 12;
constexpr int SlotDate = 0, SlotScore = 2, SlotRating = 4, SlotSlope = 8;
}  // namespace at

// A field's bytes, zero bytes past the end of a short record.
std::string FieldOf(std::string_view bytes, int offset, int width) {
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

std::string ScoreCountText(int count) { return Fit(console::NumberToText(count), golfer_width::ScoreCount); }

std::string WithHandicapIndex(std::string_view recordBytes, float handicapIndex) {
  RecordBytes r{std::string(recordBytes)};
  r.SetSingle(at::HandicapIndex, handicapIndex);
  return r.bytes();
}

int GolferRecord::ScoreCountValue() const { return ScoreCountOfText(ScoreCount); }

void GolferRecord::SetScoreCount(int count) { ScoreCount = ScoreCountText(count); }

std::string GolferRecord::Encode() const {
  namespace w = golfer_width;
  RecordBytes r(kGolferRecordLength);
  r.SetText(at::KeyName, w::KeyName, KeyName);
  r.SetText(at::EntryDate, w::EntryDate, EntryDate);
  r.SetText(at::LastName, w::LastName, LastName);
  r.SetText(at::FirstName, w::FirstName, FirstName);
  r.SetText(at::StreetAddress, w::StreetAddress, StreetAddress);
  r.SetText(at::CityStateZip, w::CityStateZip, CityStateZip);
  r.SetText(at::Phone, w::Phone, Phone);
  r.SetText(at::ScoreCount, w::ScoreCount, ScoreCount);
  r.SetSingle(at::HandicapIndex, HandicapIndex);
  r.SetText(at::TeeType, w::TeeType, TeeType);
  for (int k = 0; k < kScoreSlots; ++k) {
    int base = at::Slots + at::SlotLength * k;
    const ScoreSlot& slot = Slots[std::size_t(k)];
    r.SetWhole(base + at::SlotDate, slot.ScoreDate);
    r.SetWhole(base + at::SlotScore, slot.Score);
    r.SetSingle(base + at::SlotRating, slot.Rating);
    r.SetSingle(base + at::SlotSlope, slot.Slope);
  }
  return r.bytes();
}

GolferRecord GolferRecord::Decode(std::string_view bytes) {
  namespace w = golfer_width;
  std::string whole(bytes);
  whole.resize(kGolferRecordLength, '\0');
  RecordBytes r{std::move(whole)};
  GolferRecord g;
  g.KeyName = r.Text(at::KeyName, w::KeyName);
  g.EntryDate = r.Text(at::EntryDate, w::EntryDate);
  g.LastName = r.Text(at::LastName, w::LastName);
  g.FirstName = r.Text(at::FirstName, w::FirstName);
  g.StreetAddress = r.Text(at::StreetAddress, w::StreetAddress);
  g.CityStateZip = r.Text(at::CityStateZip, w::CityStateZip);
  g.Phone = r.Text(at::Phone, w::Phone);
  g.ScoreCount = r.Text(at::ScoreCount, w::ScoreCount);
  g.HandicapIndex = r.Single(at::HandicapIndex);
  g.TeeType = r.Text(at::TeeType, w::TeeType);
  for (int k = 0; k < kScoreSlots; ++k) {
    int base = at::Slots + at::SlotLength * k;
    ScoreSlot& slot = g.Slots[std::size_t(k)];
    slot.ScoreDate = r.Whole(base + at::SlotDate);
    slot.Score = r.Whole(base + at::SlotScore);
    slot.Rating = r.Single(base + at::SlotRating);
    slot.Slope = r.Single(base + at::SlotSlope);
  }
  return g;
}

float HandicapIndexOf(std::string_view bytes) {
  return RecordBytes(FieldOf(bytes, at::HandicapIndex, 4)).Single(0);
}

std::string TeeTypeOf(std::string_view bytes) { return FieldOf(bytes, at::TeeType, golfer_width::TeeType); }

int ScoreCountOf(std::string_view bytes) {
  return ScoreCountOfText(FieldOf(bytes, at::ScoreCount, golfer_width::ScoreCount));
}

void ClearScoreSlots(GolferRecord& record) { record.Slots.fill(ScoreSlot{}); }

}  // namespace league
