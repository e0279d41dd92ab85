// EditField: the one-line editor of the entry screens.
#include <algorithm>

#include "console/keys.h"
#include "kit/kit.h"

namespace kit {

using console::kStayOnLine;

namespace {

constexpr int kInsertStart = 11, kOverwriteStart = 0, kStopLine = 13;

// Codes the extended keys stand for inside the editor.
constexpr int kCodeLeft = 19, kCodeRight = 4, kCodeIns = 22, kCodeDel = 7, kCodeOther = 1;

}  // namespace

int Kit::EditField(std::string& text, int maximumLength) {
  const std::string entry = text;
  std::string work = text.substr(0, std::size_t(std::max(0, maximumLength)));
  const int row = con.CursorRow();
  const int column = con.CursorColumn();
  bool firstKey = true;
  int offset = int(work.size());

  auto shapeStart = [&] { return InsertMode ? kInsertStart : kOverwriteStart; };
  auto drawField = [&] {
    con.PutText(work + std::string(std::size_t(maximumLength) - work.size(), ' '), kStayOnLine);
  };

  con.MoveCursor(row, column, true, shapeStart(), kStopLine);
  con.SetColors(0, 7);
  drawField();
  con.MoveCursor(row, column);

  int exitKey = -1;
  bool escaped = false;
  while (exitKey < 0) {
    std::string key = con.WaitKey();
    int code;
    if (console::keys::IsExtended(key)) {
      switch (static_cast<unsigned char>(key[1])) {
        case 75: code = kCodeLeft; break;
        case 77: code = kCodeRight; break;
        case 82: code = kCodeIns; break;
        case 83: code = kCodeDel; break;
        case 71: offset = 0; code = 0; break;
        case 79: offset = int(work.size()); code = 0; break;
        case 81: exitKey = 81; continue;
        case 73: exitKey = 73; continue;
        case 72: exitKey = 72; continue;
        case 80: exitKey = 80; continue;
        default: code = kCodeOther; break;
      }
    } else {
      code = static_cast<unsigned char>(key[0]);
    }

    auto reset = [&] {
      if (firstKey) offset = 0;
    };
    switch (code) {
      case 0:
        break;
      case 13:
        exitKey = 0;
        continue;
      case 27:
        work = entry.substr(0, std::size_t(std::max(0, maximumLength)));
        escaped = true;
        exitKey = 0;
        continue;
      case 9:
        reset();
        con.Beep();
        break;
      case kCodeLeft:
        reset();
        if (offset > 0)
          --offset;
        else
          con.Beep();
        break;
      case kCodeRight:
        reset();
        if (offset < int(work.size()))
          ++offset;
        else
          con.Beep();
        break;
      case kCodeDel:
        reset();
        if (offset < int(work.size()))
          work.erase(std::size_t(offset), 1);
        else
          con.Beep();
        break;
      case 8:
      case 127:
        reset();
        if (offset > 0) {
          work.erase(std::size_t(offset - 1), 1);
          --offset;
        }
        break;
      case kCodeIns:
        reset();
        InsertMode = !InsertMode;
        con.MoveCursor({}, {}, {}, shapeStart(), kStopLine);
        break;
      case 34:
        con.Beep();
        break;
      default:
        if (code < 32) {
          con.Beep();
          break;
        }
        if (firstKey) {  // a typed first key replaces the whole field
          con.MoveCursor(row, column);
          con.SetColors(7, 0);
          con.PutText(std::string(work.size(), ' '), kStayOnLine);
          con.MoveCursor(row, column);
          work.clear();
          offset = 0;
        }
        if (InsertMode || offset == int(work.size())) {
          if (int(work.size()) < maximumLength) {
            work.insert(std::size_t(offset), 1, char(code));
            ++offset;
          } else {
            con.Beep();
          }
        } else {
          work[std::size_t(offset)] = char(code);
          ++offset;
        }
        break;
    }

    con.SetColors(0, 7);
    con.MoveCursor(row, column, false);
    drawField();
    con.MoveCursor(row, column + offset, true);
    firstKey = false;
  }

  con.SetColors(7, 0);
  con.MoveCursor(row, column, false);
  drawField();
  // Esc gives back the text exactly as it came, even one longer than the field.
  text = escaped ? entry : work;
  con.MoveCursor(row, column);
  return exitKey;
}

}  // namespace kit
