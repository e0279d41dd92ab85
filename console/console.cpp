#include "console/console.h"

#include <cmath>
#include <cstdio>

#include "console/failure.h"
#include "console/numbers.h"
#include "console/text.h"

namespace console {

namespace {

constexpr int kMaxLine = 255;
constexpr double kTicksPerSecond = 18.2065;
// How often the screen goes out while a program works between its waits.
constexpr std::chrono::milliseconds kFrame{40};

long MillisecondsOfDay(const LocalTime& t) {
  return ((t.hour * 60L + t.minute) * 60L + t.second) * 1000L + t.millisecond;
}

std::string TwoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n % 100);
  return buffer;
}

}  // namespace

Console::Console(Frontend& frontend, Files& files, PrinterPort& printer)
    : frontend_(frontend), files_(files), recorder_(*this, printer), printer_(recorder_) {}

void Console::ClearScreen() {
  drawn_ = false;
  screen_.Clear();
  title_.clear();  // a cleared screen shows no title
}

void Console::MoveCursor(std::optional<int> row, std::optional<int> column,
                         std::optional<bool> visible, std::optional<int> startLine,
                         std::optional<int> stopLine) {
  drawn_ = false;
  const Cursor& now = screen_.cursor();
  screen_.Move(row.value_or(now.row), column.value_or(now.column));
  screen_.SetCursorShape(visible.value_or(now.visible), startLine.value_or(now.startLine),
                         stopLine.value_or(now.stopLine));
}

void Console::SetColors(int fg, int bg) { screen_.SetColors(fg, bg); }

void Console::PutText(std::string_view text, LineEnd endLine) {
  drawn_ = false;
  screen_.Put(text, endLine);
}

void Console::PutNumber(double value, LineEnd endLine) { PutText(NumberToText(value) + " ", endLine); }

void Console::Draw() {
  frontend_.Show(screen_);
  drawn_ = true;
  drawnAt_ = std::chrono::steady_clock::now();
}

void Console::Flush() {
  recorder_.Flush();
  Draw();
}

std::string Console::PollKey() {
  if (pending_) {
    std::string key = *pending_;
    pending_.reset();
    return key;
  }
  // A look for a key between the lines of a printout or the steps of a long
  // job: the screen goes out when it changed, a frame at a time, and the
  // printed bytes when their batch is full; a wait sends both whole.
  if (!drawn_ && std::chrono::steady_clock::now() - drawnAt_ >= kFrame) Draw();
  return frontend_.ReadKey(0).value_or("");
}

bool Console::KeyWaiting(int timeoutMs) {
  if (pending_) return true;
  Flush();
  pending_ = frontend_.ReadKey(timeoutMs);
  return pending_.has_value();
}

std::string Console::WaitKey() {
  while (!KeyWaiting(1000)) {
  }
  return PollKey();
}

std::string Console::ReadLine(bool& escaped) {
  escaped = false;
  std::string line;
  const int startRow = CursorRow();
  const int startColumn = CursorColumn();
  MoveCursor({}, {}, true);
  auto placeAt = [&](std::size_t length) {
    int cell = startColumn - 1 + int(length);
    MoveCursor(std::min(kRows, startRow + cell / kColumns), cell % kColumns + 1);
  };
  for (;;) {
    std::string key = WaitKey();
    if (key == "\r" || key == "\n") return line;
    if (key == "\x1b") {
      if (line.empty()) {
        escaped = true;
        return line;
      }
      placeAt(0);  // Esc on a typed line wipes it
      PutText(std::string(line.size(), ' '), kStayOnLine);
      line.clear();
      placeAt(0);
      continue;
    }
    if (key == "\b" || key == "\x7f") {
      if (line.empty()) continue;
      line.pop_back();
      placeAt(line.size());
      PutText(" ", kStayOnLine);
      placeAt(line.size());
      continue;
    }
    if (key.size() != 1 || static_cast<unsigned char>(key[0]) < 32) continue;
    if (int(line.size()) >= kMaxLine) {
      Beep();
      continue;
    }
    line += key;
    PutText(key, kStayOnLine);
  }
}

