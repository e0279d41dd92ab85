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
    console.WaitKey();
    return Ending::Failed(failure.what());
  }
}

}  // namespace console
