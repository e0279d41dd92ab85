#pragma once
// The console every program runs on: the screen, the keyboard, the clock,
// the printer and the league folder's files, behind one set of operations.
#include <functional>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/clock.h"
#include "console/files.h"
#include "console/frontend.h"
#include "console/line_end.h"
#include "console/printer.h"
#include "console/printout.h"
#include "console/screen.h"

namespace console {


enum class AskKind { Text, Whole, Single };

struct AskForm {
  bool noQuestionMark = false;
  bool keepOnLine = false;
  bool wholeLine = false;  // text exactly as typed, never refused
  // Goes into a file as a quoted item, which a double quote would cut short
  // on reading: refused as a comma is.
  bool quotedItem = false;
  // A further check of the answer's number: one it refuses is asked again
  // as a mistyped answer is, with refusal said in place of "?Redo from
  // start" when there is one (the values the question takes).
  const std::function<bool(double)>* takes = nullptr;
  const char* refusal = nullptr;
  // The number an empty answer stands for, checked as a typed one is.
  std::optional<double> emptyNumber = {};
};

// A typed answer. Esc on an empty line is no text: it is told apart, and
// every question says what it stands for there — a way out, the empty
// answer, the default — when it takes the answer.
class Answer {
 public:
  Answer() = default;
  Answer(std::string text, double number, int refusals = 0)
      : text_(std::move(text)), number_(number), refusals_(refusals) {}
  static Answer Esc(int refusals = 0) {
    Answer answer;
    answer.escaped_ = true;
    answer.refusals_ = refusals;
    return answer;
  }

  bool Escaped() const { return escaped_; }
  // Refused first ("Redo from start") and taken on a row further down.
  bool AskedAgain() const { return refusals_ > 0; }
  // The text as given back (trimmed in the item form), or onEsc.
  std::string TextOr(std::string_view onEsc) const {
    return escaped_ ? std::string(onEsc) : text_;
  }
  // The number of a number kind, or onEsc.
  double NumberOr(double onEsc) const { return escaped_ ? onEsc : number_; }

 private:
  std::string text_;
  double number_ = 0;
  bool escaped_ = false;
  int refusals_ = 0;
};

class Console : public Clock {
 public:
  Console(Frontend& frontend, Files& files, PrinterPort& printer);

  // Screen
  void ClearScreen();
  // Row and column left out keep the cursor where it is.
  void MoveCursor(std::optional<int> row, std::optional<int> column,
                  std::optional<bool> visible = {}, std::optional<int> startLine = {},
                  std::optional<int> stopLine = {});
  void SetColors(int fg, int bg);
  void PutText(std::string_view text, LineEnd endLine);
  void PutNumber(double value, LineEnd endLine);
  int CursorRow() const { return screen_.cursor().row; }
  int CursorColumn() const { return screen_.cursor().column; }
  const Screen& screen() const { return screen_; }
  // A screen kept earlier put back whole: cells, colours and cursor.
  void ShowScreen(const Screen& kept) {
    screen_ = kept;
    drawn_ = false;
  }

  // Keyboard
  std::string PollKey();
  // Blocks until a key comes; the processor rests meanwhile.
  std::string WaitKey();
  // Blocks up to timeoutMs for a key without taking it; true if one waits.
  bool KeyWaiting(int timeoutMs);
  Answer AskLine(std::string_view prompt, AskKind kind, AskForm form = {});
  Answer AskText(std::string_view prompt, AskForm form = {}) {
    return AskLine(prompt, AskKind::Text, form);
  }
  Answer AskWhole(std::string_view prompt, AskForm form = {}) {
    return AskLine(prompt, AskKind::Whole, form);
  }

  // Sound and display
  void Beep();
  void Tone(int hertz, int ticks);
  void PauseSeconds(double seconds);
  bool IsMonochrome() const;

  // Clock
  std::string TodayText() override;
  std::string ClockText() override;
  float SecondsSinceMidnight();

  // Printer
  void PrinterText(std::string_view text, LineEnd endLine);
  void PrinterNumber(double value, LineEnd endLine);
  void PrinterTab(int column);
  void PrinterNextZone();

  // Printouts. The title names the printouts begun while it is on show,
  // until the screen is cleared.
  void SetScreenTitle(std::string_view title) { title_ = title; }
  void SetPrintoutDelivery(PrintoutDelivery* delivery) { delivery_ = delivery; }
  bool PrintoutUnderWay() const { return printing_; }
  // Ends the printout under way, if any, its bytes in the spool first; gives
  // the delivery's notice.
  std::optional<std::string> EndPrintout();

  Files& files() { return files_; }
  Frontend& frontend() { return frontend_; }
  // Sends what has printed on to the spool and draws the screen now (waits
  // do it themselves).
  void Flush();

 private:
  std::string ReadLine(bool& escaped);
  void Draw();

  // Passes every printer byte on to the spool and keeps the printout's copy.
  class PrintoutRecorder : public PrinterPort {
   public:
    PrintoutRecorder(Console& console, PrinterPort& spool) : console_(console), spool_(spool) {}
    void Send(std::string_view bytes) override;
    void Flush() override;

   private:
    // Runs a spool call; a folder that refuses it leaves no printout.
    template <class Call>
    void ToSpool(Call call);
    // The printer's one command, Esc "N" n, prints nothing.
    static constexpr char kEscape = 27;
    static constexpr int kCommandLength = 2;  // the bytes after Esc
    Console& console_;
    PrinterPort& spool_;
    int commandLeft_ = 0;
  };

  Frontend& frontend_;
  Files& files_;
  PrintoutRecorder recorder_;
  Printer printer_;
  Printout printout_;
  bool printing_ = false;  // a character of the printout under way has printed
  std::string title_;
  PrintoutDelivery* delivery_ = nullptr;
  Screen screen_;
  bool drawn_ = false;  // the screen is on show as it stands
  std::chrono::steady_clock::time_point drawnAt_;
  std::optional<std::string> pending_;  // a key seen by a wait but not yet taken
};

// Writes a text at a place: the cursor moved there, then PutText.
inline void PutAt(Console& console, int row, int column, std::string_view text,
                  LineEnd endLine = kEndLine) {
  console.MoveCursor(row, column);
  console.PutText(text, endLine);
}

// Writes the lines one to a row from the given row down, each at the column.
template <class Lines>
void PutLines(Console& console, int row, int column, const Lines& lines) {
  for (const auto& line : lines) PutAt(console, row++, column, line);
}

}  // namespace console
