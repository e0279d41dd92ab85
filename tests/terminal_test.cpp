// The real terminal front end on a pseudo-terminal: the keys a terminal
// sends, and a terminal that goes away while a program waits.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "console/keys.h"
#include "console/scripted.h"
#include "console/terminal.h"
#include "kit/kit.h"

namespace keys = console::keys;

namespace {

// A terminal of 80 by 25 whose screen output is read and kept.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    ::grantpt(master_);
    ::unlockpt(master_);
    int slave = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave, 0);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ::ioctl(slave, TIOCSWINSZ, &size);
    in_ = ::fdopen(slave, "r");
    out_ = ::fdopen(::dup(slave), "w");
    drain_ = std::thread([this] {
      char buffer[4096];
      while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0) continue;
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) break;
        std::lock_guard<std::mutex> lock(mutex_);
        shown_.append(buffer, size_t(n));
      }
    });
    ::setenv("TERM", "xterm-256color", 1);
  }
  ~PseudoTerminal() {
    Hang();
    std::fclose(in_);
    std::fclose(out_);
  }
  // What the keyboard sends.
  void Send(std::string_view bytes) { EXPECT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  // The terminal goes away, as when its window is closed.
  void Hang() {
    stop_ = true;
    if (drain_.joinable()) drain_.join();
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }
  // Whether the terminal has been sent these bytes (given a few seconds).
  bool Showed(std::string_view bytes) {
    for (int i = 0; i < 500; ++i) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (shown_.find(bytes) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  FILE* in() { return in_; }
  FILE* out() { return out_; }

 private:
  int master_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string shown_;
  std::thread drain_;
};

// A console on the pseudo-terminal, the league folder a scripted one's.
struct TerminalConsole {
  PseudoTerminal pty;
  console::TerminalFrontend terminal{pty.in(), pty.out()};
  console::ScriptedConsole folder;
  console::MemoryPrinter printer;
  console::Console con{terminal, folder.files(), printer};
  kit::Kit kit{con};
};

}  // namespace

TEST(TerminalTest, HomeAndEndAsTheirSequencesWhateverTheDescriptionLists) {
  TerminalConsole t;
  // xterm-256color lists Home and End only as Esc O H and Esc O F.
  // Esc O H, Esc [ 5 ~ and Shift+F1 are decoded by curses from the description.
  t.pty.Send("\x1b[1~\x1b[4~\x1b[7~\x1b[8~\x1bOH\x1b[F\x1b[1;5D\x1b[99~x\x1b[5~\x1b[1;2P");
  std::vector<std::string> got;
  for (int i = 0; i < 11; ++i) got.push_back(t.con.WaitKey());
  std::vector<std::string> expected{keys::Home, keys::End, keys::Home, keys::End,
                                    keys::Home, keys::End, keys::Extended(115), keys::OtherExtended,
                                    "x", keys::PgUp, keys::Extended(84)};
  EXPECT_EQ(got, expected);
}

TEST(TerminalTest, TheKeypadTypesItsDigitsWhicheverOfThemTheDescriptionLists) {
  TerminalConsole t;
  // The keypad in application mode; xterm-256color lists 1, 3, 5, 7, 9 and Enter.
  t.pty.Send("\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy\x1bOM");
  std::string got;
  for (int i = 0; i < 10; ++i) got += t.con.WaitKey();
  EXPECT_EQ(got, "0123456789");
  EXPECT_EQ(t.con.WaitKey(), keys::Enter);
}

TEST(TerminalTest, AnEscOnItsOwnIsStillEsc) {
  TerminalConsole t;
  t.pty.Send("\x1b");
  EXPECT_EQ(t.con.WaitKey(), keys::Esc);
  t.pty.Send("a");
  EXPECT_EQ(t.con.WaitKey(), "a");
}

TEST(TerminalTest, AFieldTakesHomeAndEndAndNoTextFromThem) {
  TerminalConsole t;
  t.pty.Send("\x1b[1~J\x1b[4~s\r");
  t.kit.InsertMode = true;
  t.con.MoveCursor(10, 20);
  std::string text = "ones";
  EXPECT_EQ(t.kit.EditField(text, 15), kit::ExitKey::Done);
  EXPECT_EQ(text, "Joness");
}

TEST(TerminalTest, AGoneTerminalEndsEveryKindOfWaitAsAHangUp) {
  struct {
    const char* wait;
    std::function<void(kit::Kit&)> run;
  } waits[] = {
      {"menu", [](kit::Kit& kit) { kit.WaitKeyShowClock(); }},
      {"field editor", [](kit::Kit& kit) { std::string text = "ABC"; kit.EditField(text, 5); }},
      {"typed answer", [](kit::Kit& kit) { kit.con.AskText("Name"); }},
      {"pause", [](kit::Kit& kit) { kit.con.PauseSeconds(3600); }},
  };
  for (const auto& w : waits) {
    TerminalConsole t;
    t.pty.Hang();
    try {
      w.run(t.kit);
      ADD_FAILURE() << "the " << w.wait << " went on";
    } catch (const console::Interrupted& interrupted) {
      EXPECT_EQ(interrupted.signal, SIGHUP) << w.wait;
    }
  }
}

TEST(TerminalTest, WithoutUtf8LinesAreSentAsTheDescriptionsLineSetHasThem) {
  PseudoTerminal pty;
  // cygwin's line set is the PC's own characters, not the letters of VT100's.
  ::setenv("TERM", "cygwin", 1);
  const char* locale = std::getenv("LC_ALL");
  std::string was = locale ? locale : "";
  ::setenv("LC_ALL", "C", 1);
  {
    console::TerminalFrontend terminal(pty.in(), pty.out());
    console::Screen screen;
    screen.Put("\xcd\xba", console::kStayOnLine);
    terminal.Show(screen);
    EXPECT_TRUE(pty.Showed("\x1b[11m\xc4\xb3"));
  }
  if (locale) ::setenv("LC_ALL", was.c_str(), 1); else ::unsetenv("LC_ALL");
}
