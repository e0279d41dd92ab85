// The files of quoted items: any bytes read item by item to the end, and the
// course files and the league configuration read whole or fail in the
// orderly way, never past their text.
#include <cstdint>
#include <string>

#include "console/failure.h"
#include "console/files.h"
#include "league/course_ratings.h"
#include "league/league_config.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int kind = data[0] % 4;
  if (kind == 0) {
    console::SeqReader in(bytes);
    std::size_t items = 0;
    try {
      while (!in.AtEnd()) {
        switch (items++ % 3) {
          case 0: in.ReadText(); break;
          case 1: in.ReadNumber(); break;
          default: in.ReadLine(); break;
        }
        FUZZ_CHECK(items <= bytes.size() + 1);
      }
    } catch (const console::Failure&) {
    }
    return 0;
  }
  const console::Files files(fuzz::Folder());
  const char* names[] = {league::kHomeCourseFileName, league::kCurrentAwayCourseFileName, "Configur.Dat"};
  fuzz::WriteFile(files.Resolve(names[kind - 1]), bytes);
  try {
    if (kind == 1) league::ReadHomeCourse(files);
    if (kind == 2) league::ReadCurrentAwayCourse(files);
    if (kind == 3) league::ReadLeagueConfig(files);
  } catch (const console::Failure&) {
  }
  return 0;
}
