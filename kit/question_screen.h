#pragma once
// A screen of typed questions. A refused answer ("Redo from start") is
// asked again on the rows below — over the frame, and low on the screen
// scrolling it; the screen is then drawn again at once, its background and
// every line shown or answered so far in its place, so the next question
// comes where it belongs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"

namespace kit {

// One question at a place on the screen as it stands: after a refusal the
// screen comes back as it was, the prompt and answer in their place.
console::Answer AskInPlace(Kit& kit, int row, int column, std::string_view prompt, console::AskKind kind,
                           console::AskForm form = {});

class QuestionScreen {
 public:
  // drawBackground draws all the screen but its lines: frame, title, advice.
  QuestionScreen(Kit& kit, std::function<void()> drawBackground)
      : kit_(kit), drawBackground_(std::move(drawBackground)) {}
  // The screen as it stands now is the background.
  explicit QuestionScreen(Kit& kit);

  // The background alone, every line forgotten: the questions start afresh.
  void Clear();
  // A line that belongs to the screen, drawn again with it.
  void Show(int row, int column, std::string text, console::LineEnd endLine = console::kEndLine);
  // Asks at a place; the prompt and the answer stay as a line of the screen.
  console::Answer Ask(int row, int column, std::string_view prompt, console::AskKind kind,
                      console::AskForm form = {});
  // The row below everything shown: a long answer runs on to the next row.
  int NextRow() const { return kit_.con.CursorRow(); }

 private:
  struct Line {
    int row, column;
    std::string text;
    console::LineEnd endLine;
  };
  void Put(const Line& line);
  void Redraw();

  Kit& kit_;
  std::function<void()> drawBackground_;
  std::vector<Line> lines_;
};

}  // namespace kit
