/*
 * Gives an index build a callback that draws on row 18, choosing the text by whether the build is
 * done and records were counted.
 */
#include "kit/index_report.h"

namespace kit {

using console::kEndLine;
using console::kStayOnLine;

std::function<void(long, bool)> IndexReport(Kit& kit, IndexMessages messages) {
  // The messages are copied into the callback, but kit is held by reference and must outlive it.
  return [&kit, messages](long count, bool done) {
    console::Console& con = kit.con;
    if (!done) {
      kit.CenterText(18, messages.sorting);
      con.MoveCursor(18, 63, true, 0, 13);
      return;
    }
    if (count > 0) {
      con.MoveCursor(18, 6);
      con.PutText(std::string(70, ' '), kEndLine);
      con.MoveCursor(18, messages.doneColumn);
      con.PutNumber(double(count), kStayOnLine);
      con.PutText(messages.done, kEndLine);
    } else {
      kit.CenterText(18, messages.empty);
    }
    con.MoveCursor({}, {}, true, 11, 13);
  };
}

}  // namespace kit
