#pragma once
// Forms drawn as PDF pages with real, searchable text in DejaVu Sans Mono.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "print/forms.h"
#include "print/paper.h"

namespace print {

struct RenderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The PDF file's bytes: one page per form (one blank page for no forms),
// each form 8 by 11 inches, centred on the sheet and scaled down only as far
// as the sheet's margins need. Throws RenderError.
// The width of one column on the sheet, in points.
double ColumnPitch(Paper paper);

std::string RenderPdf(const std::vector<Form>& forms, Paper paper, std::string_view title);
// The same for the forms printer bytes fill, laid out a form at a time as
// each page is drawn, so a long printout is never held as forms.
std::string RenderPrinterBytesPdf(std::string_view printerBytes, Paper paper, std::string_view title);

}  // namespace print
