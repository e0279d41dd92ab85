/*
 * Answers for an index, a course handicap or the text of either under one of two rule sets. Two
 * classes without state pass the work to the classic and whs arithmetic, while the shared base
 * methods ask HasIndex first, so that a golfer without an index yields nullopt or "NH" instead of
 * a figure. A league's method is found by matching its setting to a method's name, and falls back
 * to the classic one.
 */
#include "league/handicap_method.h"

#include "console/numbers.h"
#include "console/text.h"
#include "league/settings.h"
#include "league/world_handicap.h"

namespace league {

TeeRatings TeeRatingsOf(const CourseRatings& course, Tee tee) {
  return {course.RatingOf(tee), course.SlopeOf(tee), course.ParOf(tee)};
}

std::optional<int> HandicapMethod::CourseHandicapOf(const GolferRecord& golfer,
                                                    const TeeRatings& tee) const {
  // The stored index is a bare float that cannot say it is missing, so the score count decides
  // whether it may be used.
  if (!HasIndex(golfer)) return std::nullopt;
  return CourseHandicap(golfer.HandicapIndex, tee);
}

std::string NoHandicapText(std::string_view picture) {
  std::string text(kNoHandicapText);
  // Only ever widens: "##.#" gives two blanks and "NH", while a picture of one character still
  // gets both letters.
  if (picture.size() > text.size()) text.insert(0, picture.size() - text.size(), ' ');
  return text;
}

std::string IndexText(std::optional<float> index, std::string_view picture) {
  return index ? console::FormatUsing(picture, *index) : NoHandicapText(picture);
}

std::string PlusSigned(std::string text) {
  // Only the first minus is replaced, so the text should hold a single figure; "-2.3" becomes
  // "+2.3" and the columns stay aligned.
  if (auto minus = text.find('-'); minus != std::string::npos) text[minus] = '+';
  return text;
}

std::string HandicapMethod::FigureText(std::string text) const {
  return WritesPlusSign() ? PlusSigned(std::move(text)) : text;
}

std::string HandicapMethod::IndexText(std::optional<float> index, std::string_view picture) const {
  // The league:: is needed: the member of the same name hides the free function, and an
  // unqualified call would come back here without end.
  return FigureText(league::IndexText(index, picture));
}

std::string HandicapMethod::IndexText(const GolferRecord& golfer, std::string_view picture) const {
  return IndexText(HasIndex(golfer) ? std::optional<float>(golfer.HandicapIndex) : std::nullopt, picture);
}

namespace {

class Classic final : public HandicapMethod {
 public:
  std::string_view Name() const override { return "classic"; }
  std::string_view Title() const override { return "Classic USGA"; }
  HandicapComputation ComputeIndex(int scoreCount,
                                   const std::array<ScoreSlot, kScoreSlots>& slots) const override {
    return ComputeHandicapIndex(scoreCount, slots);
  }
  int CountedDifferentials(int scoresPosted) const override {
    return league::CountedDifferentials(scoresPosted);
  }
  // Below five scores the index is 0 and shown as such.
  bool HasIndex(int) const override { return true; }
  int CourseHandicap(float handicapIndex, const TeeRatings& tee) const override {
    return league::CourseHandicap(handicapIndex, tee.Slope);
  }
  float ScoreDifferential(const ScoreSlot& slot) const override {
    return SlopedDifferential(Differential(slot.Score, slot.Rating), slot.Slope);
  }
  ScoreSlot ExistingHandicapSlot(double typed, const TeeRatings& homeTee) const override {
    // Only the rating goes into the score; the slope is stored beside it and comes into play when
    // ScoreDifferential reads the slot.
    return {0, ScoreForExistingHandicap(typed, homeTee.Rating), homeTee.Rating, homeTee.Slope};
  }
  ScoreAdjustment RawScoreAdjustment() const override { return ScoreAdjustment::BogeyCounts; }
};

class World final : public HandicapMethod {
 public:
  std::string_view Name() const override { return "whs"; }
  std::string_view Title() const override { return "World Handicap System"; }
  HandicapComputation ComputeIndex(int scoreCount,
                                   const std::array<ScoreSlot, kScoreSlots>& slots) const override {
    return whs::ComputeHandicapIndex(scoreCount, slots);
  }
  int CountedDifferentials(int scoresPosted) const override {
    return whs::CountedDifferentials(scoresPosted).Counted;
  }
  bool HasIndex(int scoresPosted) const override { return scoresPosted >= whs::kFewestScores; }
  int CourseHandicap(float handicapIndex, const TeeRatings& tee) const override {
    return whs::CourseHandicap(handicapIndex, tee.Slope, tee.Rating, tee.Par);
  }
  float ScoreDifferential(const ScoreSlot& slot) const override {
    return float(whs::DifferentialTenths(slot.Score, slot.Rating, slot.Slope) / 10.0);
  }
  // The typed figure is an index: rounds at the standard slope whose
  // differential is exactly that index, the score the nearest whole one to
  // the home course rating plus the index.
  ScoreSlot ExistingHandicapSlot(double typed, const TeeRatings& homeTee) const override {
    const long index = whs::RoundHalfUp(typed * 10.0);  // in tenths
    // The rating absorbs what rounding the score adds. Typed 12.3 at a home rating of 71.4: 714 +
    // 123 = 837 tenths, score 84, stored rating (840 - 123) / 10 = 71.7, and 84 - 71.7 is 12.3
    // again.
    const int score = int(whs::RoundHalfUp((whs::Tenths(homeTee.Rating) + index) / 10.0));
    return {0, score, float((score * 10L - index) / 10.0), kStandardSlope};
  }
  ScoreAdjustment RawScoreAdjustment() const override { return ScoreAdjustment::NetDoubleBogey; }
  bool WritesPlusSign() const override { return true; }
};

}  // namespace

const HandicapMethod& ClassicHandicapMethod() {
  // Built on the first call and kept until the program ends, so rows may hold a plain pointer to
  // it.
  static const Classic method;
  return method;
}

const HandicapMethod& WorldHandicapMethod() {
  static const World method;
  return method;
}

const HandicapMethod* HandicapMethodNamed(std::string_view name) {
  // A setting typed by hand as "WHS" means the same.
  const std::string typed = console::UpperText(console::Trim(name));
  for (const HandicapMethod* method : {&ClassicHandicapMethod(), &WorldHandicapMethod()})
    if (console::UpperText(method->Name()) == typed) return method;
  return nullptr;
}

const HandicapMethod& LeagueHandicapMethod(const std::filesystem::path& leagueFolder) {
  const HandicapMethod* method =
      HandicapMethodNamed(Settings(leagueFolder).Get(settings::HandicapMethod));
  return method ? *method : ClassicHandicapMethod();
}

bool LeagueChoseHandicapMethod(const std::filesystem::path& leagueFolder) {
  // Asks only whether a value is stored: an unknown name gives true here, though
  // LeagueHandicapMethod then answers with the classic method.
  return Settings(leagueFolder).Stored(settings::HandicapMethod).has_value();
}

}  // namespace league
