/*
 * Checks the answers to a new score's questions: the constructor ties a test to each form, and
 * AskScore repeats its question until it gets a number or can fall back on the advice.
 */
#include "birdmain/score_answers.h"

#include <cmath>

#include "league/rating_limits.h"

namespace birdmain {

// With a raw score of 90, 72 and 90 pass but 91 and 85.5 do not; with 0 only the upper bound is
// dropped.
bool IsNewScore(double score, int rawScore) {
  return score >= 1 && score == std::floor(score) && (rawScore <= 0 || score <= rawScore);
}

ScoreAnswers::ScoreAnswers(const console::AskForm& form, int rawScore, std::optional<int> advice)
    : takesScore_([rawScore](double score) { return IsNewScore(score, rawScore); }),
      takesRating_(league::IsCourseRatingOrZero),
      takesSlope_(league::IsSlopeRatingOrZero),
      score_(form),
      rating_(form),
      slope_(form) {
  score_.takes = &takesScore_;
  if (advice) score_.emptyNumber = *advice;
  rating_.takes = &takesRating_;
  rating_.refusal = league::kCourseRatingRange;
  slope_.takes = &takesSlope_;
  slope_.refusal = league::kSlopeRange;
}

int ScoreAnswers::AskScore(kit::QuestionScreen& screen, int row, int column, std::string_view prompt) const {
  for (;;) {
    const console::Answer answer = screen.Ask(row, column, prompt, console::AskKind::Whole, score_);
    if (!answer.Escaped()) return int(answer.NumberOr(0));
    if (score_.emptyNumber) return int(*score_.emptyNumber);
  }
}

}  // namespace birdmain
