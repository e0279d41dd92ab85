#pragma once
// The one-line field editor's state and key table, apart from any screen:
// the kit's EditField draws it, tests drive it directly.
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// How the editing of a field ended.
enum class ExitKey {
  Done,  // Enter, or Esc (the field as it was)
  Up,
  PgUp,
  Down,
  PgDn,
};

class FieldEditor {
 public:
  FieldEditor(std::string_view text, int maximumLength);

  // What a key asks of the screen besides the redraw.
  struct Outcome {
    bool beep = false;
    bool modeToggled = false;
    // The first typed key empties the field before anything else.
    bool emptied = false;
    // Set when the key ended editing.
    std::optional<ExitKey> exit;
  };
  // One key as the keyboard gives it; insertMode is the program's mode,
  // which Ins and Ctrl+V invert.
  Outcome Press(const std::string& key, bool& insertMode);

  // The working copy as the field shows it.
  const std::string& Shown() const { return work_; }
  int Offset() const { return offset_; }
  int MaximumLength() const { return maximum_; }
  // The text to give back: the edited one, or after Esc the text exactly as
  // it came, even one longer than the field.
  const std::string& Result() const { return escaped_ ? entry_ : work_; }

 private:
  std::string entry_;
  std::string work_;
  int maximum_;
  int offset_;
  bool firstKey_ = true;
  bool escaped_ = false;
};

}  // namespace kit
