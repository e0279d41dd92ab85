// What the user waits for, on the real programs in a pseudo-terminal: from
// the key (or the start) to the screen settled or the printout's notice
// shown, backups and delivery included, each beside an anchor measured in the
// same run. Prints a table of medians; asserts nothing.
// Usage: caddora_end_to_end_bench [--runs N] [--only NAME] BIN_FOLDER WORK_FOLDER
// (the print service is the one $CUPS_SERVER names; bench/end_to_end.sh
// starts one of its own).
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/league_files.h"
#include "birdprnt/birdprnt.h"
#include "birdteam/birdteam.h"
#include "console/console.h"
#include "console/run.h"
#include "league/backups.h"
#include "league/golfer_record.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Times real programs by driving them on a pseudo-terminal and by running single commands. main
// builds a master league once, then runs the chosen scenarios one after another in the same work
// folder, so they share its league and scratch folders. A scenario sets up the league, drives a
// Session by typing and waiting for text, and adds its times and those of its anchors to a Row,
// whose medians PrintRow shows. A Session's picture of the screen moves on while it waits, since
// output is read there. Failures travel as exceptions, which main catches per scenario.
double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The temporary stream closes at the end of the statement, so the file can be copied or read on
// the next line. Nothing is forced to disk here; FreshLeague runs sync for that.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A program on a pseudo-terminal of 80x25, and the screen it draws there as
// a terminal would show it: the cursor movements and erasures the programs
// send are followed, so a text is found however it was drawn.
class Session {
 public:
  Session(const fs::path& program, const std::vector<std::string>& args, const fs::path& folder) {
    // The size must agree with the grid in cells_ and with the limits 80 and 25 used by the cursor
    // code.
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    // Taken before the fork, so a start-up figure includes making the process and loading the
    // program.
    started_ = Clock::now();
    pid_ = forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
      // The child leaves by _exit, which skips the exit handlers and the unflushed output buffers
      // it inherited from the bench.
      if (chdir(folder.c_str()) != 0) _exit(127);
      // A program that looks up TERM picks its control sequences by it, so a change here may call
      // for more cases in Control and Take.
      setenv("TERM", "tmux-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
  }
  ~Session() {
    // After WaitEnd has collected the program, pid_ is -1 and nothing is killed, as the number may
    // by then belong to another process. On an early exit, such as an exception from WaitFor, the
    // program is ended and collected here.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }
  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }

  void Type(const std::string& keys) {
    if (write(fd_, keys.data(), keys.size()) != ssize_t(keys.size())) throw std::runtime_error("write to pty");
  }
  // Waits until the text is shown; gives the moment it was.
  Clock::time_point WaitFor(const std::string& text, int seconds = 60) {
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    // The screen is looked at before anything is read, so text still standing from an earlier step
    // matches at once. Wait for a text that the awaited step newly brings.
    while (!Shows(text)) {
      if (Clock::now() > until || !ReadSome(until)) {
        std::string screen;
        for (const auto& row : cells_) {
          for (const auto& cell : row) screen += cell;
          screen += '\n';
        }
        throw std::runtime_error("\"" + text + "\" not shown; the screen:\n" + screen);
      }
    }
    return Clock::now();
  }
  // Waits for the program's end; gives its peak memory in MB.
  double WaitEnd() {
    const auto until = Clock::now() + std::chrono::seconds(60);
    for (;;) {
      int status = 0;
      struct rusage usage {};
      // wait4 gives the memory use along with the status. It must not block, because the loop has
      // to go on reading: a program whose output fills the terminal's buffer would stall and not
      // reach its end.
      pid_t done = wait4(pid_, &status, WNOHANG, &usage);
      if (done == pid_) {
        // Tells the destructor that the process is already collected.
        pid_ = -1;
        // Linux gives ru_maxrss in kilobytes.
        return double(usage.ru_maxrss) / 1024;
      }
      if (Clock::now() > until) throw std::runtime_error("the program did not end");
      ReadSome(Clock::now() + std::chrono::milliseconds(20));
    }
  }

 private:
  bool ReadSome(Clock::time_point until) {
    int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
    struct pollfd p {fd_, POLLIN, 0};
    // A negative timeout would make poll wait without limit, so at least 1 ms is asked for. With
    // time left, a poll without output still returns true and the caller looks at its clock again;
    // with 0.4 ms left, cut to 0, it returns false.
    if (poll(&p, 1, std::max(left, 1)) <= 0) return left > 0;
    char buffer[65536];
    ssize_t got = read(fd_, buffer, sizeof buffer);
    // On Linux a read fails once the program has gone and its side of the terminal is closed, so
    // WaitFor reports the screen at once instead of waiting out its time.
    if (got <= 0) return false;
    for (ssize_t i = 0; i < got; ++i) Take(buffer[i]);
    return true;
  }
  bool Shows(const std::string& text) const {
    // Rows are searched one at a time, so a text that runs over the end of a row is not found.
    for (const auto& row : cells_) {
      std::string line;
      for (const auto& cell : row) line += cell;
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void Put(const std::string& glyph) {
    // The cursor may rest at column 80 after a full row, and the wrap comes with the next glyph.
    // Eighty glyphs therefore stay on their row. On row 24 the wrap goes back to the start of that
    // same row, without scrolling.
    if (column_ >= 80) {
      column_ = 0;
      row_ = std::min(row_ + 1, 24);
    }
    cells_[std::size_t(row_)][std::size_t(column_++)] = glyph;
    last_ = glyph;
  }
  // Finds the i-th number, counted from 0, by stepping over semicolons: for "5;12" and i = 1 it
  // starts after the semicolon and reads 12. A missing, empty or zero number gives the fallback.
  int Parameter(std::size_t i, int fallback) const {
    std::size_t at = 0;
    for (std::size_t n = 0; n < i; ++n) {
      at = params_.find(';', at);
      if (at == std::string::npos) return fallback;
      ++at;
    }
    int value = std::atoi(params_.c_str() + at);
    return value > 0 ? value : fallback;
  }
  // Clears from the column `from` up to but not including `to`, cut at the right edge, so callers
  // may pass a count that runs past it.
  void Erase(int row, int from, int to) {
    for (int c = from; c < to && c < 80; ++c) cells_[std::size_t(row)][std::size_t(c)] = " ";
  }
  void Control(char final) {
    const int n = Parameter(0, 1);
    switch (final) {
      // The terminal counts from 1 and the grid from 0: "5;10H" goes to row 4, column 9, and a
      // bare H to the top left corner.
      case 'H': case 'f': row_ = std::clamp(Parameter(0, 1) - 1, 0, 24); column_ = std::clamp(Parameter(1, 1) - 1, 0, 79); break;
      case 'A': row_ = std::max(0, row_ - n); break;
      case 'B': row_ = std::min(24, row_ + n); break;
      case 'C': column_ = std::min(79, column_ + n); break;
      case 'D': column_ = std::max(0, column_ - n); break;
      case 'G': case '`': column_ = std::clamp(n - 1, 0, 79); break;
      case 'd': row_ = std::clamp(n - 1, 0, 24); break;
      case 'X': Erase(row_, column_, column_ + n); break;
      // Repeats the glyph drawn last, which Put keeps in last_ for this.
      case 'b': for (int i = 0; i < n; ++i) Put(last_); break;
      case 'K': {
        // Zero has a meaning of its own here, so the number is read directly and not through
        // Parameter, which would turn it into the fallback.
        const int how = std::atoi(params_.c_str());
        // 0 clears from the cursor to the end of the row, 1 from its start through the cursor's
        // own cell, 2 the whole row.
        Erase(row_, how == 0 ? column_ : 0, how == 1 ? column_ + 1 : 80);
        break;
      }
      case 'J': {
        const int how = std::atoi(params_.c_str());
        if (how == 0) {
          Erase(row_, column_, 80);
          for (int r = row_ + 1; r < 25; ++r) Erase(r, 0, 80);
        } else {
          for (int r = 0; r < 25; ++r) Erase(r, 0, 80);
        }
        break;
      }
      // Colours, modes and the like do not change which text stands where, so they are passed
      // over.
      default: break;
    }
  }
  void Take(char c) {
    // char may be signed, so the comparisons with 0x80 and above need the unsigned value.
    const auto byte = static_cast<unsigned char>(c);
    switch (state_) {
      case State::Text:
        if (c == 27) {
          state_ = State::Escape;
        } else if (c == '\r') {
          column_ = 0;
        } else if (c == '\n') {
          row_ = std::min(row_ + 1, 24);
        } else if (c == '\b') {
          column_ = std::max(0, column_ - 1);
        } else if (byte >= 0x80 && byte < 0xc0 && !glyph_.empty()) {
          glyph_ += c;
          if (glyph_.size() == glyphLength_) {
            Put(glyph_);
            glyph_.clear();
          }
        } else if (byte >= 0xc0) {
          glyph_ = c;
          // The first byte of a UTF-8 character tells its length, and the glyph is put into one
          // cell when complete. E2 94 80 starts with a byte of at least E0 but below F0, so it
          // waits for three bytes and then takes one column.
          glyphLength_ = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
        } else if (byte >= 32 && byte < 0x7f) {
          Put(std::string(1, c));
        }
        return;
      case State::Escape:
        params_.clear();
        // "[" opens a sequence with parameters, "]" and "P" open a string to be skipped, and the
        // brackets of a character set take one more byte. Any other byte ends the escape here.
        state_ = c == '[' ? State::Csi : c == ']' || c == 'P' ? State::String
                 : c == '(' || c == ')' ? State::Charset : State::Text;
        return;
      case State::Charset:
        state_ = State::Text;
        return;
      case State::Csi:
        // A byte from 0x40 to 0x7e ends the sequence and names its action; what comes before is
        // kept as parameters. "?25h" thus reaches Control as h and is ignored there.
        if (c >= 0x40 && c <= 0x7e) {
          Control(c);
          state_ = State::Text;
        } else {
          params_ += c;
        }
        return;
      case State::String:
        // A string ends with BEL or with ESC and a backslash; the ESC is skipped like the rest and
        // the backslash ends it.
        if (c == 7 || c == '\\') state_ = State::Text;
        return;
    }
  }
  // Kept between calls, because a read may stop in the middle of a sequence or a character and the
  // next one goes on from there.
  enum class State { Text, Escape, Csi, Charset, String } state_ = State::Text;
  pid_t pid_ = -1;
  int fd_ = -1;
  Clock::time_point started_;
  // A cell holds the bytes of a whole glyph, so the joined cells of a row can be compared with
  // UTF-8 text.
  std::vector<std::vector<std::string>> cells_ =
      std::vector<std::vector<std::string>>(25, std::vector<std::string>(80, " "));
  int row_ = 0, column_ = 0;
  std::string params_, glyph_, last_ = " ";
  std::size_t glyphLength_ = 0;
};

// Runs a command to its end; gives how long it took.
double RunCommand(const std::vector<std::string>& command, const fs::path& folder = ".",
                  const std::string& input = "") {
  int in[2];
  // Made even when there is no input, so that a command reading its input meets the end of file
  // instead of waiting at the bench's own terminal.
  if (pipe(in) != 0) throw std::runtime_error("pipe");
  const auto t = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(in[0], 0);
    // While the child held this end open, it would not see the end of its own input.
    close(in[1]);
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  // All the input is written before the command is waited for, which suits short answers such as
  // "y\n" that fit in the pipe.
  if (!input.empty() && write(in[1], input.data(), input.size()) < 0) throw std::runtime_error("pipe");
  close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A failed command, an exit with 127 from the child above included, throws, so its time does not
  // enter the medians.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(command[0] + " " + (command.size() > 1 ? command[1] : "") + " failed");
  return MsSince(t);
}

// fsync flushes the file's data whoever wrote it, so a descriptor opened for reading is enough to
// flush what cp left in memory. A file that cannot be opened is passed over.
void SyncPath(const fs::path& path) {
  int fd = open(path.c_str(), O_RDONLY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

// The anchors: the same bytes moved by the system's own tools.
double CopyAndSync(const fs::path& from, const fs::path& to) {
  fs::remove(to);
  const auto t = Clock::now();
  RunCommand({"cp", from.string(), to.string()});
  SyncPath(to);
  const double ms = MsSince(t);
  fs::remove(to);
  return ms;
}
double DdSync(const fs::path& from, const fs::path& to) {
  fs::remove(to);
  // conv=fsync makes dd flush before it exits, so the one command's time covers both the writing
  // and the flush.
  const double ms = RunCommand({"dd", "if=" + from.string(), "of=" + to.string(), "bs=1M", "conv=fsync", "status=none"});
  fs::remove(to);
  return ms;
}
double CopyFolderAndSync(const fs::path& from, const fs::path& to) {
  // If the target existed, cp would put the folder inside it instead of making it.
  fs::remove_all(to);
  const auto t = Clock::now();
  RunCommand({"cp", "-a", from.string(), to.string()});
  RunCommand({"sync"});
  const double ms = MsSince(t);
  fs::remove_all(to);
  return ms;
}
double CopyDataFilesAndSync(const fs::path& league, const fs::path& to) {
  fs::remove_all(to);
  // cp needs an existing folder as the target of several files; it is made before the clock
  // starts.
  fs::create_directories(to);
  std::vector<std::string> command{"cp", "-a"};
  for (const char* name : league::kBackedUpFiles)
    if (fs::exists(league / name)) command.push_back((league / name).string());
  command.push_back(to.string());
  const auto t = Clock::now();
  RunCommand(command);
  RunCommand({"sync"});
  const double ms = MsSince(t);
  fs::remove_all(to);
  return ms;
}
// Writing the spool alone: the same bytes in 64 KB writes, as the spool does.
double WriteSpoolAlone(std::size_t bytes, const fs::path& to) {
  std::string block(64 * 1024, 'x');
  fs::remove(to);
  const auto t = Clock::now();
  int fd = open(to.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // The last block is cut to what is left: 150,000 bytes go out as 65,536, 65,536 and 18,928. No
  // flush follows, so this is the cost of the writes alone.
  for (std::size_t done = 0; done < bytes; done += block.size())
    if (write(fd, block.data(), std::min(block.size(), bytes - done)) < 0) break;
  close(fd);
  const double ms = MsSince(t);
  fs::remove(to);
  return ms;
}

// The anchor of the printouts: the same program on the same league and keys,
// in this process on a console with no terminal (the screen kept in memory
// and never drawn, the keys given at once, no delivery), from the key that
// starts the printout until the program next waits for a key, its spool then
// written whole. What the real program takes beyond this is the terminal,
// the looks for Esc, the process and the delivery.
class NoTerminal : public console::Frontend {
 public:
  // The keys, the last of them the one timed from.
  explicit NoTerminal(std::string keys) : keys_(std::move(keys)) {}
  // Thrown out of ReadKey to end the program at its next wait. It does not derive from
  // std::exception, so a handler for that type lets it through.
  struct Done {};
  void Show(const console::Screen&) override {}
  std::optional<std::string> ReadKey(int timeoutMs) override {
    if (next_ < keys_.size()) {
      // The clock starts as the last key is handed over, which leaves out the work done for the
      // keys before it.
      if (next_ + 1 == keys_.size()) started_ = Clock::now();
      return std::string(1, keys_[next_++]);
    }
    // A timeout of zero is a look for a key without waiting. It is answered with none, so that
    // printing goes on; any other timeout counts as the wait that ends the timing.
    if (timeoutMs == 0) return std::nullopt;
    ms_ = MsSince(started_);
    throw Done{};
  }
  void Beep() override {}
  void Tone(int, int) override {}
  bool IsMonochrome() const override { return false; }
  console::LocalTime Now() override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm t{};
    localtime_r(&seconds, &t);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm counts years from 1900 and months from 0.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, int(ms)};
  }
  double ms() const { return ms_; }

 private:
  std::string keys_;
  std::size_t next_ = 0;
  Clock::time_point started_;
  double ms_ = 0;
};

double PrintWithoutTerminal(const fs::path& league, const console::ProgramBody& body, const std::string& keys) {
  // The real program has left its spool here; it is removed so that the size Printout compares
  // belongs to this run.
  fs::remove(league / console::kPrinterSpoolName);
  console::Files files(league);
  NoTerminal frontend(keys);
  {
    // The console uses the port and is destroyed before it, and both are gone before the function
    // returns and Printout looks at the file.
    std::unique_ptr<console::PrinterPort> spool = console::MakeSpoolPrinter(files);
    console::Console con(frontend, files, *spool);
    try {
      console::RunProgram(con, body);
    } catch (const NoTerminal::Done&) {
    }
  }
  return frontend.ms();
}

// Takes a copy, so sorting leaves the runs in their order. 4, 1, 3, 2 give 2.5, the mean of the
// middle two; an empty list gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The figures of one line of the table, each a list of runs.
struct Row {
  std::string what;
  // A list and not a map, so that the figures print in the order in which they were first named.
  std::vector<std::pair<std::string, std::vector<double>>> figures;
  // Finds the figure or adds an empty one. Adding a name may move the list, so do not keep the
  // returned reference past that.
  std::vector<double>& operator[](const std::string& name) {
    for (auto& f : figures)
      if (f.first == name) return f.second;
    figures.push_back({name, {}});
    return figures.back().second;
  }
};

struct Bench {
  fs::path bin, work;
  int runs = 5;
  fs::path league() const { return work / "league"; }
  fs::path master() const { return work / "master"; }
  fs::path scratch() const { return work / "scratch"; }

  // The league every run starts from: the most golfers and teams, a home
  // course, a configuration; marked records as the packing needs.
  void MakeMaster() {
    // The whole work folder is wiped, so it must be one that holds nothing else of value.
    fs::remove_all(work);
    fs::create_directories(master());
    fs::create_directories(scratch());
    WriteFile(master() / "LeagData.Ran", bench::GolferFileOf(bench::kMostGolfers));
    WriteFile(master() / "TeamData.Ran", bench::TeamFileOf(bench::kMostGolfers, 0));
    WriteFile(master() / "Configur.Dat", "\"KTB Men's League\",8,4,3,16,\"5/6/92\",\"Wednesdays 5 PM\"\r\n");
    // The courses, home and away with one selected, as the demo league has them.
    setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
    RunCommand({Program("caddora").string(), "demo"});
    for (const char* name : {"HoCseDat.Seq", "AwCseDat.Ran", "AwCseDat.Seq"})
      fs::copy_file(work / "data/caddora/demo" / name, master() / name);
  }
  // A fresh league from the master, with the files a run changes put in.
  void FreshLeague(const std::function<void()>& adjust = {}) {
    // Removing the old league also takes away the backups and printouts of the run before.
    fs::remove_all(league());
    fs::copy(master(), league());
    if (adjust) adjust();
    // Flushes the copying now, so that the disk is not still busy with it during the timed part.
    RunCommand({"sync"});
  }
  fs::path Program(const char* name) const { return bin / name; }

  Row FirstStart() {
    Row row{"first start of the day, Birdmain (index + daily backup)", {}};
    // One league serves all the runs; removing its backups before each start makes the daily one
    // due again.
    FreshLeague();
    for (int i = 0; i < runs; ++i) {
      fs::remove_all(league() / "Backups");
      RunCommand({"sync"});
      Session s(Program("birdmain"), {}, league());
      // Typed ahead: the banner's pause ends on it and the menu refuses it,
      // so the menu is drawn at once.
      s.Type("9");
      auto shown = s.WaitFor("Wrong Number");
      row["program ms"].push_back(std::chrono::duration<double, std::milli>(shown - s.started()).count());
      s.Type("x\x1b");
      // The program has ended before the anchor is measured, so the two do not compete for the
      // disk.
      s.WaitEnd();
      row["cp+fsync ms"].push_back(CopyAndSync(league() / "LeagData.Ran", scratch() / "copy"));
    }
    return row;
  }

  Row PackGolfers() {
    Row row{"packing 1,000 of 32,767 golfers, Enter -> screen (its backup included)", {}};
    // 999 marked and one deleted by hand make the 1,000. 32,767 / 999 gives a step of 32, so the
    // marks fall on records 32, 64 and so on to 31,968, and the first record, the one deleted
    // below, is unmarked.
    const std::string golfers = bench::GolferFileOf(bench::kMostGolfers, 999);
    std::string first =
        league::GolferRecord::Decode(std::string_view(golfers).substr(0, league::kGolferRecordLength)).KeyName;
    // Cuts the blanks that pad the key in its record, so that just the key itself is typed.
    first.erase(first.find_last_not_of(' ') + 1);
    for (int i = 0; i < runs; ++i) {
      FreshLeague([&] {
        WriteFile(league() / "LeagData.Ran", golfers);
        fs::create_directories(league() / "Backups");
      });
      Session s(Program("birdmain"), {}, league());
      s.WaitFor("8 - <X>it Program.");
      // Today's backup is taken: only the packing's own goes into the figure.
      s.Type("3");
      s.WaitFor("Key Name");
      s.Type(first + "\r");
      s.WaitFor("Record #:");
      s.Type("D");
      s.WaitFor("Are you sure");
      s.Type("y\r");
      auto t = Clock::now();
      s.WaitFor("Press any key to continue...");
      row["program ms"].push_back(MsSince(t));
      // The file is already packed at this point, so the copies move the bytes of the golfers that
      // stayed.
      const double a = CopyAndSync(league() / "LeagData.Ran", scratch() / "copy");
      row["two cp+fsync ms"].push_back(a + CopyAndSync(league() / "LeagData.Ran", scratch() / "copy"));
    }
    return row;
  }

  Row RemoveTeams() {
    Row row{"removing the marked 1,000 of 32,767 teams, Enter -> screen (its backup included)", {}};
    const std::string teams = bench::TeamFileOf(bench::kMostGolfers, 1000);
    for (int i = 0; i < runs; ++i) {
      FreshLeague([&] { WriteFile(league() / "TeamData.Ran", teams); });
      Session s(Program("birdteam"), {}, league());
      s.WaitFor("T E A M  D A T A  R E C O R D S  M E N U");
      s.Type("6");
      s.WaitFor("Press <Enter> to delete files.");
      s.Type("\r");
      auto t = Clock::now();
      s.WaitFor("Press any key to continue...");
      row["program ms"].push_back(MsSince(t));
      row["dd conv=fsync ms"].push_back(DdSync(league() / "TeamData.Ran", scratch() / "copy"));
    }
    return row;
  }

  Row Commands() {
    Row row{"caddora backup / restore / handicap-method", {}};
    FreshLeague([&] { fs::create_directories(league() / "Backups"); });
    const fs::path caddora = Program("caddora");
    for (int i = 0; i < runs; ++i) {
      row["backup ms"].push_back(RunCommand({caddora.string(), "backup"}, league()));
      // The backup just taken by hand: a method change's own backup of the
      // same second sorts after it by name, and restoring that would undo the change.
      std::string newest;
      for (const auto& entry : fs::directory_iterator(league() / "Backups"))
        if (const std::string name = entry.path().filename().string(); name.find(league::backup_reason::ByHand) != std::string::npos)
          newest = std::max(newest, name);
      row["restore ms"].push_back(RunCommand({caddora.string(), "restore", newest}, league(), "y\n"));
      // Alternates, whs on the first run and classic on the second, so that a run asks for the
      // other method than the one before.
      row["handicap-method ms"].push_back(
          RunCommand({caddora.string(), "handicap-method", i % 2 ? "classic" : "whs"}, league()));
      row["cp -a+sync ms"].push_back(CopyFolderAndSync(master(), scratch() / "copy"));
      // Beside it, the league's data files as the commands found them, its
      // handicap history among them (its backups left out).
      row["cp -a league+sync ms"].push_back(CopyDataFilesAndSync(league(), scratch() / "league copy"));
    }
    return row;
  }

  // A printout from a menu: the keys typed ahead up to the text shown before
  // the last key; from that key, the screen back (after the key `then`, when
  // the program waits for one after printing) and the printout's notice.
  Row Printout(const std::string& what, const char* program, const console::ProgramBody& body,
               const std::string& menu, const std::string& ahead, const std::string& ready,
               const std::string& last, const std::string& back, const std::string& then = "") {
    Row row{what, {}};
    for (int i = 0; i < runs; ++i) {
      FreshLeague([&] { fs::create_directories(league() / "Backups"); });
      std::size_t spool = 0;
      {
        // The block ends the program before the same printout is repeated without a terminal in
        // the same league folder.
        Session s(Program(program), {}, league());
        s.WaitFor(menu);
        s.Type(ahead);
        s.WaitFor(ready);
        s.Type(last);
        auto t = Clock::now();
        s.WaitFor(back);
        if (!then.empty()) {
          s.Type(then);
          s.WaitFor(kGoingOut);
        }
        row["menu back ms"].push_back(MsSince(t));
        s.WaitFor("PDF");
        row["notice ms"].push_back(MsSince(t));
        // Read before PrintWithoutTerminal removes and rewrites the spool.
        spool = fs::file_size(league() / "LPT1.PRN");
        s.Type("\x1b\x1b\x1b");
        row["peak MB"].push_back(s.WaitEnd());
      }
      row["spool MB"].push_back(double(spool) / 1e6);
      // NoTerminal times from the final character of the string, so `last` must be a single key.
      // The key `then` is left out, because the wait for it already ends that run.
      row["no terminal ms"].push_back(PrintWithoutTerminal(league(), body, ahead + last));
      // Equal sizes are the check that both ways printed the same amount; without it the ratio
      // below would mean little.
      if (fs::file_size(league() / "LPT1.PRN") != spool) throw std::runtime_error("the spools differ");
      // Worked out run by run, so the table shows the median of the ratios, not the ratio of the
      // medians.
      row["menu back / no terminal"].push_back(row["menu back ms"].back() / row["no terminal ms"].back());
      row["spool written alone ms"].push_back(WriteSpoolAlone(spool, scratch() / "spool"));
      int pages = 0;
      for (const auto& entry : fs::directory_iterator(league() / "Printouts")) {
        std::string text;
        std::ifstream in(entry.path(), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
        // Counts the page objects in the PDF's plain text. "/Type /Pages", the node that gathers
        // them, begins with the same 11 characters and is left out by comparing 12.
        for (std::size_t at = 0; (at = text.find("/Type /Page", at)) != std::string::npos; at += 11)
          if (text.compare(at, 12, "/Type /Pages") != 0) ++pages;
      }
      row["pages"].push_back(pages);
      row["caddora pdf ms"].push_back(
          RunCommand({Program("caddora").string(), "pdf", "LPT1.PRN", "-o", (scratch() / "p.pdf").string()}, league()));
      fs::remove(scratch() / "p.pdf");
    }
    return row;
  }
  static constexpr const char* kGoingOut = "Saving and sending the printout";

  Row IdleMenu() {
    Row row{"a program at its menu, no golfers: memory, shared libraries", {}};
    fs::remove_all(league());
    fs::create_directories(league());
    for (int i = 0; i < runs; ++i) {
      Session s(Program("birdmain"), {}, league());
      s.WaitFor("8 - <X>it Program.");
      std::ifstream status("/proc/" + std::to_string(s.pid()) + "/status");
      // The kernel gives this line in kB; the 6 characters of "VmRSS:" are cut off and stod skips
      // the blanks before the number.
      for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) row["RSS MB"].push_back(std::stod(line.substr(6)) / 1024);
      // A library has several lines in maps, one per mapped part; the set counts its path once.
      std::set<std::string> libraries;
      std::ifstream maps("/proc/" + std::to_string(s.pid()) + "/maps");
      for (std::string line; std::getline(maps, line);) {
        auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
          libraries.insert(line.substr(slash));
      }
      row["shared libraries"].push_back(double(libraries.size()));
      s.Type("\x1b");
      s.WaitEnd();
    }
    return row;
  }
};

void PrintRow(Row& row) {
  std::printf("%s\n", row.what.c_str());
  for (auto& [name, values] : row.figures)
    std::printf(name.find(" / ") != std::string::npos ? "    %-24s %10.2f\n" : "    %-24s %10.1f\n", name.c_str(),
                Median(values));
  // Shows a finished row at once, even when the output goes to a file or a pipe.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Bench bench;
  std::string only;
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      bench.runs = std::atoi(argv[++i]);
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      folders.push_back(a);
    }
  }
  if (folders.size() != 2) {
    std::fprintf(stderr, "usage: %s [--runs N] [--only NAME] BIN_FOLDER WORK_FOLDER\n", argv[0]);
    return 2;
  }
  // Made absolute because the programs are started after a change of folder, where a relative path
  // would lead elsewhere.
  bench.bin = fs::absolute(folders[0]);
  bench.work = fs::absolute(folders[1]);
  std::printf("medians of %d runs; 32,767 golfers and teams\n", bench.runs);
  bench.MakeMaster();
  const std::vector<std::pair<std::string, std::function<Row()>>> all{
      {"start", [&] { return bench.FirstStart(); }},
      {"pack", [&] { return bench.PackGolfers(); }},
      {"teams", [&] { return bench.RemoveTeams(); }},
      {"commands", [&] { return bench.Commands(); }},
      {"scores", [&] {
         return bench.Printout("score list of every golfer, key -> menu back -> notice", "birdprnt", birdprnt::Run,
                               "Enter a Selection", "11tuesday league\r6/2/92\r ", "begin printing", "\r",
                               Bench::kGoingOut);
       }},
      {"cards", [&] {
         return bench.Printout("large home cards of every golfer", "birdprnt", birdprnt::Run, "Enter a Selection", "12\r ",
                               "properly positioned", " ", Bench::kGoingOut);
       }},
      {"players", [&] {
         // This printout stops for a key when it is done, so that prompt is the text to wait for,
         // and the blank lets the program go on to the sending.
         return bench.Printout("every team's players", "birdteam", birdteam::Run, "T E A M  D A T A  R E C O R D S  M E N U",
                               "4 ", "Press Enter or CR to begin printing.", "\r", "Press any key to continue...",
                               " ");
       }},
      {"idle", [&] { return bench.IdleMenu(); }},
  };
  int status = 0;
  for (const auto& [name, run] : all) {
    if (!only.empty() && only != name) continue;
    try {
      Row row = run();
      PrintRow(row);
    } catch (const std::exception& error) {
      // A scenario that fails is reported and the others still run; the exit status then tells of
      // it.
      std::printf("%s: %s\n", name.c_str(), error.what());
      status = 1;
    }
  }
  // With KEEP set in the environment, to whatever value, the work folder stays for a look at its
  // files.
  if (!getenv("KEEP")) fs::remove_all(bench.work);
  return status;
}
