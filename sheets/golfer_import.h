#pragma once
// Golfers and their scores read from a CSV file a spreadsheet saved, checked
// by the rules the screens apply, and what they would change in the golfer
// file worked out without writing anything.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/csv.h"
#include "console/files.h"
#include "league/league_contents.h"
#include "league/score_date.h"

namespace sheets {

enum class ImportKind { Golfers, Scores };
std::optional<ImportKind> ImportNamed(std::string_view name);

struct ImportOptions {
  league::CalendarDate today;      // for the order of dated scores and a new golfer's entry date
  bool existingHandicap = false;   // a golfer without scores takes the file's index
};

// What is wrong with one field of the file: line 1 is the header.
struct Refusal {
  int line = 0;
  std::string column;
  std::string what;
};

struct FieldChange {
  std::string field, before, after;  // texts in UTF-8, without padding
};

struct GolferChange {
  std::string keyName;  // UTF-8
  bool added = false;
  std::vector<FieldChange> fields;  // a golfer added has its KeyName only
  int scoresAdded = 0, scoresStored = 0;
};

struct ImportPlan {
  std::vector<Refusal> refusals;          // any: nothing may be written
  std::vector<std::string> ignoredColumns;
  std::vector<GolferChange> changes;      // golfers added or changed, in file order of first mention
  int scoresAdded = 0, scoresStored = 0;  // stored: already in the golfer's slots, skipped
  // The golfer file after the import: the records as they were, those
  // changed replaced, the new ones after them.
  std::vector<league::GolferRecord> golfers;
  std::vector<bool> changed;              // one a record of golfers
  // The league's method and the day, for the handicap history the import adds to.
  const league::HandicapMethod* method = &league::ClassicHandicapMethod();
  league::CalendarDate today;
  bool ChangesAnything() const;
};

// The plan of a CSV file's text (as console::ReadCsv reads it).
ImportPlan PlanImport(ImportKind kind, std::string_view csv, const league::LeagueContents& league,
                      const ImportOptions& options);
// The same, the league's golfers taken into the plan rather than copied
// where they can be.
ImportPlan PlanImport(ImportKind kind, std::string_view csv, league::LeagueContents&& league,
                      const ImportOptions& options);

// The same in two steps, for a caller that has the league before the file:
// the league's golfers indexed as soon as it is read, the file's rows once
// the file is. A planner plans one file.
class ImportPlanner {
 public:
  ImportPlanner(ImportKind kind, league::LeagueContents&& league, const ImportOptions& options);
  ImportPlanner(ImportPlanner&&) noexcept;
  ~ImportPlanner();
  ImportPlan Plan(std::string_view csv);

 private:
  struct Made;
  std::unique_ptr<Made> made_;
};

// The golfer file's bytes after the plan: untouched records keep their bytes.
std::string ImportedGolferFile(std::string before, const ImportPlan& plan);

// Carries a plan out, under the caller's lock: the league's files backed up
// (the backup's folder, if any files were there), then the golfer file
// replaced in one step. Under the World Handicap System each changed index
// is worked out with the golfers' handicap history, which the import adds to.
// The golfer file's bytes as they stand, when the caller holds them already
// (under its lock), are not read again. whileWriting, if any, runs on a
// thread of its own while the new file goes to the disk (a caller's lists
// given back, say), and has ended when this returns or throws.
std::optional<std::filesystem::path> WriteImport(const console::Files& files, ImportPlan plan,
                                                 const std::string& backupStamp,
                                                 std::optional<std::string> golferBytes = std::nullopt,
                                                 const std::function<void()>& whileWriting = {});

}  // namespace sheets
