/*
 * Shows how an interrupted step was settled and waits for a key, or leaves the screen alone when
 * there was none; the folder's lock must already be held.
 */
#include "console/step_notice.h"

#include "console/step_journal.h"

namespace console {

void FinishCutShortStep(Console& console) {
  const std::optional<StepOutcome> outcome = FinishInterruptedStep(console.files());
  if (!outcome) return;
  console.ClearScreen();
  // The sentence in lines of whole words.
  const std::string text = StepOutcomeText(*outcome);
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    // The 1 is the joining space: 70 characters take a word of 8 (79), not 9 (80).
    if (!line.empty() && line.size() + 1 + word.size() > 79) {
      console.PutText(line, kEndLine);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    at = end + 1;
  }
  // The loop puts out a line only when the next word overflows it, so the last is still held here.
  console.PutText(line, kEndLine);
  console.PutText("Press any key to continue", kEndLine);
  console.WaitKey();
}

}  // namespace console
