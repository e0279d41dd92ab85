#pragma once
// One team of TeamData.Ran: 286 bytes, every byte a character. The
// TeamNumber, name, eight players, the deletion mark and the figures of the
// last, current and next match, all kept as the texts typed.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/record_bytes.h"

namespace league {

inline constexpr const char* kTeamFileName = "B:TeamData.Ran";
constexpr int kTeamRecordLength = 286;
constexpr int kTeamPlayers = 8;
inline constexpr const char* kDeletionMark = "*";

// Field widths; the texts below are kept padded to them when read from a
// file and are cut or padded to them when written.
namespace team_width {
constexpr int TeamNumber = 3, TeamName = 25, Player = 25, DeletionMark = 1;
constexpr int MatchNumber = 3, Reserved = 8, Opponent = 3, Points = 5, MatchDate = 8;
}  // namespace team_width

struct TeamRecord {
  std::string TeamNumber;
  std::string TeamName;
  std::array<std::string, kTeamPlayers> Players;  // Players[0] is player 1
  std::string DeletionMark;                       // "*" when marked, a blank otherwise
  std::string LastMatchNumber;
  std::string ReservedAfterLastMatch;
  std::string PreviousOpponent;
  std::string PreviousPoints;  // the point total through the last match
  std::string ThisMatchNumber;
  std::string ReservedAfterThisMatch;
  std::string ThisOpponent;
  std::string PointsWon;
  std::string NewPointTotal;
  std::string NextMatchNumber;
  std::string NextMatchDate;
  std::string NextOpponent;

  bool IsMarked() const { return DeletionMark == kDeletionMark; }
  // "*" to mark the team for removal, a blank to clear it.
  void SetMarked(bool marked);

  std::string Encode() const;  // exactly 286 bytes
  static TeamRecord Decode(std::string_view bytes);
  // Every field in file order; the players as Player1 to Player8.
  static const std::vector<RecordField>& Fields();
  bool operator==(const TeamRecord&) const = default;
};

// Whether a record's bytes carry the deletion mark, without decoding them.
bool IsMarkedTeam(std::string_view bytes);

// Where the index keys lie in the record's bytes.
namespace team_key {
constexpr int TeamNumberAt = 0;
constexpr int NewPointTotalAt = 267;
}  // namespace team_key

}  // namespace league
