#pragma once
// The scripted console for tests: keys go in from a script, the clock is
// set by hand, and the screen, beeps, tones and printer bytes come out.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/ending.h"
#include "console/run.h"

namespace console {

// Thrown when a program waits for a key and the script has none left.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("the script has no more keys") {}
};

class ScriptedFrontend : public Frontend {
 public:
  void Show(const Screen&) override { ++shows; }
  std::optional<std::string> ReadKey(int timeoutMs) override;
  void Beep() override { ++beeps; }
  void Tone(int hertz, int ticks) override { tones.push_back({hertz, ticks}); }
  bool IsMonochrome() const override { return monochrome; }
  LocalTime Now() override { return now; }

  void Advance(int milliseconds);

  struct ToneCall {
    int hertz, ticks;
  };
  // One step of the script: a key, or no key (with the clock moved on by
  // advanceMs when it is reached), or a look at the screen as it stands
  // when the program next asks for a key.
  struct Step {
    std::string key;
    int advanceMs = 0;
    std::function<void()> check = {};
  };
  std::deque<Step> keys;
  LocalTime now{1992, 7, 4, 10, 30, 0, 0};
  bool monochrome = false;
  int beeps = 0;
  int shows = 0;
  std::vector<ToneCall> tones;

 private:
  int idleMs_ = 0;
};

class MemoryPrinter : public PrinterPort {
 public:
  void Send(std::string_view bytes) override { bytes_ += bytes; }
  std::string bytes_;
};

// Keeps every printout whole, and says so in its notice.
class RecordedPrintouts : public PrintoutDelivery {
 public:
  std::string Deliver(const Printout& printout) noexcept override {
    printouts.push_back(printout);
    return "Printout " + std::to_string(printouts.size()) + " delivered";
  }
  std::vector<Printout> printouts;
};

// A whole console over a fresh temporary league folder.
class ScriptedConsole {
 public:
  ScriptedConsole();
  ~ScriptedConsole();

  // Queues each character of the text as one key.
  ScriptedConsole& Type(std::string_view text);
  // Queues one key as given (an extended key is two characters).
  ScriptedConsole& Press(const std::string& key);
  // Queues an empty poll: the program sees no key once.
  ScriptedConsole& NoKey();
  // Queues a stretch of time without a key: the clock moves on by it.
  ScriptedConsole& Wait(int milliseconds);
  // Queues a look at the screen: check runs when the program next asks for
  // a key, before it gets one, so one run can show one screen after another.
  ScriptedConsole& Check(std::function<void()> check);

  // From now on, each printout is kept whole in Printouts() and its notice
  // shown as a program's would be.
  ScriptedConsole& RecordPrintouts();
  const std::vector<Printout>& Printouts() const { return recorded_.printouts; }

  // Runs a program until it ends or the script runs out of keys (then the
  // ending is empty); either way the printout under way ends with it.
  std::optional<Ending> Run(const ProgramBody& body);

  // The league folder's files through another file layer from now on (a
  // fresh console over the same folder).
  void UseFileSystem(FileSystem& system);

  Console& console() { return *console_; }
  ScriptedFrontend& frontend() { return frontend_; }
  Files& files() { return *files_; }
  const std::filesystem::path& folder() const { return folder_; }

  // The screen row as text, code page 437 bytes.
  std::string Row(int row) const;
  // Cells from a column on: the text that starts there.
  std::string Text(int row, int column, int length) const;
  std::string ScreenText() const;  // all 25 rows, one per line
  int Char(int row, int column) const;
  const std::string& PrinterBytes() const { return printer_.bytes_; }
  std::string ReadFile(std::string_view name) const;
  void WriteFile(std::string_view name, std::string_view bytes) const;
  int Beeps() const { return frontend_.beeps; }
  bool KeysLeft() const { return !frontend_.keys.empty(); }

 private:
  std::filesystem::path folder_;
  ScriptedFrontend frontend_;
  MemoryPrinter printer_;
  RecordedPrintouts recorded_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Console> console_;
};

}  // namespace console
