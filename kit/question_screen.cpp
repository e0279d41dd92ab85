/*
 * Keeps a copy of the screen as it was at construction and a list of the lines put on it since, so
 * the whole can be drawn again after a question was asked more than once.
 */
#include "kit/question_screen.h"

#include <memory>

namespace kit {

QuestionScreen::QuestionScreen(Kit& kit) : kit_(kit) {
  // Copies of the callback share this one saved screen; the console is held by reference and must
  // outlive them.
  auto shown = std::make_shared<const console::Screen>(kit.con.screen());
  drawBackground_ = [&con = kit.con, shown] { con.ShowScreen(*shown); };
}

console::Answer AskInPlace(Kit& kit, int row, int column, std::string_view prompt, console::AskKind kind,
                           console::AskForm form) {
  return QuestionScreen(kit).Ask(row, column, prompt, kind, form);
}

void QuestionScreen::Clear() {
  lines_.clear();
  drawBackground_();
}

void QuestionScreen::Put(const Line& line) {
  kit_.con.MoveCursor(line.row, line.column);
  kit_.con.PutText(line.text, line.endLine);
}

void QuestionScreen::Show(int row, int column, std::string text, console::LineEnd endLine) {
  lines_.push_back({row, column, std::move(text), endLine});
  Put(lines_.back());
}

console::Answer QuestionScreen::Ask(int row, int column, std::string_view prompt,
                                    console::AskKind kind, console::AskForm form) {
  console::Console& con = kit_.con;
  con.MoveCursor(row, column);
  console::Answer answer = con.AskLine(prompt, kind, form);
  // An escaped question is not recorded, so a later redraw leaves it out.
  if (answer.Escaped()) return answer;
  const bool mark = !form.noQuestionMark && !form.wholeLine;
  // Rebuilds the line as answered: prompt "Name" and answer "Lee" give "Name? Lee". It is stored
  // before the redraw, which would otherwise lose it.
  lines_.push_back({row, column, std::string(prompt) + (mark ? "? " : "") + answer.TextOr(""),
                    form.keepOnLine ? console::kStayOnLine : console::kEndLine});
  if (answer.AskedAgain()) Redraw();
  return answer;
}

void QuestionScreen::Redraw() {
  drawBackground_();
  for (const Line& line : lines_) Put(line);
}

}  // namespace kit
