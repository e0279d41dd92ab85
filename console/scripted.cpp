/*
 * Runs a program against a scripted keyboard and a clock moved by hand, with its files in a
 * temporary folder. Type, Press, NoKey, Wait and Check queue steps in order; Run starts the
 * program, and ReadKey takes steps off the front as keys are asked for. Waits only move that
 * clock, so they take no real time. Once the queue is empty, timed waits add up until ScriptEnded
 * stops the program, and Run gives back an empty ending.
 */
#include "console/scripted.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace console {

namespace {
// How long a program may wait on an empty script before the test ends it.
constexpr int kIdleLimitMs = 120000;
}  // namespace

// Whole days are carried into the date: 23:59:59.500 on 31 December plus 1000 makes 86400500 ms,
// so one day and 500 ms, which is 00:00:00.500 on 1 January of the next year.
void ScriptedFrontend::Advance(int milliseconds) {
  long ms = ((now.hour * 60L + now.minute) * 60L + now.second) * 1000L + now.millisecond;
  ms += milliseconds;
  long days = ms / 86400000L;
  ms %= 86400000L;
  now.millisecond = int(ms % 1000);
  now.second = int(ms / 1000 % 60);
  now.minute = int(ms / 60000 % 60);
  now.hour = int(ms / 3600000);
  static const int kDaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (; days > 0; --days) {
    bool leap = (now.year % 4 == 0 && now.year % 100 != 0) || now.year % 400 == 0;
    int length = kDaysIn[now.month - 1] + (now.month == 2 && leap ? 1 : 0);
    if (++now.day > length) {
      now.day = 1;
      if (++now.month > 12) {
        now.month = 1;
        ++now.year;
      }
    }
  }
}

std::optional<std::string> ScriptedFrontend::ReadKey(int timeoutMs) {
  while (!keys.empty() && keys.front().check) {
    // Taken off the queue before it runs, so a check that throws is not run again.
    std::function<void()> check = std::move(keys.front().check);
    keys.pop_front();
    check();
  }
  if (!keys.empty()) {
    Step step = keys.front();
    keys.pop_front();
    idleMs_ = 0;
    if (step.key.empty()) {
      Advance(step.advanceMs);
      return std::nullopt;
    }
    return step.key;
  }
  if (timeoutMs == 0) return std::nullopt;
  Advance(timeoutMs);
  idleMs_ += timeoutMs;
  // Waits of 1000 ms reach the limit at the 120th and throw at the 121st; a key or a queued empty
  // step starts the sum again.
  if (idleMs_ > kIdleLimitMs) {
    idleMs_ = 0;
    throw ScriptEnded();
  }
  return std::nullopt;
}

ScriptedConsole::ScriptedConsole() {
  char pattern[] = "/tmp/caddora-test-XXXXXX";
  folder_ = ::mkdtemp(pattern);
  files_ = std::make_unique<Files>(folder_);
  console_ = std::make_unique<Console>(frontend_, *files_, printer_);
}

void ScriptedConsole::UseFileSystem(FileSystem& system) {
  // The console goes before the Files object it was built on is replaced. The printout delivery
  // was set on that console, so RecordPrintouts belongs after this call.
  console_.reset();
  files_ = std::make_unique<Files>(folder_, system);
  console_ = std::make_unique<Console>(frontend_, *files_, printer_);
}

ScriptedConsole::~ScriptedConsole() {
  console_.reset();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

ScriptedConsole& ScriptedConsole::Type(std::string_view text) {
  for (char c : text) frontend_.keys.push_back({std::string(1, c)});
  return *this;
}

ScriptedConsole& ScriptedConsole::Press(const std::string& key) {
  frontend_.keys.push_back({key});
  return *this;
}

ScriptedConsole& ScriptedConsole::NoKey() {
  frontend_.keys.push_back({});
  return *this;
}

ScriptedConsole& ScriptedConsole::Wait(int milliseconds) {
  frontend_.keys.push_back({"", milliseconds});
  return *this;
}

ScriptedConsole& ScriptedConsole::Check(std::function<void()> check) {
  frontend_.keys.push_back({"", 0, std::move(check)});
  return *this;
}

ScriptedConsole& ScriptedConsole::RecordPrintouts() {
  console_->SetPrintoutDelivery(&recorded_);
  return *this;
}

std::optional<Ending> ScriptedConsole::Run(const ProgramBody& body) {
  std::optional<Ending> ending;
  try {
    ending = RunProgram(*console_, body);
  } catch (const ScriptEnded&) {
  }
  console_->EndPrintout();
  return ending;
}

std::string ScriptedConsole::Row(int row) const { return console_->screen().RowText(row); }

// The text stops at the row's end: from column 79, a length of 5 gives two characters.
std::string ScriptedConsole::Text(int row, int column, int length) const {
  return Row(row).substr(std::size_t(column - 1), std::size_t(length));
}

std::string ScriptedConsole::ScreenText() const {
  std::string all;
  for (int r = 1; r <= kRows; ++r) all += Row(r) + "\n";
  return all;
}

int ScriptedConsole::Char(int row, int column) const {
  return console_->screen().At(row, column).ch;
}

std::string ScriptedConsole::ReadFile(std::string_view name) const {
  // A file that cannot be opened gives an empty string, just as an empty file does.
  std::ifstream in(files_->Resolve(name), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void ScriptedConsole::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream out(files_->Resolve(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace console
