// Whole programs on the scripted console: the input is one data file of a
// small league (which file, then its bytes) and the keys typed. Whatever
// they are, the program runs, waits or ends the orderly way: no crash, no
// read past a buffer, no undefined arithmetic.
#include <cstdint>
#include <filesystem>
#include <string>

#include "birdaway/birdaway.h"
#include "birdmain/birdmain.h"
#include "birdprnt/birdprnt.h"
#include "birdsort/birdsort.h"
#include "birdteam/birdteam.h"
#include "console/scripted.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

// A league that every screen has something to show from.
void WriteLeague(console::ScriptedConsole& sc) {
  for (const auto& entry : fs::directory_iterator(CADDORA_FUZZ_LEAGUE))
    fs::copy_file(entry.path(), sc.folder() / entry.path().filename(), fs::copy_options::overwrite_existing);
}

const char* const kFiles[] = {"LeagData.Ran", "TeamData.Ran", "AwCseDat.Ran", "HoCseDat.Seq",
                              "AwCseDat.Seq", "Configur.Dat", "Sch06.seq"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int program = data[0] % 5;
  const int file = (data[0] / 5) % 8;  // 7: the league as it is
  const std::size_t fileLength = std::min<std::size_t>(size - 3, data[1] | (data[2] << 8));
  const std::string bytes(reinterpret_cast<const char*>(data) + 3, fileLength);
  const std::string keys(reinterpret_cast<const char*>(data) + 3 + fileLength, size - 3 - fileLength);

  console::ScriptedConsole sc;
  WriteLeague(sc);
  if (file < 7) sc.WriteFile(kFiles[file], bytes);
  sc.files().AddReadOnlyFolder(CADDORA_FUZZ_SHIPPED);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Code 0 starts an extended key, as the keyboard gives it.
    if (keys[i] == '\0' && i + 1 < keys.size()) {
      sc.Press(std::string(1, '\0') + keys[i + 1]);
      ++i;
    } else {
      sc.Press(std::string(1, keys[i]));
    }
  }
  const console::ProgramBody bodies[] = {birdmain::Run, birdprnt::Run, birdteam::Run, birdsort::Run, birdaway::Run};
  sc.Run(bodies[program]);
  return 0;
}
