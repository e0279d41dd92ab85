// caddora export: one list of the league as a CSV file for a spreadsheet.
#include <ostream>

#include "caddora/command.h"
#include "console/failure.h"
#include "console/files.h"
#include "sheets/league_sheets.h"

namespace caddora {

// Arguments are all checked before the league is read, so a usage error touches no file. A
// repeated option takes its last value, while a second sheet name is refused.
int RunExport(Context& context) {
  std::optional<sheets::SheetKind> kind;
  std::filesystem::path output;
  console::CsvStyle style;
  for (std::size_t i = 0; i < context.args.size(); ++i) {
    const std::string& arg = context.args[i];
    const bool takesValue = arg == "-o" || arg == "--output" || arg == "--separator";
    // Steps on to the value while arg still names the option, for the branches below and for the
    // message. A final "-o" brings i to the end and is refused here.
    if (takesValue && ++i == context.args.size()) return UsageError(context, arg + " needs a value");
    if (arg == "-o" || arg == "--output") {
      output = context.args[i];
    } else if (arg == "--separator") {
      const std::string& value = context.args[i];
      if (value == "tab" || value == "\t") style.separator = '\t';
      else if (value == "," || value == ";") style.separator = value[0];
      else return UsageError(context, "the separator is ',', ';' or tab");
    } else if (arg == "--excel") {
      style.byteOrderMark = true;
    } else if (!kind && sheets::SheetNamed(arg)) {
      kind = sheets::SheetNamed(arg);
    } else {
      return UsageError(context, "export takes one of " + std::string(sheets::kSheetNames) + "; see 'caddora export --help'");
    }
  }
  if (!kind) return UsageError(context, "export needs one of " + std::string(sheets::kSheetNames));

  try {
    const console::Files files(context.league, context.system);
    // Read without the lock: a program may be writing a record meanwhile.
    const league::LeagueContents league = league::ReadLeagueContents(files.ForReading());
    // Both destinations go through this one call, so the screen and the file get the same sheet;
    // it returns the number of rows.
    const auto sheet = [&](const console::ByteSink& write) {
      return sheets::WriteCsvSheet(*kind, league, {league::Today(), true}, style, write);
    };
    // An empty value for -o also counts as no file. Nothing but the sheet is printed then, as a
    // row count would end up in the CSV data.
    if (output.empty()) {
      sheet([&](std::string_view text) { context.out.write(text.data(), std::streamsize(text.size())); });
      return 0;
    }
    // Set inside the callback while the file is written, so it holds the count only after
    // WriteFileAtomically returns.
    long rows = 0;
    console::WriteFileAtomically(output, [&](const console::ByteSink& write) { rows = sheet(write); }, context.system);
    context.out << output.string() << ": " << rows << " " << sheets::SheetName(*kind) << " rows\n";
  } catch (const console::ReadOnlyFolder&) {
    return Fail(context, "cannot write " + output.string() + ": its folder is read-only");
  } catch (const console::Failure& failure) {
    return Fail(context, (output.empty() ? std::string("cannot export: ") : "cannot write " + output.string() + ": ") +
                             failure.what());
  }
  return 0;
}

}  // namespace caddora
