#pragma once
// A new score's questions, wherever one is typed (a score added in the
// browse, a new golfer's first scores): the score as the raw-score
// adjustment could give it, never 0, and course and slope ratings the rating
// system allows, 0 or an empty answer standing for the home course's.
#include <functional>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "kit/question_screen.h"

namespace birdmain {

// A whole number from 1 up to the raw score the adjustment started from
// (any, when there was none: rawScore 0).
bool IsNewScore(double score, int rawScore);

class ScoreAnswers {
 public:
  // advice: the adjusted score an empty answer (and Esc) takes.
  ScoreAnswers(const console::AskForm& form, int rawScore, std::optional<int> advice);
  ScoreAnswers(const ScoreAnswers&) = delete;  // its forms point into it
  ScoreAnswers& operator=(const ScoreAnswers&) = delete;

  // Esc takes the advice as the empty answer does; without one the score is
  // asked again.
  int AskScore(kit::QuestionScreen& screen, int row, int column, std::string_view prompt) const;
  const console::AskForm& Rating() const { return rating_; }
  const console::AskForm& Slope() const { return slope_; }

 private:
  std::function<bool(double)> takesScore_, takesRating_, takesSlope_;
  console::AskForm score_, rating_, slope_;
};

}  // namespace birdmain
