#include "league/record_index.h"

#include "console/failure.h"

namespace league {

using console::kEndLine;
using console::kStayOnLine;

long BuildIndex(kit::Kit& kit, const console::RandomFile& file, KeyIndex& index,
                const IndexMessages& messages,
                const std::function<std::string(const std::string&)>& keyOf,
                const std::function<void(const std::string&)>& lastRead) {
  console::Console& con = kit.con;
  long count = file.RecordCount();
  if (count > kMostRecords) throw console::Failure(kTooManyRecords);
  index.Clear();
  if (count > 0) {
    kit.CenterText(18, messages.sorting);
    con.MoveCursor(18, 63, true, 0, 13);
    for (long i = 1; i <= count; ++i) {
      std::string bytes = file.ReadRecord(i);
      index.Add(int(i), keyOf(bytes));
      if (lastRead) lastRead(bytes);
    }
    index.Sort();
    con.MoveCursor(18, 6);
    con.PutText(std::string(70, ' '), kEndLine);
    con.MoveCursor(18, messages.doneColumn);
    con.PutNumber(double(count), kStayOnLine);
    con.PutText(messages.done, kEndLine);
  } else {
    kit.CenterText(18, messages.empty);
  }
  con.MoveCursor({}, {}, true, 11, 13);
  return count;
}

}  // namespace league
