#pragma once
// Whether a write on the screen or the printer ends its line: the cursor,
// or the print head, goes to column 1 of the next line after the text.
namespace console {

enum class LineEnd { Stay, End };

constexpr LineEnd kEndLine = LineEnd::End;
constexpr LineEnd kStayOnLine = LineEnd::Stay;

}  // namespace console
