#pragma once
// Forms drawn as PDF pages with real, searchable text in DejaVu Sans Mono.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "print/forms.h"
#include "print/paper.h"

namespace print {

struct RenderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The width of one column on the sheet, in points.
double ColumnPitch(Paper paper);

// The PDF file's bytes, handed to write piece by piece as the pages are
// drawn: one page per form (one blank page for no forms), each form 8 by 11
// inches, centred on the sheet and scaled down only as far as the sheet's
// margins need. Gives the number of pages. Throws RenderError, and what
// write throws.
std::size_t WritePdf(const std::vector<Form>& forms, Paper paper, std::string_view title,
                     const console::ByteSink& write);
// The same for the forms printer bytes fill, laid out a form at a time as
// each page is drawn, so a long printout is never held as forms.
std::size_t WritePrinterBytesPdf(std::string_view printerBytes, Paper paper, std::string_view title,
                                 const console::ByteSink& write);
// The PDF of a few forms, whole.
std::string RenderPdf(const std::vector<Form>& forms, Paper paper, std::string_view title);

}  // namespace print
