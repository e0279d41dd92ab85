// The number formats: any text reads as a number; a number written as text
// reads back as the number it shows; a picture gives a text as wide as the
// picture or the whole value after "%".
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/numbers.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = console::TextToNumber(text);
  console::IsNumberText(text);
  if (!std::isfinite(value)) return 0;
  const std::string shown = console::NumberToText(value);
  FUZZ_CHECK(!shown.empty());
  // Shown as a single, the text reads back as that single.
  const float single = float(value);
  if (std::isfinite(single)) {
    const float back = float(console::TextToNumber(console::NumberToText(single)));
    FUZZ_CHECK(back == single || std::fabs(back - single) <= std::fabs(single) * 1e-6f);
  }
  for (const char* picture : {"##", "###", "##.#", "##.##", "###.##"}) {
    const std::string formatted = console::FormatUsing(picture, value);
    FUZZ_CHECK(formatted.size() == std::strlen(picture) || (!formatted.empty() && formatted[0] == '%'));
  }
  if (std::fabs(value) < 1e9) console::RoundToWhole(value);
  return 0;
}
