#include "print/pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace print {

namespace {

constexpr const char* kFamily = "DejaVu Sans Mono";
constexpr double kColumnWidth = 72.0 / 10, kLineHeight = 72.0 / 6;
constexpr double kFormWidth = kColumnWidth * kFormColumns, kFormHeight = kLineHeight * kFormLines;
constexpr double kMargin = 18;  // what most printers cannot reach at the sheet's edge

// Found once through fontconfig and kept for the program's life.
cairo_font_face_t* MonospaceFace() {
  static std::once_flag once;
  static cairo_font_face_t* face = nullptr;
  std::call_once(once, [] {
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    if (!found) return;
    FcChar8* family = nullptr;
    if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)) == kFamily)
      face = cairo_ft_font_face_create_for_pattern(found);
    FcPatternDestroy(found);
  });
  if (!face) throw RenderError(std::string("the font ") + kFamily + " is not installed");
  return face;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDone {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDone {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

double FormScale(const PaperSize& sheet) {
  return std::min({1.0, (sheet.width - 2 * kMargin) / kFormWidth,
                   (sheet.height - 2 * kMargin) / kFormHeight});
}

}  // namespace

double ColumnPitch(Paper paper) { return kColumnWidth * FormScale(SizeOf(paper)); }

namespace {

// Draws the forms feed hands to the page it is given, one page each (one
// blank page for none).
template <class Feed>
std::string Render(Paper paper, std::string_view title, Feed feed) {
  cairo_font_face_t* face = MonospaceFace();
  const PaperSize sheet = SizeOf(paper);
  std::string bytes;
  std::unique_ptr<cairo_surface_t, SurfaceDone> surface(
      cairo_pdf_surface_create_for_stream(Append, &bytes, sheet.width, sheet.height));
  std::string name(title);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, name.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Caddora");
  std::unique_ptr<cairo_t, ContextDone> cr(cairo_create(surface.get()));

  const double scale = FormScale(sheet);
  cairo_translate(cr.get(), (sheet.width - kFormWidth * scale) / 2,
                  (sheet.height - kFormHeight * scale) / 2);
  cairo_scale(cr.get(), scale, scale);
  cairo_set_font_face(cr.get(), face);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr.get(), options);
  cairo_font_options_destroy(options);
  // Sized so that a character's advance is exactly one tenth of an inch.
  cairo_set_font_size(cr.get(), 1);
  cairo_text_extents_t one;
  cairo_text_extents(cr.get(), "0", &one);
  const double size = kColumnWidth / one.x_advance;
  cairo_set_font_size(cr.get(), size);
  cairo_font_extents_t font;
  cairo_font_extents(cr.get(), &font);
  // The baseline that centres a full-height glyph (a box side) in its line,
  // so box sides join from line to line.
  const double baseline = (kLineHeight + font.ascent - font.descent) / 2;
  cairo_set_source_rgb(cr.get(), 0, 0, 0);

  std::size_t pages = 0;
  feed([&](const Form& form) {
    const auto& lines = form.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      cairo_move_to(cr.get(), 0, double(i) * kLineHeight + baseline);
      cairo_show_text(cr.get(), Utf8(lines[i]).c_str());
    }
    cairo_show_page(cr.get());
    ++pages;
  });
  if (pages == 0) cairo_show_page(cr.get());
  cr.reset();
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw RenderError(cairo_status_to_string(cairo_surface_status(surface.get())));
  return bytes;
}

}  // namespace

std::string RenderPdf(const std::vector<Form>& forms, Paper paper, std::string_view title) {
  return Render(paper, title, [&](const auto& draw) {
    for (const Form& form : forms) draw(form);
  });
}

std::string RenderPrinterBytesPdf(std::string_view printerBytes, Paper paper, std::string_view title) {
  return Render(paper, title, [&](const auto& draw) {
    LayOutForms(printerBytes, [&](const Form& form) {
      draw(form);
      return true;
    });
  });
}

}  // namespace print
