#pragma once
// One golfer of LeagData.Ran: 369 bytes, personal data, tee, handicap index
// and the last twenty score slots (slot 1 the newest).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/record_bytes.h"

namespace league {

inline constexpr const char* kGolferFileName = "LeagData.Ran";
constexpr int kGolferRecordLength = 369;
constexpr int kKeyNameWidth = 15;
constexpr int kScoreSlots = 20;

struct ScoreSlot {
  int ScoreDate = 0;  // mmddy: 3032 is March 3, 1992
  int Score = 0;
  float Rating = 0;
  float Slope = 0;    // 113 for a course without a slope rating
  bool operator==(const ScoreSlot&) const = default;
};

// Field widths; the texts below are kept padded to them when read from a
// file and are cut or padded to them when written.
namespace golfer_width {
constexpr int KeyName = 15, EntryDate = 8, LastName = 15, FirstName = 10;
constexpr int StreetAddress = 30, CityStateZip = 30, Phone = 13, ScoreCount = 3, TeeType = 1;
}  // namespace golfer_width

struct GolferRecord {
  std::string KeyName;
  std::string EntryDate;
  std::string LastName;
  std::string FirstName;
  std::string StreetAddress;
  std::string CityStateZip;
  std::string Phone;
  std::string ScoreCount;  // three characters: " 5 ", " 20", or blanks
  float HandicapIndex = 0;
  std::string TeeType;     // "B", "W" or "R"
  std::array<ScoreSlot, kScoreSlots> Slots{};  // Slots[0] is slot 1

  ScoreSlot& Slot(int k) { return Slots[std::size_t(k - 1)]; }
  const ScoreSlot& Slot(int k) const { return Slots[std::size_t(k - 1)]; }

  // The number of scores posted, as readers take it (three blanks read 0).
  int ScoreCountValue() const;
  void SetScoreCount(int count);

  std::string Encode() const;  // exactly 369 bytes
  static GolferRecord Decode(std::string_view bytes);
  // Every field in file order; slot k's as ScoreDatek, Scorek, Ratingk, Slopek.
  static const std::vector<RecordField>& Fields();
  bool operator==(const GolferRecord&) const = default;
};

// Fields of a record's bytes, without decoding the rest: the HandicapIndex,
// the number of scores posted as ScoreCountValue gives it, the TeeType and
// the names.
float HandicapIndexOf(std::string_view bytes);
int ScoreCountOf(std::string_view bytes);
std::string TeeTypeOf(std::string_view bytes);
std::string LastNameOf(std::string_view bytes);
std::string FirstNameOf(std::string_view bytes);

// The ScoreCount field for a number of scores: " 5 ", " 20".
std::string ScoreCountText(int count);

// A record's bytes with only its HandicapIndex replaced.
std::string WithHandicapIndex(std::string_view recordBytes, float handicapIndex);

// Every slot back to 0; nothing else changes.
void ClearScoreSlots(GolferRecord& record);

}  // namespace league
