/*
 * Turns a team record into its bytes and back. One table, EachField, ties each field's name,
 * offset and width to its member. Fields, Encode and Decode all run over that table, so a change
 * to it reaches all three. IsMarkedTeam goes straight to the bytes instead.
 */
#include "league/team_record.h"

#include "league/record_bytes.h"

namespace league {

namespace {
namespace at {
// The fields follow each other without a gap: eight players of 25 from 28 end at 228, where the
// mark stands, and NextOpponent at 283 ends at 286, the record length. These offsets are plain
// numbers, so a changed width in team_width means altering the later ones by hand, those in
// team_key included.
constexpr int TeamNumber = team_key::TeamNumberAt, TeamName = 3, Players = 28, DeletionMark = 228;
constexpr int LastMatchNumber = 229, ReservedAfterLastMatch = 232, PreviousOpponent = 240;
constexpr int PreviousPoints = 243, ThisMatchNumber = 248, ReservedAfterThisMatch = 251;
constexpr int ThisOpponent = 259, PointsWon = 262, NewPointTotal = team_key::NewPointTotalAt;
constexpr int NextMatchNumber = 272, NextMatchDate = 275, NextOpponent = 283;
}  // namespace at

// The team record's field table.
constexpr auto EachField = [](auto& t, auto visit) {
  namespace w = team_width;
  visit({"TeamNumber"}, at::TeamNumber, w::TeamNumber, t.TeamNumber);
  visit({"TeamName"}, at::TeamName, w::TeamName, t.TeamName);
  // Player 3, with k = 2, lies at 28 + 25 × 2 = 78.
  for (int k = 0; k < kTeamPlayers; ++k)
    visit({"Player", k + 1}, at::Players + w::Player * k, w::Player, t.Players[std::size_t(k)]);
  visit({"DeletionMark"}, at::DeletionMark, w::DeletionMark, t.DeletionMark);
  visit({"LastMatchNumber"}, at::LastMatchNumber, w::MatchNumber, t.LastMatchNumber);
  visit({"ReservedAfterLastMatch"}, at::ReservedAfterLastMatch, w::Reserved, t.ReservedAfterLastMatch);
  visit({"PreviousOpponent"}, at::PreviousOpponent, w::Opponent, t.PreviousOpponent);
  visit({"PreviousPoints"}, at::PreviousPoints, w::Points, t.PreviousPoints);
  visit({"ThisMatchNumber"}, at::ThisMatchNumber, w::MatchNumber, t.ThisMatchNumber);
  visit({"ReservedAfterThisMatch"}, at::ReservedAfterThisMatch, w::Reserved, t.ReservedAfterThisMatch);
  visit({"ThisOpponent"}, at::ThisOpponent, w::Opponent, t.ThisOpponent);
  visit({"PointsWon"}, at::PointsWon, w::Points, t.PointsWon);
  visit({"NewPointTotal"}, at::NewPointTotal, w::Points, t.NewPointTotal);
  visit({"NextMatchNumber"}, at::NextMatchNumber, w::MatchNumber, t.NextMatchNumber);
  visit({"NextMatchDate"}, at::NextMatchDate, w::MatchDate, t.NextMatchDate);
  visit({"NextOpponent"}, at::NextOpponent, w::Opponent, t.NextOpponent);
};
}  // namespace

const std::vector<RecordField>& TeamRecord::Fields() {
  // Built at the first call and shared by later ones, so the returned reference stays good.
  static const std::vector<RecordField> list = fields::List<TeamRecord>(EachField);
  return list;
}

void TeamRecord::SetMarked(bool marked) { DeletionMark = marked ? std::string(kDeletionMark) : std::string(1, ' '); }

std::string TeamRecord::Encode() const {
  return fields::Encode(*this, kTeamRecordLength, ' ', EachField);
}

bool IsMarkedTeam(std::string_view bytes) {
  const std::size_t mark = at::DeletionMark;
  // Bytes too short to reach the mark count as unmarked; the size test keeps the read inside them.
  return bytes.size() > mark && bytes[mark] == kDeletionMark[0];
}

TeamRecord TeamRecord::Decode(std::string_view bytes) {
  return fields::Decode<TeamRecord>(bytes, kTeamRecordLength, ' ', EachField);
}

}  // namespace league
