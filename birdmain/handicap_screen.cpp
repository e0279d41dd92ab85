// The handicap index of the golfer in the buffer and the golfer screen: the
// index, the home and away course handicaps and the twenty score slots.
#include <cstdio>

#include "birdmain/birdmain.h"
#include "birdmain/screen_text.h"
#include "console/numbers.h"
#include "kit/golfer_heading.h"
#include "league/course_ratings.h"
#include "league/golfer_rows.h"
#include "league/handicap.h"

namespace birdmain {

using console::kEndLine;
using console::kStayOnLine;

// The three home figures change together, and only when TeeOf recognises the tee; otherwise they
// keep the values of the last tee that was used.
void Birdmain::UseHomeTee(const league::CourseRatings& home, std::string_view tee) {
  if (auto t = league::TeeOf(tee)) {
    HomeRating = home.RatingOf(*t);
    HomeSlope = home.SlopeOf(*t);
    HomePar = home.ParOf(*t);
  }
}

// ComputeHandicap works from WorkingSlots and not from the record's Slots, so a stale copy here
// would give an index for other scores.
void Birdmain::SlotsFromRecord() { WorkingSlots = golfers.record.Slots; }

// ShowHandicapScreen draws the slots from the record, so changes made in WorkingSlots show there
// only after this copy.
void Birdmain::SlotsToRecord() { golfers.record.Slots = WorkingSlots; }

// Works out the index from WorkingSlots, by the history if it keeps one and by the chosen handicap
// method if not. Either way the index and the score count go into the buffered record only;
// SaveBrowsedGolfer is what writes the entry.
void ComputeHandicap(Birdmain& program, const league::GolferRecord* stored) {
  league::GolferRecord& golfer = program.golfers.record;
  if (program.history.Keeps()) {
    const league::WorkedIndex worked = program.history.Work(stored, golfer.ScoreCountValue(), program.WorkingSlots,
                                                            league::DateOf(program.kit.con));
    golfer.HandicapIndex = worked.index;
    golfer.SetScoreCount(worked.scores);
  } else {
    league::HandicapComputation result =
        program.handicaps.ComputeIndex(golfer.ScoreCountValue(), program.WorkingSlots);
    golfer.HandicapIndex = result.HandicapIndex;
    // The count passed in is replaced by the number of scores the computation used.
    golfer.SetScoreCount(result.ScoresUsed);
  }
  program.kit.ClearWorkArea();
  ShowHandicapScreen(program);
}

// Reads the golfer of FoundEntry from the file into a separate record, so the edits in
// golfers.record stay untouched.
league::GolferRecord StoredGolfer(const Birdmain& program) {
  const league::GolferFile& golfers = program.golfers;
  return league::GolferRecord::Decode(golfers.file.ReadRecord(golfers.index.RecordAt(golfers.FoundEntry)));
}

void SaveBrowsedGolfer(Birdmain& program, std::string_view reason) {
  league::GolferFile& golfers = program.golfers;
  // Has to be read before the write below, which replaces the stored values the history is given
  // for comparison.
  const league::GolferRecord stored = StoredGolfer(program);
  program.history.Write(&stored, golfers.record, reason, league::DateOf(program.kit.con),
                        [&] { golfers.WriteEntry(golfers.FoundEntry); });
}

namespace {

// "D 1:", "C10:": the field letter and the slot number in two places.
std::string SlotLabel(char letter, int slot) {
  // Slots run from 1 to 20, so a label is always four characters, such as "S 7:", and the columns
  // stay aligned.
  char label[8];
  std::snprintf(label, sizeof label, "%c%2d:", letter, slot);
  return label;
}

// The offsets count from the given column: a slot put at column 41 has its fields at 41, 52, 61
// and 71. The cursor stays on the row, so two slots can share it.
void PutSlot(console::Console& con, int row, int column, int slot, const league::ScoreSlot& values) {
  const std::pair<int, std::pair<char, double>> fields[] = {
      {0, {'D', values.ScoreDate}},
      {11, {'S', values.Score}},
      {20, {'C', values.Rating}},
      {30, {'R', values.Slope}},
  };
  for (const auto& [offset, field] : fields) {
    PutAt(con, row, column + offset, SlotLabel(field.first, slot), kStayOnLine);
    con.PutNumber(field.second, kStayOnLine);
  }
}

}  // namespace

void ShowHandicapScreen(Birdmain& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::GolferFile& golfers = program.golfers;
  const league::GolferRecord& golfer = golfers.record;
  kit.SetColorScheme();

  league::CourseRatings home = league::ReadHomeCourse(con.files());
  // Sets the program's home figures as a side effect; the row below takes its ratings from the
  // course data directly.
  program.UseHomeTee(home, golfer.TeeType);
  league::CurrentAwayCourse away = league::ReadCurrentAwayCourse(con.files());
  // A tee that selects no ratings shows 0 at home as away, as Birdprnt's
  // screen of the same golfer does, not the last golfer's home figure.
  const league::GolferRow row =
      league::GolferRowOf(golfers.CurrentEntry, golfer, program.handicaps, {home, away.Ratings});

  kit.ClearWorkArea();
  kit::ShowGolferHeading(kit, kit::GolferHeadingOf(row, golfers.Count, home, away.Ratings));
  kit.CenterText(9, "* * * D = Date | S = Score | C = Course Rating | R = Slope Rating * * *");
  // Row 10 holds slots 1 and 11, and row 19 holds slots 10 and 20.
  for (int k = 1; k <= 10; ++k) {
    PutSlot(con, 9 + k, 2, k, golfer.Slot(k));
    PutAt(con, 9 + k, 40, "|", kStayOnLine);
    PutSlot(con, 9 + k, 41, k + 10, golfer.Slot(k + 10));
  }
}

}  // namespace birdmain
