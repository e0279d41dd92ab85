#pragma once
// A change over several files of the league folder as one step. First the
// step's record, Caddora.step, names each file and the name its new version
// will have beside it (or, for a file that only grows, its length before),
// and reaches the disk; then every new version is written whole and synced,
// and every growing file's new bytes are added at its end and synced; then
// the record is marked complete, and only then do the new versions take
// their files' places (or the files go), and the record goes last. The next
// start of any program or command finishes a step whose record is complete
// and undoes one whose record is not (new versions removed, grown files cut
// back to their lengths before), so after a kill at any moment every file
// is as it was before the whole step or as the whole step leaves it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace console {

inline constexpr const char* kStepJournalName = "Caddora.step";

class FileStep {
 public:
  // What the step does, as the next start would say it was cut short:
  // "Restoring backup …", "Packing LeagData.Ran".
  FileStep(const Files& files, std::string what);
  FileStep(const FileStep&) = delete;

  // Nothing reaches the disk before Done: a step given up changes nothing.
  // The file's whole new content.
  void Replace(std::string_view name, std::string bytes);
  // The same handed over by fill piece by piece when the step is done, for
  // a content made from bytes held already (fill must outlive Done).
  void Replace(std::string_view name, FileFill fill);
  // The file's new content, a copy of another file's bytes made by the
  // system rather than held here.
  void Copy(std::string_view name, const std::filesystem::path& from);
  // Bytes added at the file's end, the rest of it left as it is: only they
  // are written. A file that is not there yet is made with them.
  void Append(std::string_view name, std::string bytes);
  // The file goes (nothing happens to a file that is not there).
  void Remove(std::string_view name);
  // Puts every change in place. A failure before the first one leaves every
  // file as it was; one after it leaves the record for the next start.
  void Done();

 private:
  struct Change {
    std::string name{};    // the file's name on disk
    std::string staged{};  // its new version's name; empty when the file goes or grows
    std::string bytes{};   // the new version's, or those added
    std::filesystem::path from{};  // else the file the new version copies
    FileFill fill{};               // else what hands the new version over
    bool grows = false;
  };
  void Stage(std::string_view name, Change change);
  const Files& files_;
  std::string what_;
  std::vector<Change> changes_;
  bool done_ = false;
};

// What the start did about a step cut short.
struct StepOutcome {
  bool finished = false;  // else undone: every file as it was before it
  std::string what;
  std::vector<std::string> files;  // the files it changed (when finished)
};

// Finishes or undoes a step of the folder left by a program or command that
// was cut short; nothing when there is none. The folder's lock must be held.
std::optional<StepOutcome> FinishInterruptedStep(const Files& files);

// Whether the folder holds the record of a step left unfinished.
bool StepLeftUnfinished(const std::filesystem::path& folder);

// The one sentence that says what the start did.
std::string StepOutcomeText(const StepOutcome& outcome);

}  // namespace console
