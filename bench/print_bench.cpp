// A 1,000-line spool (and one of a whole large league) laid out on forms and drawn as a PDF: time and size.
#include <benchmark/benchmark.h>

#include "print/forms.h"
#include "print/pdf.h"

namespace {

// Lines as the lists print them: names, accented letters, rules, figures.
std::string SpoolOf(int lines) {
  std::string spool = "\x1bN\x06";
  for (int i = 0; i < lines; ++i) {
    if (i % 20 == 0) {
      spool += std::string(78, '\xcd') + "\r\n";
      continue;
    }
    std::string name = "Golfer " + std::to_string(i) + (i % 3 ? " Ren\x82" : " M\x81ller");
    name.resize(30, ' ');
    spool += " " + name + "\xb3 " + std::to_string(60 + i % 40) + "  " + std::to_string(i % 37) +
             ".4   12-23-26   W   " + std::to_string(i * 7 % 1000) + "\r\n";
  }
  return spool;
}

// Laid out and drawn as the delivery does, the PDF handed on in pieces.
void BM_RenderSpoolToPdf(benchmark::State& state) {
  const std::string spool = SpoolOf(int(state.range(0)));
  std::size_t size = 0, pages = 0;
  for (auto _ : state) {
    size = 0;
    pages = print::WritePrinterBytesPdf(spool, print::Paper::Letter, "Bench",
                                        [&](std::string_view piece) { size += piece.size(); });
  }
  state.counters["pdf_kb"] = double(size) / 1024;
  state.counters["pages"] = double(pages);
}
// 32,767 lines: a list of every golfer of the largest league, about 500 pages.
BENCHMARK(BM_RenderSpoolToPdf)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