Answer Console::AskLine(std::string_view prompt, AskKind kind, AskForm form) {
  for (int refusals = 0;; ++refusals) {
    PutText(prompt, kStayOnLine);
    if (!form.noQuestionMark && !form.wholeLine) PutText("? ", kStayOnLine);
    bool escaped = false;
    std::string line = ReadLine(escaped);
    if (!form.keepOnLine) PutText("", kEndLine);
    if (escaped) return Answer::Esc(refusals);
    if (form.wholeLine) return Answer(line, TextToNumber(line));

    bool good = line.find(',') == std::string::npos &&
                !(form.quotedItem && line.find('"') != std::string::npos);
    double number = 0;
    const bool empty = Trim(line).empty();
    if (empty && form.emptyNumber) {
      number = *form.emptyNumber;
    } else if (good && kind != AskKind::Text) {
      good = IsNumberText(line);
      number = TextToNumber(line);
      if (kind == AskKind::Single) {
        number = float(number);
        good = good && std::isfinite(number);  // beyond single range
      }
      if (kind == AskKind::Whole) {
        good = good && number >= -32768.5 && number < 32767.5;
        if (good) number = RoundToWhole(number);
      }
    }
    const bool numbered = kind != AskKind::Text || (empty && form.emptyNumber);
    const bool taken = !good || !form.takes || (*form.takes)(numbered ? number : TextToNumber(line));
    if (good && taken) return Answer(Trim(line), number, refusals);
    if (CursorColumn() != 1) PutText("", kEndLine);
    PutText(good && form.refusal ? form.refusal : "?Redo from start", kEndLine);
  }
}

void Console::Beep() { frontend_.Beep(); }

void Console::Tone(int hertz, int ticks) { frontend_.Tone(hertz, ticks); }

void Console::PauseSeconds(double seconds) {
  long remaining = long(seconds * 1000);
  while (remaining > 0) {
    long before = MillisecondsOfDay(frontend_.Now());
    int slice = int(std::min(remaining, 250L));
    if (KeyWaiting(slice)) return;
    long elapsed = MillisecondsOfDay(frontend_.Now()) - before;
    if (elapsed < 0) elapsed += 86400000L;  // past midnight
    remaining -= std::max(elapsed, 1L);
  }
}

bool Console::IsMonochrome() const { return frontend_.IsMonochrome(); }

std::string Console::TodayText() {
  LocalTime t = frontend_.Now();
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", t.month, t.day, t.year);
  return buffer;
}

std::string Console::ClockText() {
  LocalTime t = frontend_.Now();
  return TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

float Console::SecondsSinceMidnight() {
  double ticks = std::floor(MillisecondsOfDay(frontend_.Now()) / 1000.0 * kTicksPerSecond);
  return float(ticks / kTicksPerSecond);
}

void Console::PrinterText(std::string_view text, LineEnd endLine) { printer_.Text(text, endLine); }

void Console::PrinterNumber(double value, LineEnd endLine) { printer_.Number(value, endLine); }

void Console::PrinterTab(int column) { printer_.Tab(column); }

void Console::PrinterNextZone() { printer_.NextZone(); }

template <class Call>
void Console::PrintoutRecorder::ToSpool(Call call) {
  try {
    call();
  } catch (const ReadOnlyFolder&) {
    // The folder refused the print: nothing of it went out, so there is no
    // printout to save or send.
    console_.printout_ = {};
    console_.printing_ = false;
    commandLeft_ = 0;
    throw;
  }
}

void Console::PrintoutRecorder::Send(std::string_view bytes) {
  Printout& printout = console_.printout_;
  // A printout is named by the screen on show when its first character
  // prints; printer commands sent before that only lead it in.
  for (char c : bytes) {
    if (console_.printing_) break;
    if (commandLeft_ > 0) {
      --commandLeft_;
    } else if (c == kEscape) {
      commandLeft_ = kCommandLength;
    } else if (static_cast<unsigned char>(c) >= 32) {
      console_.printing_ = true;
      printout.title = console_.title_;
      printout.began = console_.frontend_.Now();
    }
  }
  // Kept before the spool sees it, so a failing spool still leaves the printout whole.
  printout.bytes += bytes;
  ToSpool([&] { spool_.Send(bytes); });
}

void Console::PrintoutRecorder::Flush() {
  ToSpool([&] { spool_.Flush(); });
}

std::optional<std::string> Console::EndPrintout() {
  recorder_.Flush();
  // Commands and line feeds alone stay for the next printout, as the
  // printer would keep them.
  if (!printing_) return std::nullopt;
  Printout done = std::move(printout_);
  printout_ = {};
  printing_ = false;
  if (!delivery_) return std::nullopt;
  return delivery_->Deliver(done);
}

}  // namespace console
