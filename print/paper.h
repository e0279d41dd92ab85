#pragma once
// The sheets the forms are laid on.
#include <optional>
#include <string_view>

namespace print {

enum class Paper { Letter, A4 };

struct PaperSize {
  double width, height;  // points
};

PaperSize SizeOf(Paper paper);
const char* NameOf(Paper paper);  // "letter" or "a4"
std::optional<Paper> PaperNamed(std::string_view name);

// The system's paper as libpaper finds it: $PAPERSIZE, $PAPERCONF, the
// user's papersize file, /etc/papersize; then the locale's.
Paper SystemPaper();

// The paper named by a setting's value; the system's when it names none.
Paper ChosenPaper(std::string_view setting);

}  // namespace print
