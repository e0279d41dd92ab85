// EditField: the one-line editor of the entry screens.
#include "kit/field_editor.h"

#include <algorithm>

#include "console/keys.h"
#include "kit/kit.h"

namespace kit {

using console::kStayOnLine;

namespace {

// The cursor's shape in scan lines: 11 to 13 is a low bar for insert, 0 to 13 a block for
// overwrite.
constexpr int kInsertStart = 11, kOverwriteStart = 0, kStopLine = 13;

// The field under the cursor shows black on white while it is edited.
constexpr int kEditingFg = 0, kEditingBg = 7;

// Codes the extended keys stand for inside the editor.
constexpr int kCodeLeft = 19, kCodeRight = 4, kCodeIns = 22, kCodeDel = 7, kCodeOther = 1;

// A negative maximum counts as zero; cast straight to size_t it would become huge and cut nothing.
std::string Clip(std::string_view text, int maximumLength) {
  return std::string(text.substr(0, std::size_t(std::max(0, maximumLength))));
}

}  // namespace

// The offset starts past the last character, while EditField first shows the cursor on the first
// column; the reset in Press brings the two together.
FieldEditor::FieldEditor(std::string_view text, int maximumLength)
    : entry_(text), work_(Clip(text, maximumLength)), maximum_(maximumLength),
      offset_(int(work_.size())) {}

// Turns the key into a code, then applies that code to the working copy. Left, Right, Ins and Del
// get control-character codes, so Left and Ctrl+S (19) share one case. Keys that end the editing
// return early; the rest reach the end, where firstKey_ is cleared.
FieldEditor::Outcome FieldEditor::Press(const std::string& key, bool& insertMode) {
  Outcome out;
  int code;
  if (console::keys::IsExtended(key)) {
    switch (static_cast<unsigned char>(key[1])) {
      case 75: code = kCodeLeft; break;
      case 77: code = kCodeRight; break;
      case 82: code = kCodeIns; break;
      case 83: code = kCodeDel; break;
      // Home and End move at once and take code 0, which does nothing more. They still use up the
      // first key, so a letter typed next no longer replaces the field.
      case 71: offset_ = 0; code = 0; break;
      case 79: offset_ = int(work_.size()); code = 0; break;
      case 81: out.exit = ExitKey::PgDn; return out;
      case 73: out.exit = ExitKey::PgUp; return out;
      case 72: out.exit = ExitKey::Up; return out;
      case 80: out.exit = ExitKey::Down; return out;
      default: code = kCodeOther; break;
    }
  } else {
    // The cast keeps characters above 127 positive, so they do not fall among the control codes
    // below 32.
    code = static_cast<unsigned char>(key[0]);
  }

  // An editing key pressed first works from the start of the field: on "ABC", Right goes to offset
  // 1 and Del removes the A.
  auto reset = [&] {
    if (firstKey_) offset_ = 0;
  };
  switch (code) {
    case 0:
      break;
    case 13:
      out.exit = ExitKey::Done;
      return out;
    case 27:
      // The working copy goes back too, because EditField draws it once more after the exit.
      work_ = Clip(entry_, maximum_);
      escaped_ = true;
      out.exit = ExitKey::Done;
      return out;
    case 9:
      reset();
      out.beep = true;
      break;
    case kCodeLeft:
      reset();
      if (offset_ > 0)
        --offset_;
      else
        out.beep = true;
      break;
    case kCodeRight:
      reset();
      if (offset_ < int(work_.size()))
        ++offset_;
      else
        out.beep = true;
      break;
    case kCodeDel:
      reset();
      if (offset_ < int(work_.size()))
        work_.erase(std::size_t(offset_), 1);
      else
        out.beep = true;
      break;
    case 8:
    case 127:
      reset();
      if (offset_ > 0) {
        work_.erase(std::size_t(offset_ - 1), 1);
        --offset_;
      }
      break;
    case kCodeIns:
      reset();
      insertMode = !insertMode;
      out.modeToggled = true;
      break;
    case 34:
      out.beep = true;
      break;
    default:
      if (code < 32) {
        out.beep = true;
        break;
      }
      if (firstKey_) {  // a typed first key replaces the whole field
        out.emptied = true;
        work_.clear();
        offset_ = 0;
      }
      // Overwriting at the end of the text appends, so it needs the same length check as
      // inserting. With a maximum of 3, "AB" takes a C at offset 2, and the next letter beeps.
      if (insertMode || offset_ == int(work_.size())) {
        if (int(work_.size()) < maximum_) {
          work_.insert(std::size_t(offset_), 1, char(code));
          ++offset_;
        } else {
          out.beep = true;
        }
      } else {
        work_[std::size_t(offset_)] = char(code);
        ++offset_;
      }
      break;
  }
  firstKey_ = false;
  return out;
}

void Kit::PutFieldText(std::string_view text) {
  const int fg = con.screen().fg(), bg = con.screen().bg();
  con.SetColors(kFieldFg, kFieldBg);
  con.PutText(text, kStayOnLine);
  con.SetColors(fg, bg);
}

ExitKey Kit::EditField(std::string& text, int maximumLength) {
  FieldEditor editor(text, maximumLength);
  const int row = con.CursorRow();
  const int column = con.CursorColumn();
  // Only the field takes the editor's colours: what the screen draws next
  // comes in its own.
  const int screenFg = con.screen().fg(), screenBg = con.screen().bg();

  auto shapeStart = [&] { return InsertMode ? kInsertStart : kOverwriteStart; };
  auto padded = [&] {
    const std::string& shown = editor.Shown();
    return shown + std::string(std::size_t(maximumLength) - shown.size(), ' ');
  };

  con.MoveCursor(row, column, true, shapeStart(), kStopLine);
  con.SetColors(kEditingFg, kEditingBg);
  con.PutText(padded(), kStayOnLine);
  con.MoveCursor(row, column);

  // Taken before any key, since the first typed key changes Shown(); the blanking below covers the
  // text as it first stood.
  const std::size_t entryLength = editor.Shown().size();
  ExitKey exitKey;
  for (;;) {
    const FieldEditor::Outcome out = editor.Press(con.WaitKey(), InsertMode);
    if (out.exit) {
      exitKey = *out.exit;
      break;
    }
    if (out.beep) con.Beep();
    if (out.modeToggled) con.MoveCursor({}, {}, {}, shapeStart(), kStopLine);
    if (out.emptied) {
      con.MoveCursor(row, column);
      con.SetColors(kFieldFg, kFieldBg);
      con.PutText(std::string(entryLength, ' '), kStayOnLine);
      con.MoveCursor(row, column);
    }
    con.SetColors(kEditingFg, kEditingBg);
    con.MoveCursor(row, column, false);
    con.PutText(padded(), kStayOnLine);
    con.MoveCursor(row, column + editor.Offset(), true);
  }

  // The screen's colours must be back before PutFieldText, which restores the colours it finds on
  // entry; otherwise the editing colours would remain.
  con.SetColors(screenFg, screenBg);
  con.MoveCursor(row, column, false);
  PutFieldText(padded());
  text = editor.Result();
  con.MoveCursor(row, column);
  return exitKey;
}

}  // namespace kit
