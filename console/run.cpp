#include "console/run.h"

#include "console/failure.h"

namespace console {

Ending RunProgram(Console& console, const ProgramBody& body) {
  try {
    return body(console);
  } catch (const Failure& failure) {
    if (console.CursorColumn() != 1) console.PutText("", kEndLine);
    console.PutText(failure.what(), kEndLine);
    console.PutText("Hit any key to return to system", kEndLine);
    try {
      console.Flush();
    } catch (const Failure&) {
      // Printed bytes the same disk cannot take either: the failure met
      // first is the one to say.
    }
    console.WaitKey();
    return Ending::Failed(failure.what());
  }
}

}  // namespace console
