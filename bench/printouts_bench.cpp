// Whole-league printouts on the real spool: every golfer or team printed
// into LPT1.PRN as a program prints it, and Birdteam's standings order.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/league_files.h"
#include "birdmain/birdmain.h"
#include "birdprnt/birdprnt.h"
#include "birdteam/birdteam.h"
#include "console/files.h"
#include "console/keys.h"
#include "console/run.h"
#include "console/scripted.h"
#include "league/course_ratings.h"
#include "league/standings.h"
#include "league/team_record.h"
#include "print/pdf.h"

namespace {

namespace keys = console::keys;

const char* const kConfig = "\"KTB Men's League\",8,4,3,16,\"5/6/92\",\"Wednesdays 5 PM\"\r\n";

// A league of the most golfers and teams, printed through the spool file
// the programs print to.
struct SpoolLeague {
  console::ScriptedConsole sc;

  SpoolLeague() {
    sc.WriteFile(league::kGolferFileName, bench::GolferFileOf(bench::kMostGolfers));
    sc.WriteFile(league::kTeamFileName, bench::TeamFileOf(bench::kMostGolfers, 0));
    sc.WriteFile("Configur.Dat", kConfig);
    league::WriteHomeCourse(sc.files(), {"Sunny Hills", {"72.1", "70.5", "68.2"}, {"130", "113", "120"},
                                         {"72", "72", "73"}});
  }
  // Runs the program on the keys queued into a new spool; gives its size.
  std::size_t Run(const console::ProgramBody& body) {
    std::filesystem::remove(sc.folder() / console::kPrinterSpoolName);
    std::unique_ptr<console::PrinterPort> spool = console::MakeSpoolPrinter(sc.files());
    console::Console con(sc.frontend(), sc.files(), *spool);
    try {
      console::RunProgram(con, body);
    } catch (const console::ScriptEnded&) {
    }
    con.EndPrintout();
    return std::filesystem::file_size(sc.folder() / console::kPrinterSpoolName);
  }
};

// Each iteration is one run of the program, from its start-up (a few ms) to
// the end of the printout.
template <class Script>
void PrintThroughSpool(benchmark::State& state, const console::ProgramBody& body, Script script) {
  SpoolLeague league;
  std::size_t bytes = 0;
  for (auto _ : state) {
    script(league.sc);
    bytes = league.Run(body);
  }
  state.counters["spool_kb"] = double(bytes) / 1024;
}

// The keys of Birdprnt's two whole-league printouts, from its first menu.
void ScoreListKeys(console::ScriptedConsole& sc) {
  sc.Type("11").Type("tuesday league\r6/2/92\r").Type(" ").Press(keys::Esc);
}
void HomeCardsKeys(console::ScriptedConsole& sc) { sc.Type("12").Press(keys::Enter).Type("  "); }

void BM_PrintScoreList(benchmark::State& state) { PrintThroughSpool(state, birdprnt::Run, ScoreListKeys); }
BENCHMARK(BM_PrintScoreList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintHomeCards(benchmark::State& state) { PrintThroughSpool(state, birdprnt::Run, HomeCardsKeys); }
BENCHMARK(BM_PrintHomeCards)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PDF of a whole league's printout, drawn from its spool as the
// delivery draws it (laid out a form at a time, handed on in pieces): the
// time a page and the PDF's size.
template <class Script>
void DrawPdf(benchmark::State& state, const console::ProgramBody& body, Script script) {
  SpoolLeague league;
  script(league.sc);
  league.Run(body);
  const std::string spool = console::ReadWholeFile(league.sc.folder() / console::kPrinterSpoolName);
  std::size_t pages = 0, size = 0;
  for (auto _ : state) {
    size = 0;
    pages = print::WritePrinterBytesPdf(spool, print::Paper::Letter, "Bench",
                                        [&](std::string_view piece) { size += piece.size(); });
  }
  state.counters["pages"] = double(pages);
  state.counters["ms_per_page"] = benchmark::Counter(double(pages) / 1000, benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
  state.counters["pdf_kb"] = double(size) / 1024;
}

void BM_DrawPdfScoreList(benchmark::State& state) { DrawPdf(state, birdprnt::Run, ScoreListKeys); }
BENCHMARK(BM_DrawPdfScoreList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawPdfHomeCards(benchmark::State& state) { DrawPdf(state, birdprnt::Run, HomeCardsKeys); }
BENCHMARK(BM_DrawPdfHomeCards)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawPdfTeamList(benchmark::State& state) {
  DrawPdf(state, birdteam::Run, [](console::ScriptedConsole& sc) { sc.Type("4 \r"); });
}
BENCHMARK(BM_DrawPdfTeamList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintPersonnelList(benchmark::State& state) {
  PrintThroughSpool(state, birdmain::Run,
                    [](console::ScriptedConsole& sc) { sc.Type("4A\rPa\rgroup\rdate\rxx"); });
}
BENCHMARK(BM_PrintPersonnelList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintTeamList(benchmark::State& state) {
  PrintThroughSpool(state, birdteam::Run, [](console::ScriptedConsole& sc) { sc.Type("4 \r"); });
}
BENCHMARK(BM_PrintTeamList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintStandings(benchmark::State& state) {
  PrintThroughSpool(state, birdteam::Run,
                    [](console::ScriptedConsole& sc) { sc.Type("5S").Press(keys::Esc).Type("\r"); });
}
BENCHMARK(BM_PrintStandings)->Unit(benchmark::kMillisecond)->UseRealTime();

// The standings order from the teams in file order, as at every printing of
// the standings.
void BM_SortStandings(benchmark::State& state) {
  const std::string bytes = bench::TeamFileOf(bench::kMostGolfers, 0);
  std::vector<league::TeamRecord> fileOrder;
  for (std::size_t at = 0; at + league::kTeamRecordLength <= bytes.size(); at += league::kTeamRecordLength)
    fileOrder.push_back(league::TeamRecord::Decode(std::string_view(bytes).substr(at, league::kTeamRecordLength)));
  for (auto _ : state) benchmark::DoNotOptimize(league::StandingsOrder(fileOrder));
}
BENCHMARK(BM_SortStandings)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
